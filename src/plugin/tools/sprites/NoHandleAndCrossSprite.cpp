/*
 * Walks the sprite's item list and has a drawer, looked up by mark mode and item, paint each mark
 * through the given port. The sprite is registered under its own boss class.
 */
#include "plugin/tools/sprites/NoHandleAndCrossSprite.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/sprites/IItemMarkUtils.h"
#include "hostlib/sprites/SpriteIds.h"
#include "platform/lumo/core/Matrix.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/Surface.h"

void NoHandleAndCrossSprite::DrawItemCrosses(lumoui::scrivet::Scrivet& port, uint32_t drawFlags, const ZqMatrix* matrix)
{
    const UIDList* items = GetItemList();
    // A zero draw flag suppresses the marks altogether, before the port is touched.
    if (GetDrawFlag() == 0 || !items || items->Length() < 1)
        return;
    // Held until the function returns, early exit included, so that the transform does not reach
    // later drawing.
    const auto saved = port.Save();
    // A null matrix leaves the port's current transform in force.
    if (matrix) {
        port.GetSurface()->Transform(lumocore::geom::AffineMatrix(
            static_cast<float>(matrix->a), static_cast<float>(matrix->b), static_cast<float>(matrix->c),
            static_cast<float>(matrix->d), static_cast<float>(matrix->e), static_cast<float>(matrix->f)));
    }
    for (int32_t i = 0; i < items->Length(); ++i) {
        const Utils<IItemMarkUtils> marks;
        if (!marks)
            return;
        // An item that has no mark is skipped; the others are drawn in order.
        if (const auto drawer = marks->QueryItemMarkDrawer(GetItemMarkMode(), items->GetRef(i)))
            drawer->DrawMark(port, drawFlags);
    }
}

constexpr ImplementationOf<ISprite> kNoHandleAndCrossSpriteImpl{5687};
REGISTER_IMPLEMENTATION(NoHandleAndCrossSprite, kNoHandleAndCrossSpriteImpl);
const BossClass kNoHandleAndCrossSpriteClass{kNoHandleAndCrossSpriteBoss, {kNoHandleAndCrossSpriteImpl}};
