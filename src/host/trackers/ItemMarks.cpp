// The marks that a move shows for each page item it drags: the item's frame and a cross from corner to corner.
#include "host/documents/DocumentBosses.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/sprites/IItemMarkUtils.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"

namespace {

class ItemCrossDrawer final : public CZqUnknown<IItemMarkDrawer> {
public:
    using CZqUnknown::CZqUnknown;

    void DrawMark(lumoui::scrivet::Scrivet& port, uint32_t) override
    {
        const InterfacePtr<IPageItemGeometry> geometry(this);
        if (!geometry)
            return;
        const ZqRect box = geometry->GetBoundingBox();
        const auto left = static_cast<float>(box.left), top = static_cast<float>(box.top);
        const auto right = static_cast<float>(box.right), bottom = static_cast<float>(box.bottom);
        // One pixel wide at any zoom.
        const lumoui::scrivet::Pen pen{lumoui::theme::CurrentTheme().Color(lumoui::theme::ColorRole::kAccent),
                                       port.SnapLineWidth(1 / port.GetScale())};
        lumoui::scrivet::Path mark;
        mark.AddRect(lumoui::RectF::FromEdges(left, top, right, bottom));
        mark.MoveTo({left, top}).LineTo({right, bottom}).MoveTo({right, top}).LineTo({left, bottom});
        port.StrokePath(mark, pen);
    }
};

class ItemMarkUtils final : public CZqUnknown<IItemMarkUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] InterfacePtr<IItemMarkDrawer> QueryItemMarkDrawer(int16_t, const UIDRef& item) const override
    {
        return InterfacePtr<IItemMarkDrawer>(item);
    }
};

} // namespace

constexpr ImplementationOf<IItemMarkDrawer> kItemCrossDrawerImpl{"ItemCrossDrawer"};
REGISTER_IMPLEMENTATION(ItemCrossDrawer, kItemCrossDrawerImpl);
const AddIn kCrossesOnFrames{kFrameBoss, {kItemCrossDrawerImpl}};
const AddIn kCrossesOnGroups{kGroupBoss, {kItemCrossDrawerImpl}};
const AddIn kItemMarksOnUtils{kUtilsBoss, {Implementation<ItemMarkUtils>()}};
