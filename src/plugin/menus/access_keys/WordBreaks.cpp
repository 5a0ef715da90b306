/*
 * Wraps an ICU word-break iterator for one locale and turns the boundaries that it finds inside a
 * word into rated points. When ICU cannot make the iterator, none is kept and Break answers an
 * empty list.
 */
#include "plugin/menus/access_keys/WordBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

namespace {

constexpr int32_t kPartStart = 100;
constexpr int32_t kOtherBreak = 25;

} // namespace

struct WordBreaks::Iterator {
    std::unique_ptr<icu::BreakIterator> words;
};

WordBreaks::WordBreaks(const std::string& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale(locale.c_str()), status));
    if (U_SUCCESS(status) && words)
        iterator_ = std::make_unique<Iterator>(Iterator{std::move(words)});
}

WordBreaks::~WordBreaks() = default;

std::vector<WordBreaks::Point> WordBreaks::Break(std::u16string_view word) const
{
    std::vector<Point> points;
    if (!iterator_ || word.empty())
        return points;
    UErrorCode status = U_ZERO_ERROR;
    UText* source = utext_openUChars(nullptr, word.data(), static_cast<int64_t>(word.size()), &status);
    icu::BreakIterator& iterator = *iterator_->words;
    iterator.setText(source, status);
    utext_close(source);
    if (U_FAILURE(status))
        return points;
    for (int32_t at = iterator.next(); at != icu::BreakIterator::DONE; at = iterator.next()) {
        // The boundary at the word's end is not inside it, and skipping it also keeps `word[at]`
        // in range.
        if (at <= 0 || at >= static_cast<int32_t>(word.size()))
            continue;
        const bool partFollows = u_isalnum(word[static_cast<size_t>(at)]) != 0;
        // "Save/As" breaks at 4 and 5: the "/" at 4 gives {3, 25}, the "A" at 5 gives {4, 100}.
        points.push_back({at - 1, partFollows ? kPartStart : kOtherBreak});
    }
    return points;
}
