#pragma once

#include <cstdint>
#include <string_view>

/// The one hash of the dictionary: it picks a key's bucket in the chained table and in the block store alike.
namespace hollin_private {

inline constexpr uint32_t kBucketCount = 1021;

/// Looks at every fifth of the key's bytes, and so at no more than six. Stored files depend on it staying the same.
[[nodiscard]] uint32_t HashKeyBytes(std::string_view key, uint32_t modulus = kBucketCount);

} // namespace hollin_private
