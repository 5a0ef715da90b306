/*
 * Keeps one line of UTF-16 text with a caret and an anchor, and turns edits and moves into changes
 * of these three. Text comes in through SetText or Insert, which both clean it and cut it to
 * maxLength_ when that is not zero. Positions from callers go through Snap, and steps come from
 * NextBoundary and PreviousBoundary; these ask an ICU iterator built afresh for the call, so no
 * iterator has to follow the text as it changes. Delete selects what is to go and has Insert put
 * nothing in its place.
 */
#include "platform/lumo/controls/text/TextEditModel.h"

#include "platform/lumo/core/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>

namespace lumoui::controls {

namespace {

/// A break iterator over text that outlives it, or null when ICU cannot make one.
std::unique_ptr<icu::BreakIterator> Breaks(const std::u16string& text, bool words)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto& locale = icu::Locale::getRoot();
    std::unique_ptr<icu::BreakIterator> iterator(words ? icu::BreakIterator::createWordInstance(locale, status)
                                                       : icu::BreakIterator::createCharacterInstance(locale, status));
    if (U_FAILURE(status) || !iterator)
        return nullptr;
    // The iterator keeps a shallow copy of the UText, which reads the caller's text in place.
    UText* source = utext_openUChars(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    // ICU functions do nothing when handed a failed status, so the one check at the end covers
    // both the opening and this call.
    iterator->setText(source, status);
    utext_close(source);
    return U_FAILURE(status) ? nullptr : std::move(iterator);
}

bool IsWordCharacter(char32_t c)
{
    return u_isalnum(static_cast<UChar32>(c)) || u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

char32_t CodePointAt(const std::u16string& text, std::size_t index)
{
    std::size_t at = index;
    return lumocore::NextCodePoint(text, at);
}

char32_t CodePointBefore(const std::u16string& text, std::size_t index)
{
    // The index must be above zero or this wraps; IsWordStart tests for that first. With a
    // surrogate pair at 3 and 4, index 5 gives start 4 and then 3, so the whole code point is
    // read.
    std::size_t start = index - 1;
    if (start > 0 && lumocore::IsLowSurrogate(text[start]) && lumocore::IsHighSurrogate(text[start - 1]))
        --start;
    return CodePointAt(text, start);
}

/// What a one-line field keeps of typed or pasted text.
std::u16string Cleaned(std::u16string_view text)
{
    std::u16string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // Only the line feed of such a pair counts, so it leaves one space, not two.
        if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        if (unit == u'\n' || unit == u'\r' || unit == u'\t')
            kept += u' ';
        else if (unit >= 0x20 && unit != 0x7F)
            kept += unit;
    }
    return kept;
}

} // namespace

TextEditModel::TextEditModel(std::u16string_view text)
{
    SetText(text);
}

void TextEditModel::SetText(std::u16string_view text)
{
    text_ = Cleaned(text);
    // Asking from one past the limit lets a boundary exactly at the limit count. With a limit of
    // 4, "abcde" is cut to 4 units, but three letters and an emoji of two units are cut to 3.
    if (maxLength_ && text_.size() > maxLength_)
        text_.resize(PreviousBoundary(maxLength_ + 1, Unit::kCharacter));
    caret_ = anchor_ = text_.size();
}

std::u16string TextEditModel::GetSelectedText() const
{
    return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

std::size_t TextEditModel::Snap(std::size_t index) const
{
    if (index >= text_.size())
        return text_.size();
    auto breaks = Breaks(text_, false);
    if (!breaks)
        return index;
    if (breaks->isBoundary(static_cast<int32_t>(index)))
        return index;
    // ICU moves an index inside a surrogate pair to the pair's start first, so ask from the unit after it.
    return static_cast<std::size_t>(breaks->preceding(static_cast<int32_t>(index + 1)));
}

void TextEditModel::SetCaret(std::size_t index, bool extend)
{
    caret_ = Snap(index);
    if (!extend)
        anchor_ = caret_;
}

void TextEditModel::Select(std::size_t anchor, std::size_t caret)
{
    anchor_ = Snap(anchor);
    caret_ = Snap(caret);
}

void TextEditModel::SelectWordAt(std::size_t index)
{
    index = Snap(index);
    auto breaks = Breaks(text_, true);
    if (!breaks || text_.empty())
        return;
    // An index at the end takes the last unit: in "ab cd", 5 becomes 4, end is 5 and start is 3.
    // The start is sought back from the end because preceding(at) would miss a word that begins
    // exactly here.
    const auto at = static_cast<int32_t>(std::min(index, text_.size() - 1));
    const int32_t end = breaks->following(at);
    const int32_t start = breaks->preceding(end);
    Select(static_cast<std::size_t>(std::max(0, start)), static_cast<std::size_t>(std::max(0, end)));
}

bool TextEditModel::IsWordStart(std::size_t index) const
{
    if (index >= text_.size())
        return false;
    const bool wordHere = IsWordCharacter(CodePointAt(text_, index));
    const bool wordBefore = index > 0 && IsWordCharacter(CodePointBefore(text_, index));
    return wordHere && !wordBefore;
}

std::size_t TextEditModel::NextBoundary(std::size_t index, Unit unit) const
{
    if (unit == Unit::kAll || index >= text_.size())
        return text_.size();
    auto breaks = Breaks(text_, unit == Unit::kWord);
    if (!breaks)
        return std::min(index + 1, text_.size());
    // From 0 in "ab cd" the breaks are 2, a space, and then 3, where the step stops.
    auto at = static_cast<std::size_t>(breaks->following(static_cast<int32_t>(index)));
    // A word step stops at the start of the next word, or at the end.
    while (unit == Unit::kWord && at < text_.size() && !IsWordStart(at))
        at = static_cast<std::size_t>(breaks->next());
    return std::min(at, text_.size());
}

std::size_t TextEditModel::PreviousBoundary(std::size_t index, Unit unit) const
{
    if (unit == Unit::kAll || index == 0)
        return 0;
    index = std::min(index, text_.size());
    auto breaks = Breaks(text_, unit == Unit::kWord);
    if (!breaks)
        return index - 1;
    // Stays signed because ICU answers -1 when there is no earlier break; the last line turns that
    // into 0.
    auto at = breaks->preceding(static_cast<int32_t>(index));
    while (unit == Unit::kWord && at > 0 && !IsWordStart(static_cast<std::size_t>(at)))
        at = breaks->previous();
    return static_cast<std::size_t>(std::max(0, at));
}

void TextEditModel::Move(Unit unit, bool forward, bool extend)
{
    // Only a character step stops at the selection's edge; a word step or kAll sets out from the
    // caret.
    if (!extend && HasSelection() && unit == Unit::kCharacter) {
        SetCaret(forward ? SelectionEnd() : SelectionStart());
        return;
    }
    SetCaret(forward ? NextBoundary(caret_, unit) : PreviousBoundary(caret_, unit), extend);
}

bool TextEditModel::Insert(std::u16string_view typed)
{
    std::u16string text = Cleaned(typed);
    const std::size_t start = SelectionStart();
    const std::size_t removed = SelectionEnd() - start;
    if (maxLength_) {
        // The inner min keeps the subtraction from wrapping when the text is already longer than a
        // limit set later. With a limit of 10, 8 units held and 3 of them selected, the room is 10
        // - 5 = 5.
        const std::size_t room = maxLength_ - std::min(maxLength_, text_.size() - removed);
        if (text.size() > room) {
            // Cut between characters, never inside one.
            TextEditModel fit(text);
            text.resize(fit.Snap(room));
        }
    }
    // A selection still goes when there is nothing to put in its place, which Delete relies on.
    if (text.empty() && removed == 0)
        return false;
    text_.replace(start, removed, text);
    caret_ = anchor_ = start + text.size();
    return true;
}

bool TextEditModel::Delete(Unit unit, bool forward)
{
    if (!HasSelection()) {
        const std::size_t other = forward ? NextBoundary(caret_, unit) : PreviousBoundary(caret_, unit);
        if (other == caret_)
            return false;
        anchor_ = other;
    }
    return Insert({});
}

} // namespace lumoui::controls
