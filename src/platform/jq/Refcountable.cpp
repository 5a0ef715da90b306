/*
 * Drops one reference and deletes at zero; acquire-release order makes other threads' earlier
 * writes visible to the deletion.
 */
#include "platform/jq/Refcountable.h"

namespace JqCore {

int Refcountable::release()
{
    const int left = count_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0)
        delete this;
    return left;
}

} // namespace JqCore
