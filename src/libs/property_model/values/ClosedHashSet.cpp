/*
 * Chooses table sizes for the closed hash containers from a fixed ascending list.
 */
#include "libs/property_model/values/ClosedHashSet.h"

#include <algorithm>
#include <stdexcept>

namespace corvane::inline version_1::detail {

std::size_t bucket_count_for(std::size_t request)
{
    static constexpr std::size_t kBucketCounts[] = {
        3,        7,         17,        37,        79,         163,        331,        673,
        1361,     2729,      5471,      10949,     21911,      43853,      87719,      175447,
        350899,   701819,    1403641,   2807303,   5614657,    11229331,   22458671,   44917381,
        89834777, 179669557, 359339171, 718678369, 1437356741, 2874713497, 4294967295,
    };
    // The search relies on the ascending order. A request of 0 gives 3, 7 gives 7, and 8 gives 17;
    // a request above the last entry throws.
    const auto* count = std::ranges::lower_bound(kBucketCounts, request);
    if (count == std::end(kBucketCounts))
        throw std::out_of_range("closed hash table too large");
    return *count;
}

} // namespace corvane::inline version_1::detail
