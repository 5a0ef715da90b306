#include "platform/jq/LiveCollection.h"

#include "platform/jq/LiveFlags.h"

namespace JqCore {

LiveCollection::LiveCollection(String className)
    : LiveArray(std::move(className))
{
}

void* LiveCollection::getAs(std::uint32_t tag)
{
    return tag == kCollectionTag ? this : LiveArray::getAs(tag);
}

const void* LiveCollection::getAs(std::uint32_t tag) const
{
    return tag == kCollectionTag ? this : LiveArray::getAs(tag);
}

void LiveCollection::addItem(LiveObject* item)
{
    if (item)
        elements().add(Variant(item));
}

bool LiveCollection::removeItem(LiveObject* item)
{
    const std::ptrdiff_t index = indexOf(item);
    if (index < 0)
        return false;
    elements().removeAt(std::size_t(index));
    return true;
}

LiveObject* LiveCollection::getItem(std::size_t index) const
{
    return elements().get(index).getLiveObject();
}

std::ptrdiff_t LiveCollection::indexOf(const LiveObject* item) const
{
    for (std::size_t i = 0; i < elements().getLength(); ++i)
        if (elements().get(i).getLiveObject() == item)
            return std::ptrdiff_t(i);
    return -1;
}

} // namespace JqCore
