#include "plugin/menus/access_keys/AcceleratorUtilsImpl.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "platform/lumo/core/Assertions.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <unordered_set>

namespace {

constexpr int32_t kMostPasses = 25;
constexpr int32_t kSyllableQuality = 49;

struct Language {
    uint16_t code;
    const char* name;
};

constexpr Language kLanguages[] = {
    {1, "English: USA"},
    {2, "English: UK"},
    {3, "de_DE_2006"},
    {4, "French"},
    {5, "Japanese"},
    {6, "Spanish: Castilian"},
    {7, "Portuguese: Brazilian"},
    {8, "Swedish"},
    {9, "Danish"},
    {10, "nl_NL_2005"},
    {11, "Italian"},
    {12, "Norwegian: Bokmal"},
    {13, "Finnish"},
    {14, "Greek"},
    {15, "Czech"},
    {16, "Polish"},
    {18, "Hungarian"},
    {19, "Russian"},
    {22, "Turkish"},
    {23, "Romanian"},
    {30, "Ukrainian"},
    {31, "Hebrew"},
    {32, "Arabic"},
    {33, "Chinese: Simplified"},
    {34, "Chinese: Traditional"},
    {35, "Korean"},
};

char16_t Lower(char16_t c)
{
    return static_cast<char16_t>(u_tolower(c));
}

/// The letter without its accents: "e" for "é".
char16_t BaseOf(char16_t c)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString decomposed;
    if (U_SUCCESS(status) && nfd->getDecomposition(c, decomposed) && decomposed.length() > 0)
        return Lower(decomposed.charAt(0));
    return Lower(c);
}

bool IsVowel(char16_t c)
{
    return std::u16string_view(u"aeiou").find(BaseOf(c)) != std::u16string_view::npos;
}

bool HasDescender(char16_t c)
{
    return std::u16string_view(u"gjpqy").find(Lower(c)) != std::u16string_view::npos;
}

bool IsLetter(char16_t c)
{
    return u_isalpha(c) != 0;
}

/// Consonants, then vowels, then the letters with descenders, then what is no letter; each keeping its order.
std::u16string InPreferenceOrder(const std::u16string& characters)
{
    const std::function<bool(char16_t)> passes[] = {
        [](char16_t c) { return IsLetter(c) && !HasDescender(c) && !IsVowel(c); },
        [](char16_t c) { return IsVowel(c); },
        [](char16_t c) { return HasDescender(c); },
        [](char16_t c) { return !IsLetter(c) && !IsVowel(c); },
    };
    std::u16string ordered;
    for (const auto& pass : passes)
        std::ranges::copy_if(characters, std::back_inserter(ordered), pass);
    return ordered;
}

} // namespace

const char* AcceleratorUtilsImpl::LanguageNameOf(uint16_t code)
{
    if (code == 39 || code == 40)
        code = 1;
    const auto found = std::ranges::find(kLanguages, code, &Language::code);
    return found == std::end(kLanguages) ? nullptr : found->name;
}

void AcceleratorUtilsImpl::ResetAccessKeys(uint32_t expectedNames)
{
    entries_.clear();
    entries_.reserve(expectedNames);
    firstNamed_.clear();
    ZqLocaleId locale = WLocaleSetting::GetLocale();
    auto code = static_cast<uint16_t>(locale.language);
    if (!LanguageNameOf(code)) {
        ASSERT_FAIL("Unsupported language id.");
        code = 1;
    }
    if (code == 39 || code == 40)
        code = 1;
    locale.language = static_cast<UILanguage>(code);
    // Menus reset this each time they are shown: the rules are made again only when the language changed.
    const std::string name = locale.GetUserInterfaceLocaleName();
    if (!breaks_ || name != breaksLocale_) {
        breaks_ = std::make_unique<WordBreaks>(name);
        breaksLocale_ = name;
    }
}

void AcceleratorUtilsImpl::AddAccessKeyName(const ZqString& name, const char32_t& character, bool fixed)
{
    firstNamed_.try_emplace(name, entries_.size());
    entries_.push_back({name, character, fixed, {}, 0, name.WCharLength(), 0});
}

std::u16string AcceleratorUtilsImpl::BuildCandidates(const ZqString& name) const
{
    // Character by character: a whole-text upper case can spell one letter with two ("SS" for "ß"), and a key the
    // name does not have could mark nothing.
    std::u16string text = name.GetWideString();
    for (char16_t& c : text)
        c = static_cast<char16_t>(u_toupper(c));
    std::u16string initials;
    std::u16string syllables;
    std::u16string others;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(u' ', start);
        if (end == std::u16string::npos)
            end = text.size();
        const std::u16string_view word(text.data() + start, end - start);
        if (!word.empty()) {
            std::vector<bool> partStart(word.size(), false);
            if (breaks_) {
                for (const auto& point : breaks_->Break(word)) {
                    const auto at = static_cast<size_t>(point.position) + 1;
                    if (point.quality > kSyllableQuality && at < word.size())
                        partStart[at] = true;
                }
            }
            initials += word.front();
            for (size_t i = 1; i < word.size(); ++i)
                (partStart[i] ? syllables : others) += word[i];
        }
        start = end + 1;
    }
    std::u16string candidates;
    for (const char16_t c : initials + InPreferenceOrder(syllables) + InPreferenceOrder(others)) {
        const auto upperCase = static_cast<char16_t>(u_toupper(c));
        if (candidates.find(upperCase) == std::u16string::npos)
            candidates += upperCase;
    }
    return candidates;
}

char16_t AcceleratorUtilsImpl::Current(const Entry& entry)
{
    return entry.candidates[static_cast<size_t>(entry.current)];
}

std::vector<int32_t>& AcceleratorUtilsImpl::HoldersOfCurrent(int32_t index)
{
    const Entry& entry = entries_[static_cast<size_t>(index)];
    return holders_[slots_[static_cast<size_t>(index)][static_cast<size_t>(entry.current)]];
}

void AcceleratorUtilsImpl::SetCurrent(int32_t index, int32_t current)
{
    auto& from = HoldersOfCurrent(index);
    from.erase(std::ranges::lower_bound(from, index));
    entries_[static_cast<size_t>(index)].current = current;
    auto& to = HoldersOfCurrent(index);
    to.insert(std::ranges::lower_bound(to, index), index);
}

void AcceleratorUtilsImpl::IndexCandidates()
{
    std::unordered_map<char16_t, int32_t> slotOf;
    slots_.assign(entries_.size(), {});
    for (size_t i = 0; i < entries_.size(); ++i)
        for (const char16_t c : entries_[i].candidates)
            slots_[i].push_back(slotOf.try_emplace(c, static_cast<int32_t>(slotOf.size())).first->second);
    holders_.assign(slotOf.size(), {});
    for (int32_t i = 0; i < static_cast<int32_t>(entries_.size()); ++i)
        if (Takes(entries_[static_cast<size_t>(i)]))
            HoldersOfCurrent(i).push_back(i);
}

int64_t AcceleratorUtilsImpl::Cost(int64_t limit) const
{
    const auto n = static_cast<int64_t>(entries_.size());
    int64_t cost = 0;
    for (int64_t i = 0; i < n; ++i) {
        const Entry& entry = entries_[static_cast<size_t>(i)];
        if (!Takes(entry))
            continue;
        // The others that try the same character now.
        const auto slot = slots_[static_cast<size_t>(i)][static_cast<size_t>(entry.current)];
        const auto clashes = static_cast<int64_t>(holders_[static_cast<size_t>(slot)].size()) - 1;
        cost += (n - i) * (entry.current + clashes);
        if (cost >= limit)
            return cost;
    }
    return cost;
}

int32_t AcceleratorUtilsImpl::ImprovementPass()
{
    int32_t clashes = 0;
    const auto n = static_cast<int32_t>(entries_.size());
    for (int32_t i = 0; i < n; ++i) {
        Entry& first = entries_[static_cast<size_t>(i)];
        if (!Takes(first))
            continue;
        // The later names that try the same character, from the last: each moves on to its next candidate, which
        // differs, so the set only loses them as the pass goes.
        const std::vector<int32_t>& same = HoldersOfCurrent(i);
        for (int32_t below = n;;) {
            const auto next = std::ranges::lower_bound(same, below);
            if (next == same.begin() || *std::prev(next) <= i)
                break;
            const int32_t j = below = *std::prev(next);
            const Entry& later = entries_[static_cast<size_t>(j)];
            ++clashes;
            if (later.current == later.count - 1) {
                // The later name has nothing left to try: it starts over and the earlier one moves on instead.
                if (first.current < first.count - 1)
                    SetCurrent(i, first.current + 1);
                SetCurrent(j, 0);
                break;
            }
            SetCurrent(j, later.current + 1);
        }
    }
    return clashes;
}

void AcceleratorUtilsImpl::AssignAccessKeys()
{
    for (Entry& entry : entries_) {
        if (entry.fixed) {
            // A fixed key is the one candidate of its name, so that the others make way for it.
            entry.candidates.clear();
            if (entry.accessKey != 0 && entry.accessKey <= 0xFFFF)
                entry.candidates =
                    std::u16string(1, static_cast<char16_t>(u_toupper(static_cast<UChar32>(entry.accessKey))));
        } else {
            entry.candidates = BuildCandidates(entry.name);
        }
        entry.count = static_cast<int32_t>(entry.candidates.size());
        entry.current = 0;
        entry.best = 0;
    }
    IndexCandidates();
    int64_t bestCost = Cost(std::numeric_limits<int32_t>::max());
    for (int32_t pass = 0; pass < kMostPasses && !entries_.empty(); ++pass) {
        if (ImprovementPass() == 0)
            break;
        const int64_t cost = Cost(bestCost);
        if (cost >= bestCost)
            continue;
        bestCost = cost;
        for (Entry& entry : entries_)
            entry.best = entry.current;
    }
    TakeKeys();
}

void AcceleratorUtilsImpl::TakeKeys()
{
    // The cost can prefer a clash to a name's later candidates. A clash leaves a key that chooses only the first of
    // its names, so a name whose best an earlier name or a fixed key holds takes its first candidate that none holds.
    std::unordered_set<char32_t> taken;
    for (const Entry& entry : entries_)
        if (entry.fixed && entry.accessKey != 0)
            taken.insert(static_cast<char32_t>(u_toupper(static_cast<UChar32>(entry.accessKey))));
    // An ampersand cannot be marked in a title ("&&" stands for one): a name whose best it is takes another.
    const auto free = [&taken](char16_t c) { return c != u'&' && !taken.contains(c); };
    for (Entry& entry : entries_) {
        if (entry.fixed)
            continue;
        entry.accessKey = 0;
        if (!Takes(entry))
            continue;
        const char16_t best = entry.candidates[static_cast<size_t>(entry.best)];
        if (free(best))
            entry.accessKey = best;
        else if (const auto other = std::ranges::find_if(entry.candidates, free); other != entry.candidates.end())
            entry.accessKey = *other;
        if (entry.accessKey != 0)
            taken.insert(entry.accessKey);
    }
}

char32_t AcceleratorUtilsImpl::GetAccessKey(const ZqString& name) const
{
    const auto found = firstNamed_.find(name);
    return found == firstNamed_.end() ? 0 : entries_[found->second].accessKey;
}

namespace {

constexpr ImplementationOf<IAcceleratorUtils> kAcceleratorUtilsImpl{91157};

} // namespace

REGISTER_IMPLEMENTATION(AcceleratorUtilsImpl, kAcceleratorUtilsImpl);
const AddIn kAcceleratorUtilsOnUtils{kUtilsBoss, {kAcceleratorUtilsImpl}};
