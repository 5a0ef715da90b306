/*
 * Assigns and swaps values, directly when both share an operations table and by rebuilding the
 * payload otherwise.
 */
#include "libs/property_model/values/AnyRegular.h"

namespace corvane::inline version_1 {

any_regular_t& any_regular_t::operator=(const any_regular_t& other)
{
    // The copy is finished before this value is touched, so a copy that throws leaves it
    // unchanged.
    if (operations_ != other.operations_)
        return *this = any_regular_t(other);
    operations_->assign(payload_, other.payload_);
    return *this;
}

any_regular_t& any_regular_t::operator=(any_regular_t&& other) noexcept
{
    any_regular_t taken(std::move(other)); // `other` may be an element of this value.
    operations_->destruct(payload_);
    operations_ = taken.operations_;
    // The payload is raw memory after destruct, so it is constructed, not assigned.
    operations_->move_clone(taken.payload_, payload_);
    return *this;
}

void any_regular_t::swap(any_regular_t& other) noexcept
{
    if (operations_ == other.operations_)
        operations_->swap(payload_, other.payload_);
    else
        other = std::exchange(*this, std::move(other));
}

} // namespace corvane::inline version_1
