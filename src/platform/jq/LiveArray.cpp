#include "platform/jq/LiveArray.h"

#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"

namespace JqCore {

/// Array indexes beyond this are refused: a script must not make the core allocate gigabytes with one assignment.
static constexpr std::size_t kMaximumIndex = 1u << 24;

LiveArray::LiveArray(String className)
    : LiveObject(std::move(className))
{
}

int LiveArray::putLength(std::size_t length, Error* error)
{
    if (length > kMaximumIndex)
        return setError(ErrorCode::kOutOfRange, kLengthID, error);
    elements_.setLength(length);
    return 0;
}

int LiveArray::getByIndex(std::size_t index, Variant& out, Error*)
{
    out = elements_.get(index);
    return 0;
}

int LiveArray::putByIndex(std::size_t index, const Variant& value, Error* error)
{
    if (index > kMaximumIndex)
        return setError(ErrorCode::kOutOfRange, 0, error);
    elements_.set(index, value);
    return 0;
}

int LiveArray::get(std::uint32_t id, Variant& out, Error* error)
{
    if (id == kLengthID) {
        out = Variant(double(getLength()));
        return 0;
    }
    return LiveObject::get(id, out, error);
}

int LiveArray::put(std::uint32_t id, const Variant& value, Error* error)
{
    if (id == kLengthID) {
        const double n = value.getNumber();
        if (!(n >= 0) || n != double(std::size_t(n)))
            return setError(ErrorCode::kOutOfRange, id, error);
        return putLength(std::size_t(n), error);
    }
    return LiveObject::put(id, value, error);
}

String LiveArray::toString() const
{
    String out;
    const std::size_t length = getLength();
    for (std::size_t i = 0; i < length; ++i) {
        if (i > 0)
            out += u',';
        Variant element;
        const_cast<LiveArray*>(this)->getByIndex(i, element, nullptr);
        if (element.isDefined() && !element.isNull())
            out += element.getString();
    }
    return out;
}

} // namespace JqCore
