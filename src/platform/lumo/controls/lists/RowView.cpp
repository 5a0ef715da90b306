/*
 * Turns a row count and one row height into a scrolling, selectable view. Rows have no objects
 * here: positions come from multiplying or dividing by the height, less or plus offset_. Mouse and
 * keys lead to SelectRow, which scrolls the row into view, and to onChoose_. Scrolling goes
 * through ScrollTo, which holds the offset and tells UI_DoRowsMoved. A derived view calls
 * RowsChanged after its count changes, so that selection and offset fit again before they are
 * used.
 */
#include "platform/lumo/controls/lists/RowView.h"

#include "platform/lumo/scrivet/Scrivet.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumoui::controls {

using theme::ColorRole;
namespace keys = ui::keys;

namespace {
/// Rows a notch of the wheel scrolls.
constexpr float kWheelRows = 3;
} // namespace

RowView::RowView()
{
    SetFocusable(true);
}

SizeF RowView::GetPreferredSize() const
{
    return {Metrics().Spacing(48), GetRowHeight() * float(visibleRows_) + 2};
}

ScrollBarGeometry RowView::Geometry() const
{
    return {GetBounds().height, GetRowHeight() * float(GetRowCount()), offset_};
}

std::size_t RowView::PageRows() const
{
    return std::max<std::size_t>(1, std::size_t(GetBounds().height / GetRowHeight()) - 1);
}

void RowView::ScrollTo(float offset)
{
    const float held = std::round(std::clamp(offset, 0.f, Geometry().MaximumOffset()));
    // An unchanged offset tells nobody, which is why UI_DoBoundsChanged and RowsChanged call
    // UI_DoRowsMoved themselves.
    if (held == offset_)
        return;
    offset_ = held;
    Invalidate();
    UI_DoRowsMoved();
}

void RowView::SetRowHeight(float height)
{
    rowHeight_ = std::max(height, 0.f);
    RowsChanged();
}

void RowView::ScrollRowIntoView(std::size_t row)
{
    // Before it is laid out there is no view to scroll; the row is shown once there is.
    if (GetBounds().height <= 0)
        return;
    const float top = GetRowHeight() * float(row);
    // Scrolls only as far as needed: a row above the view goes to its top, one below to its
    // bottom. With rows of 24 in a view of 100 at offset 0, row 5 ends at 144 and the offset
    // becomes 44.
    if (top < offset_)
        ScrollTo(top);
    else if (top + GetRowHeight() > offset_ + GetBounds().height)
        ScrollTo(top + GetRowHeight() - GetBounds().height);
}

std::pair<std::size_t, std::size_t> RowView::GetVisibleRows() const
{
    const float height = GetRowHeight();
    const std::size_t count = GetRowCount();
    // Rounding down at the start and up at the end takes in rows that are cut off. At offset 30 in
    // a view of 100, rows of 24 give 1.25 and 5.4, thus [1, 6).
    const auto first = std::min(count, std::size_t(offset_ / height));
    const auto end = std::min(count, std::size_t(std::ceil((offset_ + GetBounds().height) / height)));
    return {first, end};
}

RectF RowView::RowRect(std::size_t row) const
{
    return {0, GetRowHeight() * float(row) - offset_, GetBounds().width, GetRowHeight()};
}

std::optional<std::size_t> RowView::RowAt(PointF local) const
{
    // Also keeps a negative position from being converted to an unsigned row.
    if (!GetLocalBounds().Contains(local))
        return {};
    const auto row = std::size_t((local.y + offset_) / GetRowHeight());
    return row < GetRowCount() ? std::optional(row) : std::nullopt;
}

void RowView::SelectRow(std::optional<std::size_t> row)
{
    // A row past the end means no selection. TreeModel::RowOf answers such a number for an item
    // that is not shown.
    if (row && *row >= GetRowCount())
        row.reset();
    if (row)
        ScrollRowIntoView(*row);
    if (row == selected_)
        return;
    // Both the row losing the selection and the one gaining it are redrawn. This follows the
    // scrolling, so that RowRect gives their present places.
    for (const auto changed : {selected_, row}) {
        if (changed)
            Invalidate(RowRect(*changed));
    }
    selected_ = row;
    // Told last, so that the callback already reads the new selection.
    if (onSelect_)
        onSelect_();
}

void RowView::UI_DoBoundsChanged()
{
    // The same offset is asked for again to hold it within the range of the new height.
    ScrollTo(offset_);
    if (selected_)
        ScrollRowIntoView(*selected_);
    UI_DoRowsMoved();
}

void RowView::RowsChanged()
{
    // The selection is a row number, not an item: with row 9 selected and four rows left, it
    // becomes row 3. onSelect_ is not told of this.
    if (selected_ && *selected_ >= GetRowCount())
        selected_ = GetRowCount() ? std::optional(GetRowCount() - 1) : std::nullopt;
    ScrollTo(offset_);
    Invalidate();
    UI_DoRowsMoved();
}

RectF RowView::ScrollTrack() const
{
    return RightScrollTrack(GetLocalBounds(), ScrollBarWidth());
}

bool RowView::UI_DoMouseDown(UI_Node&, const MouseEvent& event)
{
    if (event.button != ui::MouseButton::kLeft)
        return false;
    // The scroll bar lies over the rows, so it gets the press first.
    if (const auto offset = thumbDrag_.Press(Geometry(), ScrollTrack(), event.position)) {
        ScrollTo(*offset);
        return true;
    }
    const auto row = RowAt(event.position);
    // UI_DoRowPress may change the rows, as a tree does when it opens an item; answering true then
    // keeps the old row number from being selected.
    if (row && !UI_DoRowPress(*row, event.position)) {
        SelectRow(row);
        if (choosesOnClick_)
            pressedRow_ = row;
    }
    return true;
}

bool RowView::UI_DoMouseMove(UI_Node&, const MouseEvent& event)
{
    const auto offset = thumbDrag_.Move(Geometry(), ScrollTrack(), event.position.y);
    if (!offset)
        return false;
    ScrollTo(*offset);
    return true;
}

bool RowView::UI_DoMouseUp(UI_Node&, const MouseEvent& event)
{
    if (event.button != ui::MouseButton::kLeft)
        return false;
    // The pressed row is cleared before onChoose_ runs, so that no press is left over if the
    // callback leads back here. A release on another row chooses nothing but is still taken.
    if (const auto pressed = std::exchange(pressedRow_, std::nullopt)) {
        if (RowAt(event.position) == pressed && onChoose_)
            onChoose_(*pressed);
        return true;
    }
    return thumbDrag_.Release();
}

bool RowView::UI_DoMouseDoubleClick(UI_Node&, const MouseEvent& event)
{
    const auto row = RowAt(event.position);
    if (!row || !onChoose_)
        return false;
    SelectRow(row);
    onChoose_(*row);
    return true;
}

bool RowView::UI_DoMouseWheel(UI_Node&, const MouseEvent& event)
{
    if (!Geometry().IsNeeded())
        return false;
    // ScrollTo holds the result: at offset 200 with rows of 24, a wheelY of 1 leads to 128, and
    // another two to 0.
    ScrollTo(offset_ - event.wheelY * kWheelRows * GetRowHeight());
    return true;
}

bool RowView::UI_DoKeyboardEvent(UI_Node&, const KeyboardEvent& event)
{
    if (event.type != KeyboardEvent::Type::kKeyDown || (event.modifiers & (ui::kControl | ui::kAlt)))
        return false;
    // The owner's callback comes first, then the derived view, then the keys below. Either of the
    // first two can thus replace a built-in key.
    if ((onKey_ && onKey_(event)) || UI_DoRowKey(event))
        return true;
    const std::size_t count = GetRowCount();
    if (count == 0)
        return false;
    const std::size_t last = count - 1;
    // Without a selection the paging keys count from row 0, while Up and Down select row 0 itself.
    const std::size_t at = selected_.value_or(0);
    const bool none = !selected_;
    switch (event.key) {
    case keys::kUp:
        // Taking away at most `at` keeps the unsigned number from wrapping below row 0.
        SelectRow(none ? 0 : at - std::min<std::size_t>(at, 1));
        return true;
    case keys::kDown:
        SelectRow(none ? 0 : std::min(last, at + 1));
        return true;
    case keys::kHome:
        SelectRow(0);
        return true;
    case keys::kEnd:
        SelectRow(last);
        return true;
    case keys::kPageUp:
        SelectRow(at - std::min(at, PageRows()));
        return true;
    case keys::kPageDown:
        SelectRow(std::min(last, at + PageRows()));
        return true;
    case keys::kReturn:
        if (!selected_ || !onChoose_)
            return false;
        onChoose_(*selected_);
        return true;
    default:
        return false;
    }
}

void RowView::UI_DrawContent(Scrivet& context)
{
    const RectF bounds = GetLocalBounds();
    context.FillRect(bounds, Color(ColorRole::kBackground));
    const RectF clip = context.GetClipBounds();
    const auto [first, end] = GetVisibleRows();
    for (std::size_t row = first; row < end; ++row) {
        const RectF rect = RowRect(row);
        if (!rect.Intersects(clip))
            continue;
        // An empty selection equals no row, so nothing is filled then.
        if (row == selected_)
            context.FillRect(rect, Color(HasKeyboardFocus() ? ColorRole::kSelection : ColorRole::kCheckedFill));
        UI_DrawRow(context, row, rect);
    }
    // Drawn after the rows, whose rectangles reach under the bar and the frame.
    DrawScrollBar(context, ScrollTrack(), Geometry());
    context.FrameRect(bounds, Color(ColorRole::kOutline), 0);
}

namespace {
/// The side of the square that a row's picture is fitted into.
float PictureSide(float rowHeight, const theme::Metrics& metrics)
{
    return std::max(0.f, std::floor(rowHeight - metrics.Spacing(1)));
}
} // namespace

float RowView::RowPictureRoom(float rowHeight)
{
    // The same sum as DrawRowPicture's step from picture to text; the two must change together.
    return PictureSide(rowHeight, Metrics()) + Metrics().Spacing(1);
}

float RowView::DrawRowPicture(Scrivet& context, scrivet::ImageInterface* picture, const RectF& rect, bool enabled)
{
    // No picture counts as an empty size, and leaving here also keeps the divisions below from a
    // zero.
    const SizeF natural = picture ? picture->GetSize() : SizeF{};
    if (natural.width <= 0 || natural.height <= 0)
        return rect.x;
    const float side = PictureSide(rect.height, Metrics());
    // The 1 keeps small pictures from being enlarged. With a side of 20, a picture of 32 x 16 gets
    // 0.625 and shows as 20 x 10.
    const float fit = std::min({1.f, side / natural.width, side / natural.height});
    const SizeF shown{std::round(natural.width * fit), std::round(natural.height * fit)};
    // The box is as wide as the full side whatever the picture's width, so that texts after
    // pictures line up.
    const RectF box{std::round(rect.x), rect.y, side, rect.height};
    const RectF placed = box.Centered(shown);
    context.DrawImage(*picture, {std::round(placed.x), std::round(placed.y), shown.width, shown.height},
                      enabled ? 1.f : 0.5f);
    return box.Right() + Metrics().Spacing(1);
}

} // namespace lumoui::controls
