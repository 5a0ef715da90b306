/*
 * Samples a key's bytes at a fixed step, reducing the hash each time so that it stays below the
 * modulus.
 */
#include "libs/localized_strings/HashKeyBytes.h"

#include <algorithm>

namespace hollin_private {

uint32_t HashKeyBytes(std::string_view key, uint32_t modulus)
{
    if (key.empty())
        return 0;
    // A 12-byte key gives step 2; keys under 10 bytes give step 1.
    const size_t step = std::max<size_t>(key.size() / 5, 1);
    uint32_t hash = 0;
    for (size_t i = 0; i < key.size(); i += step)
        hash = (32 * hash + static_cast<unsigned char>(key[i])) % modulus;
    return hash;
}

} // namespace hollin_private
