/*
 * Draws text rows from items_ and three vectors that run beside it by row number. Those may be
 * shorter than items_: a row beyond them is enabled, is no separator and has no picture. SetItems
 * can change the row count and so calls RowsChanged; the other setters only ask for a redraw.
 */
#include "platform/lumo/controls/lists/ListView.h"

#include "platform/lumo/scrivet/Scrivet.h"

namespace lumoui::controls {

ListView::ListView(std::vector<std::u16string> items)
    : items_(std::move(items))
{
}

void ListView::SetItems(std::vector<std::u16string> items)
{
    items_ = std::move(items);
    RowsChanged();
}

void ListView::SetRowsEnabled(std::vector<bool> enabled)
{
    enabled_ = std::move(enabled);
    Invalidate();
}

void ListView::SetRowSeparators(std::vector<bool> separators)
{
    separators_ = std::move(separators);
    Invalidate();
}

void ListView::SetRowPictures(std::vector<IntrusivePtr<scrivet::ImageInterface>> pictures)
{
    pictures_ = std::move(pictures);
    Invalidate();
}

void ListView::UI_DrawRow(Scrivet& context, std::size_t row, const RectF& rect)
{
    const float side = Metrics().Spacing(2);
    // The scroll bar's width is kept free on the right even when no bar is needed, so texts do not
    // shift.
    const RectF inner = rect.Inset({side, 0, side + ScrollBarWidth(), 0});
    if (IsRowSeparator(row)) {
        const float line = context.SnapLineWidth(1);
        context.DrawRule({inner.x, inner.Center().y - line / 2, inner.width, line}, Color(theme::ColorRole::kOutline));
        return;
    }
    const float left = DrawRowPicture(context, GetRowPicture(row), inner, IsRowEnabled(row) && IsEnabledInTree());
    context.DrawText(items_[row], RectF::FromEdges(left, inner.y, inner.Right(), inner.Bottom()), BodyFont(),
                     IsRowEnabled(row) ? InkColor() : Color(theme::ColorRole::kDisabledText));
}

} // namespace lumoui::controls
