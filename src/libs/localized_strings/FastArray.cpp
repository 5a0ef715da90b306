/*
 * Stores numbered entries in blocks and finds them through hash buckets that list the global
 * numbers. A lookup hashes the key, walks one bucket, and has Locate turn a number into a block
 * and an entry inside it. Add fills an open block one entry at a time, while MergeBlock takes over
 * a whole block and appends its groups to the buckets. Both number new entries from totalCount_,
 * which leaves no gaps between blocks. Removal just sets a key length to 0, since taking an entry
 * out would shift the numbers after it.
 */
#include "libs/localized_strings/FastArray.h"

#include <algorithm>
#include <cstring>

namespace hollin_private {

namespace {

/// Longer keys never match when a merged file is compared with what the store already has.
constexpr size_t kLongestComparedKey = 1023;

std::string_view BytesOf(std::u16string_view units)
{
    return {reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t)};
}

} // namespace

std::string_view FastArrayBlock::KeyOf(uint32_t entry) const
{
    const uint32_t length = keyLengths[entry];
    // An entry's own buffer wins over the shared data. A removed entry has length 0 and yields an
    // empty key either way.
    if (!keyBuffers.empty() && keyBuffers[entry] && length > 0)
        return *keyBuffers[entry];
    return std::string_view(keyData).substr(keyOffsets[entry], length);
}

std::string_view FastArrayBlock::ValueBytesOf(uint32_t entry) const
{
    if (!valueBuffers.empty() && valueBuffers[entry])
        return std::string_view(*valueBuffers[entry]).substr(0, valueLengths[entry]);
    return std::string_view(valueData).substr(valueOffsets[entry], valueLengths[entry]);
}

std::optional<FastArray::Located> FastArray::Locate(uint32_t index) const
{
    if (index >= totalCount_)
        return std::nullopt;
    // Bases ascend and leave no gaps, so the block is the last one that starts at or before the index.
    const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), index,
                                        [](uint32_t wanted, const auto& block) { return wanted < block->base; });
    if (after == blocks_.begin())
        return std::nullopt;
    // With bases 0, 250 and 350, index 300 stops upper_bound at 350, so the block is the one at
    // 250 and the entry is 50.
    FastArrayBlock& block = **std::prev(after);
    if (index - block.base >= block.count)
        return std::nullopt;
    return Located{&block, index - block.base};
}

bool FastArray::KeyMatches(uint32_t index, std::string_view key) const
{
    const auto found = Locate(index);
    if (!found || !found->block->hasKeys || !found->block->IsLive(found->entry))
        return false;
    return found->block->KeyOf(found->entry) == key;
}

int32_t FastArray::Find(std::string_view key) const
{
    // Length 0 marks removed entries, so an empty key could not be told from one.
    if (key.empty())
        return kNotFound;
    for (const uint32_t index : buckets_[HashKeyBytes(key)])
        if (KeyMatches(index, key))
            return static_cast<int32_t>(index);
    return kNotFound;
}

SharedValue FastArray::GetValue(int32_t index) const
{
    const auto found = index >= 0 ? Locate(static_cast<uint32_t>(index)) : std::nullopt;
    if (!found || !found->block->IsLive(found->entry))
        return EmptyValue();
    const std::string_view bytes = found->block->ValueBytesOf(found->entry);
    // Copied through memcpy because a value may start at an odd byte offset, where reading
    // char16_t directly is not allowed. An odd last byte is dropped.
    std::u16string units(bytes.size() / sizeof(char16_t), u'\0');
    std::memcpy(units.data(), bytes.data(), units.size() * sizeof(char16_t));
    return std::make_shared<const ByteRunValue>(ByteRunValue{std::move(units)});
}

bool FastArray::ReplaceValue(int32_t index, std::u16string_view value)
{
    return index >= 0 && ReplaceValueBytes(static_cast<uint32_t>(index), BytesOf(value));
}

bool FastArray::ReplaceValueBytes(uint32_t index, std::string_view bytes)
{
    const auto found = Locate(index);
    if (!found || !found->block->IsLive(found->entry))
        return false;
    FastArrayBlock& block = *found->block;
    const uint32_t entry = found->entry;
    // A file's entries may share value bytes, so a new value never overwrites the file's data.
    if (block.valueBuffers.empty())
        block.valueBuffers.resize(block.count);
    if (block.valueBuffers[entry])
        block.valueBuffers[entry]->assign(bytes);
    else
        block.valueBuffers[entry] = std::make_unique<std::string>(bytes);
    block.valueOffsets[entry] = 0;
    const auto length = static_cast<uint32_t>(bytes.size());
    block.valueLengths[entry] = length;
    return true;
}

FastArrayBlock& FastArray::OpenBlock()
{
    if (openBlock_)
        return *blocks_[*openBlock_];
    auto block = std::make_unique<FastArrayBlock>();
    block->base = totalCount_;
    block->keyBuffers.reserve(FastArrayBlock::kOpenBlockCapacity);
    block->valueBuffers.reserve(FastArrayBlock::kOpenBlockCapacity);
    if (blocks_.size() == blocks_.capacity())
        blocks_.reserve(blocks_.size() + 10);
    blocks_.push_back(std::move(block));
    openBlock_ = blocks_.size() - 1;
    return *blocks_.back();
}

int32_t FastArray::Add(std::string_view key, std::u16string_view value)
{
    // An existing key keeps its number and its place in the bucket.
    if (const int32_t existing = Find(key); existing != kNotFound) {
        ReplaceValue(existing, value);
        return existing;
    }
    FastArrayBlock& block = OpenBlock();
    const std::string_view bytes = BytesOf(value);
    block.keyOffsets.push_back(0);
    block.keyLengths.push_back(static_cast<uint32_t>(key.size()));
    block.valueOffsets.push_back(0);
    block.valueLengths.push_back(static_cast<uint32_t>(bytes.size()));
    block.keyBuffers.push_back(std::make_unique<std::string>(key));
    block.valueBuffers.push_back(std::make_unique<std::string>(bytes));
    ++block.count;
    // An entry with an empty key takes a number but is not live, and no bucket lists it.
    if (block.IsLive(block.count - 1))
        ++block.live;

    const uint32_t index = totalCount_;
    if (!key.empty())
        buckets_[HashKeyBytes(key)].push_back(index);
    // A full block is closed, so the next new key opens one whose base is the raised total.
    if (block.count == FastArrayBlock::kOpenBlockCapacity)
        openBlock_.reset();
    ++totalCount_;
    if (block.IsLive(block.count - 1))
        ++liveCount_;
    return static_cast<int32_t>(index);
}

bool FastArray::ReplaceExisting(FastArrayBlock& block, uint32_t member, const std::vector<uint32_t>& bucket,
                                size_t listed)
{
    const std::string_view key = block.KeyOf(member);
    if (key.size() > kLongestComparedKey)
        return false;
    // Numbers that this merge has added are left out, so a key repeated within the file does not
    // replace itself.
    for (size_t i = 0; i < listed; ++i) {
        if (!KeyMatches(bucket[i], key))
            continue;
        // The value must be copied before the lengths are cleared, since ValueBytesOf cuts by the
        // length.
        ReplaceValueBytes(bucket[i], block.ValueBytesOf(member));
        block.keyLengths[member] = 0;
        block.valueLengths[member] = 0;
        --block.live;
        return true;
    }
    return false;
}

void FastArray::MergeBlock(std::unique_ptr<FastArrayBlock> block, uint32_t fileBase)
{
    // A file with base 250 fits a store of exactly 250 entries, or an empty one.
    if (fileBase != 0 && totalCount_ > 0 && fileBase != totalCount_)
        return;
    // Run-time additions after this block go into a block of their own, so that the numbers stay consecutive.
    openBlock_.reset();
    const bool replacing = fileBase == 0 && totalCount_ > 0;
    block->base = totalCount_;

    struct Grown {
        uint16_t bucket;
        size_t sizeBefore;
    };
    // Remembers the bucket sizes so that a block with nothing live left can be taken back out.
    std::vector<Grown> grown;
    grown.reserve(block->groupBuckets.size());
    size_t next = 0;
    for (size_t group = 0; group < block->groupBuckets.size(); ++group) {
        auto& list = buckets_[block->groupBuckets[group]];
        const size_t before = list.size();
        grown.push_back({block->groupBuckets[group], before});
        list.reserve(before + block->groupSizes[group]);
        // next runs on through groupMembers across the groups: sizes 2 and 3 take positions 0 to 1
        // and then 2 to 4.
        for (const size_t end = next + block->groupSizes[group]; next < end; ++next) {
            const uint32_t member = block->groupMembers[next];
            if (replacing && block->IsLive(member) && ReplaceExisting(*block, member, list, before))
                continue;
            list.push_back(block->base + member);
        }
    }

    if (block->live == 0) {
        // The dropped block's numbers were not added to the total, so later entries will get them;
        // left in the buckets, they would point at the wrong entries. Values already copied into
        // older blocks stay.
        for (const auto& [bucket, before] : grown)
            buckets_[bucket].resize(before);
        return;
    }
    // Removed entries keep their numbers: a block of 50 with 20 replaced, merged into a store of
    // 100, raises the total to 150 but the live count by 30.
    totalCount_ += block->count;
    liveCount_ += block->live;
    if (blocks_.size() == blocks_.capacity())
        blocks_.reserve(blocks_.size() + 10);
    blocks_.push_back(std::move(block));
}

} // namespace hollin_private
