#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumoui::controls {

/// The text of a one-line field and what the user does to it: the caret, the selection, typing, deleting and moving
/// by characters and words. It knows nothing of pixels.
///
/// Indices count UTF-16 units and always lie between what a reader sees as characters: a caret never splits a
/// surrogate pair, a letter from its combining marks, or an emoji sequence.
class TextEditModel {
public:
    enum class Unit { kCharacter, kWord, kAll };

    explicit TextEditModel(std::u16string_view text = {});

    /// Puts the caret at the end, with nothing selected.
    void SetText(std::u16string_view text);
    [[nodiscard]] const std::u16string& GetText() const { return text_; }
    /// No more units than this are kept; zero for no limit.
    void SetMaxLength(std::size_t length) { maxLength_ = length; }

    [[nodiscard]] std::size_t GetCaret() const { return caret_; }
    /// Where the selection began: the caret's other end.
    [[nodiscard]] std::size_t GetAnchor() const { return anchor_; }
    [[nodiscard]] std::size_t SelectionStart() const { return std::min(caret_, anchor_); }
    [[nodiscard]] std::size_t SelectionEnd() const { return std::max(caret_, anchor_); }
    [[nodiscard]] bool HasSelection() const { return caret_ != anchor_; }
    [[nodiscard]] std::u16string GetSelectedText() const;

    /// Moves the caret to the nearest boundary at or before `index`; with `extend`, the anchor stays.
    void SetCaret(std::size_t index, bool extend = false);
    void Select(std::size_t anchor, std::size_t caret);
    void SelectAll() { Select(0, text_.size()); }
    /// The word round the index, as a double click takes it.
    void SelectWordAt(std::size_t index);

    /// Moves by a unit; kAll goes to the start or the end. Without `extend`, a selection collapses to its edge.
    void Move(Unit unit, bool forward, bool extend);

    /// Replaces the selection. Line breaks and other control characters become spaces or go; what passes the limit is
    /// left out. Answers whether the text changed.
    bool Insert(std::u16string_view text);
    /// Deletes the selection, or the unit before or after the caret.
    bool Delete(Unit unit, bool forward);

    /// Answers the boundaries round an index.
    [[nodiscard]] std::size_t NextBoundary(std::size_t index, Unit unit) const;
    [[nodiscard]] std::size_t PreviousBoundary(std::size_t index, Unit unit) const;

private:
    [[nodiscard]] std::size_t Snap(std::size_t index) const;
    [[nodiscard]] bool IsWordStart(std::size_t index) const;

    std::u16string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::size_t maxLength_ = 0;
};

} // namespace lumoui::controls
