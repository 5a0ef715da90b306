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

void ListView::UI_DrawRow(Scrivet& context, std::size_t row, const RectF& rect)
{
    const float side = Metrics().Spacing(2);
    context.DrawText(items_[row], rect.Inset({side, 0, side + ScrollBarWidth(), 0}), BodyFont(),
                     IsRowEnabled(row) ? InkColor() : Color(theme::ColorRole::kDisabledText));
}

} // namespace lumoui::controls
