/*
 * Gives script-style access to a vector of values: reads outside it yield undefined, writes grow
 * it and removals outside it do nothing.
 */
#include "platform/jq/Array.h"

#include "platform/jq/LiteralParser.h"

namespace JqCore {

const Variant& Array::get(std::size_t index) const
{
    // Static, so that the reference returned for a miss stays valid.
    static const Variant undefined;
    return index < values_.size() ? values_[index] : undefined;
}

void Array::set(std::size_t index, Variant value)
{
    if (index >= values_.size())
        values_.resize(index + 1);
    values_[index] = std::move(value);
}

void Array::insert(std::size_t index, Variant value)
{
    // An index past the end appends: 9 in an array of 3 inserts at 3.
    values_.insert(values_.begin() + std::ptrdiff_t(std::min(index, values_.size())), std::move(value));
}

void Array::removeAt(std::size_t index)
{
    if (index < values_.size())
        values_.erase(values_.begin() + std::ptrdiff_t(index));
}

int Array::parse(const String& text, Error* error, std::uint32_t flags)
{
    return LiteralParser(text, flags).parseArray(*this, error);
}

} // namespace JqCore
