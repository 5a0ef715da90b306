/*
 * Stores a value in a variant whose alternatives stand in the same order as `Kind`, because
 * `kind()` is just the variant's index. `set` and `push` turn a null value into a container on
 * first use, and lookups walk the members in order.
 */
#include "platform/zek/utils/Descriptor.h"

#include <algorithm>

namespace selk::utils {

Descriptor::Descriptor(bool value)
    : value_(value)
{
}

Descriptor::Descriptor(std::int32_t value)
    : value_(value)
{
}

Descriptor::Descriptor(std::uint32_t value)
    : value_(value)
{
}

Descriptor::Descriptor(std::int64_t value)
    : value_(value)
{
}

Descriptor::Descriptor(std::uint64_t value)
    : value_(value)
{
}

Descriptor::Descriptor(float value)
    : value_(value)
{
}

Descriptor::Descriptor(double value)
    : value_(value)
{
}

Descriptor::Descriptor(std::string value)
    : value_(std::move(value))
{
}

// Without this overload a string literal would convert to `bool`. A null pointer gives an empty
// string, not the null kind.
Descriptor::Descriptor(const char* value)
    : value_(std::string(value ? value : ""))
{
}

Descriptor::Descriptor(Array value)
    : value_(std::move(value))
{
}

Descriptor::Descriptor(Object value)
    : value_(std::move(value))
{
}

Descriptor::Descriptor(std::shared_ptr<void> value)
    : value_(std::move(value))
{
}

// A plain variant move would leave the source with its old kind and a hollow value; the exchange
// makes it null.
Descriptor::Descriptor(Descriptor&& other) noexcept
    : value_(std::exchange(other.value_, Holder()))
{
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    if (this != &other)
        value_ = std::exchange(other.value_, Holder());
    return *this;
}

Descriptor::~Descriptor() = default;

const Descriptor* Descriptor::find(std::string_view key) const
{
    const auto* object = std::get_if<Object>(&value_);
    if (!object)
        return nullptr;
    const auto found =
        std::find_if(object->begin(), object->end(), [key](const Member& member) { return member.first == key; });
    // The pointer leads into the object's vector, so a `set` that appends a member can invalidate
    // it.
    return found == object->end() ? nullptr : &found->second;
}

void Descriptor::set(std::string key, Descriptor value)
{
    if (isNull())
        value_ = Object();
    auto& object = std::get<Object>(value_);
    const auto found =
        std::find_if(object.begin(), object.end(), [&key](const Member& member) { return member.first == key; });
    if (found != object.end())
        found->second = std::move(value);
    else
        object.emplace_back(std::move(key), std::move(value));
}

void Descriptor::push(Descriptor value)
{
    if (isNull())
        value_ = Array();
    std::get<Array>(value_).push_back(std::move(value));
}

bool operator==(const Descriptor& left, const Descriptor& right)
{
    // Kinds must match too: an Int32 1 differs from an Int64 1. Member order counts, and shared
    // pointers compare by address.
    return left.value_ == right.value_;
}

} // namespace selk::utils
