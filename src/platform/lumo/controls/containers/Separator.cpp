/*
 * Asks for a little room and draws a single line through the middle of whatever bounds it is
 * given.
 */
#include "platform/lumo/controls/containers/Separator.h"

#include "platform/lumo/scrivet/Scrivet.h"

namespace lumoui::controls {

Separator::Separator(bool vertical)
    : vertical_(vertical)
{
}

SizeF Separator::GetPreferredSize() const
{
    // Room around the rule, so that it does not touch what it divides.
    const float room = Metrics().Spacing(2);
    return vertical_ ? SizeF{room, Metrics().controlHeight} : SizeF{room, room};
}

void Separator::UI_DrawContent(Scrivet& context)
{
    const RectF bounds = GetLocalBounds();
    const float line = context.SnapLineWidth(1);
    const RectF rule = vertical_ ? RectF{bounds.Center().x - line / 2, bounds.y, line, bounds.height}
                                 : RectF{bounds.x, bounds.Center().y - line / 2, bounds.width, line};
    context.DrawRule(rule, Color(theme::ColorRole::kOutline));
}

} // namespace lumoui::controls
