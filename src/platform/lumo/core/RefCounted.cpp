#include "platform/lumo/core/RefCounted.h"

#include <limits>

namespace lumocore::utility {
namespace {

/// The count of a dying object: so high that references taken and dropped by its destructor cannot delete it again.
constexpr int kDying = std::numeric_limits<int>::max() / 4;

} // namespace

void RefCountedObject::ReleaseObject() const
{
    if (count_.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    count_ = 2 * kDying;
    lifetime_.reset();
    Destroy();
}

std::weak_ptr<void> RefCountedObject::Lifetime() const
{
    if (!lifetime_ && count_ < kDying)
        lifetime_ = std::make_shared<char>();
    return lifetime_;
}

} // namespace lumocore::utility
