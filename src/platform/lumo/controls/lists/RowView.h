#pragma once

#include "platform/lumo/controls/Control.h"
#include "platform/lumo/controls/containers/ScrollBar.h"
#include "platform/lumo/scrivet/Image.h"

#include <functional>
#include <optional>

namespace lumoui::controls {

/// A scrolling view of rows of one height, as a list or a tree, with one selected row. It draws only the rows that
/// are in view, so that ten thousand rows cost no more than the few that show.
class RowView : public Control {
public:
    RowView();

    [[nodiscard]] virtual std::size_t GetRowCount() const = 0;
    [[nodiscard]] float GetRowHeight() const { return rowHeight_ > 0 ? rowHeight_ : Metrics().controlHeight; }
    /// Rows that hold controls of their own may be taller than a line of text; 0 is a line's height.
    void SetRowHeight(float height);

    /// Null for none. The row is scrolled into view.
    void SelectRow(std::optional<std::size_t> row);
    [[nodiscard]] std::optional<std::size_t> GetSelectedRow() const { return selected_; }
    /// Told when the user or a program selects another row.
    void SetOnSelect(std::function<void()> onSelect) { onSelect_ = std::move(onSelect); }
    /// Told on Enter or a double click on a row, and on a single click where clicks choose.
    void SetOnChoose(std::function<void(std::size_t)> onChoose) { onChoose_ = std::move(onChoose); }
    /// Offered each key first, as a tree whose rows a key changes needs; answers whether it took the key.
    void SetOnKey(std::function<bool(const KeyboardEvent&)> onKey) { onKey_ = std::move(onKey); }
    /// A list of choices, as a drop-down opens, chooses a row with one click: pressed and released on it.
    void SetChoosesOnClick(bool choosesOnClick) { choosesOnClick_ = choosesOnClick; }

    void ScrollTo(float offset);
    [[nodiscard]] float GetScrollOffset() const { return offset_; }
    void ScrollRowIntoView(std::size_t row);
    /// The rows that are at least partly in view, as [first, end).
    [[nodiscard]] std::pair<std::size_t, std::size_t> GetVisibleRows() const;
    [[nodiscard]] std::optional<std::size_t> RowAt(PointF local) const;
    [[nodiscard]] RectF RowRect(std::size_t row) const;

    /// As many rows as it can show of this many.
    void SetVisibleRowCount(int rows) { visibleRows_ = rows; }
    /// Draws a row's picture at the left of `rect`, fitted with its proportions into a square as tall as the row
    /// less a little room, on whole pixels; answers where the row's text starts. Without a picture nothing is drawn
    /// and the text starts at the left of `rect`. A drop-down's face shows its choice's picture with it too, so that
    /// the face and the rows of its list match.
    static float DrawRowPicture(Scrivet& context, scrivet::ImageInterface* picture, const RectF& rect, bool enabled);
    /// How much wider a row of this height is for a picture before its text: the square and the gap after it.
    [[nodiscard]] static float RowPictureRoom(float rowHeight);

    SizeF GetPreferredSize() const override;
    bool StretchesAlong() const override { return true; }
    bool StretchesAcross() const override { return true; }

    bool UI_DoMouseDown(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoMouseMove(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoMouseUp(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoMouseDoubleClick(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoMouseWheel(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoKeyboardEvent(UI_Node& target, const KeyboardEvent& event) override;

protected:
    void UI_DrawContent(Scrivet& context) override;
    void UI_DoBoundsChanged() override;
    /// One row, in the view's coordinates; `rect` is its whole width.
    virtual void UI_DrawRow(Scrivet& context, std::size_t row, const RectF& rect) = 0;
    /// A press on a row, before it is selected; answering true keeps the selection as it is.
    virtual bool UI_DoRowPress(std::size_t, PointF) { return false; }
    /// Keys that a kind of view gives a meaning of its own, as Left and Right in a tree.
    virtual bool UI_DoRowKey(const KeyboardEvent&) { return false; }
    /// The rows moved within the view: it scrolled, changed size or the rows changed.
    virtual void UI_DoRowsMoved() { }
    /// The rows changed in number: the selection and the scrolling are held within them.
    void RowsChanged();
    [[nodiscard]] float ScrollBarWidth() const { return Metrics().Spacing(1.5f); }
    /// Where the scroll bar runs, along the right edge.
    [[nodiscard]] RectF ScrollTrack() const;

private:
    [[nodiscard]] ScrollBarGeometry Geometry() const;
    [[nodiscard]] std::size_t PageRows() const;

    std::optional<std::size_t> selected_;
    float offset_ = 0;
    int visibleRows_ = 6;
    ScrollThumbDrag thumbDrag_;
    /// The row pressed in a list whose clicks choose, until the release.
    std::optional<std::size_t> pressedRow_;
    bool choosesOnClick_ = false;
    float rowHeight_ = 0;
    std::function<void()> onSelect_;
    std::function<void(std::size_t)> onChoose_;
    std::function<bool(const KeyboardEvent&)> onKey_;
};

} // namespace lumoui::controls
