#pragma once

#include "libs/localized_strings/ByteRunValue.h"
#include "libs/localized_strings/HashKeyBytes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The block store of the dictionary: entries kept in large arrays, as version-2 files hold them, so that a file is
/// used in place rather than taken apart entry by entry.
///
/// Entries are numbered globally. Blocks cover consecutive ranges of numbers in block order, and each bucket lists the
/// numbers of its entries in the order in which they were added, so that for a key present twice the earlier is found.
namespace hollin_private {

/// One block, as a version-2 file holds it or as run-time additions fill it.
struct FastArrayBlock {
    static constexpr uint32_t kOpenBlockCapacity = 100;

    uint32_t count = 0;
    uint32_t live = 0;
    uint32_t base = 0;
    bool hasKeys = true;

    std::vector<uint32_t> keyOffsets;
    /// 0 marks a removed entry.
    std::vector<uint32_t> keyLengths;
    std::vector<uint32_t> valueOffsets;
    /// In bytes.
    std::vector<uint32_t> valueLengths;
    std::string keyData;
    /// UTF-16 in the machine's byte order.
    std::string valueData;

    /// Kept with the block; lookups never consult them.
    std::vector<uint32_t> alternateEntries;
    std::vector<uint32_t> alternateOffsets;
    std::vector<uint32_t> alternateLengths;
    std::string alternateData;

    std::vector<uint16_t> groupBuckets;
    std::vector<uint32_t> groupSizes;
    /// The entry numbers within the block, group by group.
    std::vector<uint32_t> groupMembers;

    // Made on demand: an entry's own key or value, which takes the place of the data at its offset.
    std::vector<std::unique_ptr<std::string>> keyBuffers;
    std::vector<std::unique_ptr<std::string>> valueBuffers;

    [[nodiscard]] bool IsLive(uint32_t entry) const { return !hasKeys || keyLengths[entry] > 0; }
    [[nodiscard]] std::string_view KeyOf(uint32_t entry) const;
    [[nodiscard]] std::string_view ValueBytesOf(uint32_t entry) const;
};

class FastArray {
public:
    static constexpr int32_t kNotFound = -1;

    [[nodiscard]] int32_t Find(std::string_view key) const;
    /// A copy of the entry's text; the empty value for a number that names no live entry.
    [[nodiscard]] SharedValue GetValue(int32_t index) const;
    /// Replaces the value of an existing key, or adds the entry at the end. Answers the entry's number.
    int32_t Add(std::string_view key, std::u16string_view value);
    bool ReplaceValue(int32_t index, std::u16string_view value);

    /// Takes in a block read from a file whose numbers are already checked. A base other than 0 must continue the
    /// store, else the block is dropped; a base of 0 into a store that has entries replaces the values of the keys
    /// that it already has.
    void MergeBlock(std::unique_ptr<FastArrayBlock> block, uint32_t fileBase);

    [[nodiscard]] uint32_t TotalCount() const { return totalCount_; }
    [[nodiscard]] uint32_t LiveCount() const { return liveCount_; }
    [[nodiscard]] size_t BlockCount() const { return blocks_.size(); }

private:
    struct Located {
        FastArrayBlock* block;
        uint32_t entry;
    };

    [[nodiscard]] std::optional<Located> Locate(uint32_t index) const;
    bool ReplaceValueBytes(uint32_t index, std::string_view bytes);
    FastArrayBlock& OpenBlock();
    [[nodiscard]] bool KeyMatches(uint32_t index, std::string_view key) const;
    /// Gives the first `listed` entries of the bucket the member's value if one has its key, and then removes the
    /// member from its block.
    bool ReplaceExisting(FastArrayBlock& block, uint32_t member, const std::vector<uint32_t>& bucket, size_t listed);

    std::optional<size_t> openBlock_;
    uint32_t totalCount_ = 0;
    uint32_t liveCount_ = 0;
    std::array<std::vector<uint32_t>, kBucketCount> buckets_;
    std::vector<std::unique_ptr<FastArrayBlock>> blocks_;
};

} // namespace hollin_private
