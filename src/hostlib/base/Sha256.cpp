/*
 * Computes the SHA-256 digest of a text held in memory and returns it as 64 lowercase hex digits.
 * Whole 64-byte blocks are compressed straight from the text; the remaining bytes are padded in a
 * local buffer and compressed last. The eight state words carry the result from block to block, so
 * the blocks must go in order.
 */
#include "hostlib/base/Sha256.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace {

// One constant for each round, picked by position in Compress, so their order matters.
constexpr std::array<std::uint32_t, 64> kRounds{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Rotates right. The count must lie between 1 and 31, as 0 would shift by the full 32 bits, which
// is undefined.
constexpr std::uint32_t Rotate(std::uint32_t value, int bits)
{
    return (value >> bits) | (value << (32 - bits));
}

void Compress(std::array<std::uint32_t, 8>& state, const unsigned char* block)
{
    // The first 16 words are read with the high byte first, whatever the machine's byte order: 61
    // 62 63 80 gives 0x61626380. The other 48 are derived from earlier words.
    std::array<std::uint32_t, 64> words{};
    for (int i = 0; i < 16; ++i)
        words[i] = std::uint32_t(block[4 * i]) << 24 | std::uint32_t(block[4 * i + 1]) << 16
                   | std::uint32_t(block[4 * i + 2]) << 8 | std::uint32_t(block[4 * i + 3]);
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = Rotate(words[i - 15], 7) ^ Rotate(words[i - 15], 18) ^ (words[i - 15] >> 3);
        const std::uint32_t s1 = Rotate(words[i - 2], 17) ^ Rotate(words[i - 2], 19) ^ (words[i - 2] >> 10);
        words[i] = words[i - 16] + s0 + words[i - 7] + s1;
    }
    // These are copies, so the old state is still there to be added to after the rounds.
    auto [a, b, c, d, e, f, g, h] = state;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t t1 =
            h + (Rotate(e, 6) ^ Rotate(e, 11) ^ Rotate(e, 25)) + ((e & f) ^ (~e & g)) + kRounds[i] + words[i];
        const std::uint32_t t2 = (Rotate(a, 2) ^ Rotate(a, 13) ^ Rotate(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // The words move along from the last to the first, so that each is read before it is
        // overwritten.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const std::array<std::uint32_t, 8> add{a, b, c, d, e, f, g, h};
    for (int i = 0; i < 8; ++i)
        state[i] += add[i];
}

} // namespace

std::string sha256(std::string_view text)
{
    std::array<std::uint32_t, 8> state{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::size_t offset = 0;
    for (; offset + 64 <= text.size(); offset += 64)
        Compress(state, reinterpret_cast<const unsigned char*>(text.data() + offset));

    // The rest, the bit 1, zeros, and the length in bits, in one block or two.
    std::array<unsigned char, 128> tail{};
    const std::size_t rest = text.size() - offset;
    for (std::size_t i = 0; i < rest; ++i)
        tail[i] = static_cast<unsigned char>(text[offset + i]);
    tail[rest] = 0x80;
    // The marker byte and the 8-byte length need 9 bytes: a rest of 55 just fits one block (64),
    // while 56 needs a second.
    const std::size_t blocks = rest + 9 <= 64 ? 1 : 2;
    const std::uint64_t bits = static_cast<std::uint64_t>(text.size()) * 8;
    // Written from the last byte backwards, high byte first: "abc" has 24 bits, so the block ends
    // in 0x18. An empty text still gets one block.
    for (int i = 0; i < 8; ++i)
        tail[blocks * 64 - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    for (std::size_t block = 0; block < blocks; ++block)
        Compress(state, tail.data() + 64 * block);

    std::string digest;
    digest.reserve(64);
    for (const std::uint32_t word : state) {
        char hex[9];
        // Leading zeros are kept, so each word gives exactly eight digits, and the ninth place
        // holds the terminator.
        std::snprintf(hex, sizeof hex, "%08x", word);
        digest += hex;
    }
    return digest;
}
