#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/menus/access_keys/WordBreaks.h"
#include "plugin/menus/access_keys/api/IAcceleratorUtils.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

/// Assigns the keys by trying, for each name, its candidates in order of preference: a clash moves the later name
/// on to its next candidate, and the choice whose cost (candidate indices plus clashes, earlier names weighing more)
/// is lowest after at most 25 passes is kept.
class AcceleratorUtilsImpl final : public CZqUnknown<IAcceleratorUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void ResetAccessKeys(uint32_t expectedNames) override;
    void AddAccessKeyName(const ZqString& name, const char32_t& character, bool fixed) override;
    [[nodiscard]] char32_t GetAccessKey(const ZqString& name) const override;
    void AssignAccessKeys() override;

    /// The language name key of an interface language code; "English: USA" for 39 and 40. None for a code that has
    /// no word-break rules of its own.
    [[nodiscard]] static const char* LanguageNameOf(uint16_t code);

    struct Entry {
        ZqString name;
        char32_t accessKey = 0;
        bool fixed = false;
        /// Upper case, best first, each once.
        std::u16string candidates;
        int32_t current = 0;
        int32_t count = 0;
        int32_t best = 0;
    };
    [[nodiscard]] const std::vector<Entry>& GetEntries() const { return entries_; }

private:
    [[nodiscard]] std::u16string BuildCandidates(const ZqString& name) const;
    /// Whether the entry takes part in the passes: a name with nothing to offer has no candidate to try.
    [[nodiscard]] static bool Takes(const Entry& entry) { return entry.count > 0; }
    [[nodiscard]] static char16_t Current(const Entry& entry);
    /// Numbers the candidates and files each entry that takes part under its first.
    void IndexCandidates();
    std::vector<int32_t>& HoldersOfCurrent(int32_t index);
    /// Moves an entry that takes part on to another of its candidates, keeping `holders_`.
    void SetCurrent(int32_t index, int32_t current);
    [[nodiscard]] int64_t Cost(int64_t limit) const;
    /// One pass over the clashes; answers how many it found.
    int32_t ImprovementPass();
    /// Sets each name's key from the best choice, no two names sharing one.
    void TakeKeys();

    std::vector<Entry> entries_;
    /// The entries that take part, in order, under the candidate that each tries now, so that a pass finds the clashes
    /// of a name without looking at every other name. Candidates are numbered, `slots_` giving each entry's numbers.
    std::vector<std::vector<int32_t>> holders_;
    std::vector<std::vector<int32_t>> slots_;
    /// Where each name was first added.
    std::unordered_map<ZqString, size_t> firstNamed_;
    std::unique_ptr<WordBreaks> breaks_;
    std::string breaksLocale_;
};
