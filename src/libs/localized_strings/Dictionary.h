#pragma once

#include "libs/localized_strings/DictionaryEntry.h"
#include "libs/localized_strings/FastArray.h"

#include <array>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The translations of the user interface: 8-bit keys (a `$$$/...` string between the `$$$` and the first `=`) with
/// their UTF-16 texts, filled from dictionary files read one after another, later files overriding earlier ones.
///
/// It starts in hash mode, with entries in chains. The first version-2 file switches it to block mode for good: from
/// then on only the block store is consulted, and text lines go there too. Nothing here locks.
namespace hollin_private {

class Dictionary {
public:
    Dictionary();
    ~Dictionary();
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    /// Reads one binary or text dictionary file from its start. A null stream makes the dictionary invalid.
    void LoadDictionaryFromStream(std::istream* stream);

    /// In hash mode every entry of the chains, shadowed ones included; in block mode the live entries.
    [[nodiscard]] uint32_t EntryCount() const;
    [[nodiscard]] bool IsValid() const { return valid_; }
    [[nodiscard]] bool IsBlockMode() const { return blockMode_; }
    [[nodiscard]] bool HasKey(std::string_view key) const;
    /// The key's text, which may be empty; none when the key is absent.
    [[nodiscard]] std::optional<SharedValue> Find(std::string_view key) const;
    [[nodiscard]] const std::string& HeaderText() const { return headerText_; }
    [[nodiscard]] const FastArray& Store() const { return *store_; }

    // For the readers of dictionary files.

    /// Once cleared, it stays so.
    void Invalidate() { valid_ = false; }
    /// A text line's entry, which replaces any that the key had.
    void AddEntry(std::string key, const std::u16string& value);
    /// A version-1 group: chained in file order in front of what the bucket held.
    void PrependGroup(uint32_t bucket, std::vector<std::unique_ptr<DictionaryEntry>> group);
    /// A version-2 block, whose numbers have been checked.
    void MergeBlock(std::unique_ptr<FastArrayBlock> block, uint32_t fileBase, std::string headerText);

private:
    void ParseDictionaryLine(std::u16string_view line);

    std::array<std::unique_ptr<DictionaryEntry>, kBucketCount> buckets_;
    uint32_t chainedCount_ = 0;
    bool valid_ = true;
    std::shared_ptr<FastArray> store_;
    bool blockMode_ = false;
    std::string headerText_;
};

} // namespace hollin_private
