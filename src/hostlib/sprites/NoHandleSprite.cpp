/*
 * Strokes the tracker's bounds as a dashed rectangle in the theme's accent colour. Both methods
 * derive the line width from the port's scale by the same expression, and the two must stay alike
 * for the path to fit the pen.
 */
#include "hostlib/sprites/NoHandleSprite.h"

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"

void NoHandleSprite::DrawSelection(lumoui::scrivet::Scrivet& port, const ZqMatrix& matrix)
{
    const auto bounds = GetTrackerBounds();
    if (!bounds)
        return;
    // In the port's own units, so that the dashes stay one pixel wide at any zoom.
    const float width = port.SnapLineWidth(1 / port.GetScale());
    lumoui::scrivet::Pen pen{lumoui::theme::CurrentTheme().Color(lumoui::theme::ColorRole::kAccent), width};
    // Dashes follow the width: a width of 0.5 gives dashes of 2 with gaps of 1.5.
    pen.dashes = {4 * width, 3 * width};
    port.StrokePath(CreateTrackerPaths(port, matrix.Transform(*bounds)), pen);
}

lumoui::scrivet::Path NoHandleSprite::CreateTrackerPaths(const lumoui::scrivet::Scrivet& port, const ZqRect& box)
{
    const auto rect =
        port.SnapToPixels(lumoui::RectF::FromEdges(static_cast<float>(box.left), static_cast<float>(box.top),
                                                   static_cast<float>(box.right), static_cast<float>(box.bottom)));
    // A stroke reaches half its width to each side of the path. With width 1, edges at 10 and 50
    // move to 10.5 and 49.5, which keeps the line inside the box.
    const float half = port.SnapLineWidth(1 / port.GetScale()) / 2;
    return lumoui::scrivet::Path().AddRect(
        lumoui::RectF::FromEdges(rect.x + half, rect.y + half, rect.Right() - half, rect.Bottom() - half));
}
