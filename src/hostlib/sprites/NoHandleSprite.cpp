#include "hostlib/sprites/NoHandleSprite.h"

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"

void NoHandleSprite::Draw(lumoui::scrivet::Scrivet& port, const ZqMatrix& matrix)
{
    if (bounds_) {
        // In the port's own units, so that the dashes stay one pixel wide at any zoom.
        const ZqRect box = matrix.Transform(*bounds_);
        const auto rect =
            port.SnapToPixels(lumoui::RectF::FromEdges(static_cast<float>(box.left), static_cast<float>(box.top),
                                                       static_cast<float>(box.right), static_cast<float>(box.bottom)));
        const float width = port.SnapLineWidth(1 / port.GetScale());
        const float half = width / 2;
        lumoui::scrivet::Pen pen{lumoui::theme::CurrentTheme().Color(lumoui::theme::ColorRole::kAccent), width};
        pen.dashes = {4 * width, 3 * width};
        port.StrokePath(lumoui::scrivet::Path().AddRect(lumoui::RectF::FromEdges(
                            rect.x + half, rect.y + half, rect.Right() - half, rect.y + rect.height - half)),
                        pen);
    }
    DrawItemCrosses(port, static_cast<uint32_t>(drawFlag_), &matrix);
}

void NoHandleSprite::DrawItemCrosses(lumoui::scrivet::Scrivet&, uint32_t, const ZqMatrix*) { }
