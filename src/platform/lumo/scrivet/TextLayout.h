#pragma once

#include "platform/lumo/scrivet/Font.h"
#include "platform/lumo/scrivet/Types.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace lumoui::scrivet {

/// Starts reading the system's fonts on a thread of the text engine's own, for the calling thread's text. The first
/// text laid out waits for that reading; a program that calls this as it starts does other work meanwhile.
void StartFontSetup();

enum class TextAlignment { kLeft = 0, kCenter = 1, kRight = 2 };

/// What becomes of a line that is too long.
enum class TextOverflow { kClip = 0, kEllipsisMiddle = 1, kEllipsisEnd = 2, kWrap = 3 };

struct TextFormat {
    TextAlignment alignment = TextAlignment::kLeft;
    TextOverflow overflow = TextOverflow::kEllipsisEnd;
    std::size_t underlineStart = 0;
    std::size_t underlineLength = 0;
    /// Of wrapped text, the most lines shown, the last ending in an ellipsis when there is more; 0 for no limit.
    int maxLines = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 its parts are compared with is an ordering, not a pointer.
    auto operator<=>(const TextFormat&) const = default;
};

/// Shaped text, for measuring, drawing and editing on the main thread. Its measures are the same at every scale.
/// Indices count UTF-16 units; positions are relative to the top left of the layout.
class TextLayout {
public:
    /// Without a width, lines end only at line breaks.
    TextLayout(std::u16string_view text, const Font& font, std::optional<float> width = {},
               const TextFormat& format = {});
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    ~TextLayout();

    /// A layout from among the recently used ones, so that a label need not keep its own.
    [[nodiscard]] static std::shared_ptr<const TextLayout>
    Cached(std::u16string_view text, const Font& font, std::optional<float> width = {}, const TextFormat& format = {});

    /// In whole units. Empty text is still one line high.
    [[nodiscard]] SizeF GetSize() const;
    /// Of the first line.
    [[nodiscard]] float GetBaseline() const;
    [[nodiscard]] int GetLineCount() const;
    [[nodiscard]] bool IsTruncated() const;

    /// The caret before the character at the index: as high as its line, and without width.
    [[nodiscard]] RectF GetCaretRect(std::size_t index) const;
    /// The caret position nearest to the point.
    [[nodiscard]] std::size_t GetIndexAt(PointF point) const;
    [[nodiscard]] std::vector<RectF> GetSelectionRects(std::size_t start, std::size_t end) const;

    enum class Step { kCharacter, kWord };
    /// The neighbouring caret positions. A character is what a reader sees as one; a word step ends at a word's start.
    [[nodiscard]] std::size_t NextCaret(std::size_t index, Step step = Step::kCharacter) const;
    [[nodiscard]] std::size_t PreviousCaret(std::size_t index, Step step = Step::kCharacter) const;

    struct Shaped;
    [[nodiscard]] Shaped& GetShaped() const { return *shaped_; }

private:
    std::unique_ptr<Shaped> shaped_;
};

/// With a width, the text wraps.
[[nodiscard]] SizeF MeasureText(std::u16string_view text, const Font& font, std::optional<float> width = {});

} // namespace lumoui::scrivet
