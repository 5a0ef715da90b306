// The bar's widget views, each made from its view resource once.
#include "plugin/context_bar/hud/ContextBarCache.h"

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IViewAdjustmentUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/context_bar/hud/ContextBarHUDPanelGripperView.h"
#include "plugin/context_bar/hud/ContextBarHUDViews.h"
#include "plugin/context_bar/hud/api/ContextBarHUDHelperDecls.h"

#include <map>

namespace {

// Holds a reference to each view by widget number, so that a view taken out of the ribbon can be
// put back at the next fill.
class ContextBarCache final : public CZqUnknown<IContextBarCache> {
public:
    using CZqUnknown::CZqUnknown;

    // The next query of each widget loads it again and answers `fromCache` false, on which the
    // panel manager sets up the font controls anew.
    void ClearCache() override { views_.clear(); }

    [[nodiscard]] InterfacePtr<IControlView> QueryWidgetView(WidgetID widget, bool* fromCache) override
    {
        // Stays true on the failing paths as well; only a newly made view turns it false, so test
        // the returned view first.
        if (fromCache)
            *fromCache = true;
        if (const auto found = views_.find(ToNumber(widget)); found != views_.end())
            return found->second;
        const auto spec = kContextBarHUDWidgetIDToRsrcSpecMap.find(ToNumber(widget));
        if (spec == kContextBarHUDWidgetIDToRsrcSpecMap.end()) {
            ASSERT_FAIL("Widget ID not found in the map kContextBarHUDWidgetIDToRsrcSpecMap. Add it's plugin id and "
                        "rsrc id in ContextBarHUDHelperDecls.");
            // Nothing is stored on failure, so a later query tries again.
            return {};
        }
        auto view = ContextBarHUDViews::Load(ResourceID{spec->second.second});
        if (!view) {
            ASSERT_FAIL("view");
            return {};
        }
        // Done once, before the view is stored; a later hit returns it with the size it has by
        // then.
        if (const Utils<IViewAdjustmentUtils> adjust; adjust && adjust->CanAdjustLayout(view.get()))
            adjust->AdjustLayout(view.get());
        // Only a fresh gripper gets here, so its drawing is installed once per load. The window
        // recognises the gripper by that drawing, not by its id alone.
        if (widget == ContextBarWidgets::kGripper)
            if (const InterfacePtr<IHostedWidgetNode> hosted(view.get()); hosted && hosted->GetNode())
                ContextBarHUDPanelGripperView::Install(*hosted->GetNode());
        views_.emplace(ToNumber(widget), view);
        if (fromCache)
            *fromCache = false;
        return view;
    }

private:
    std::map<std::uint32_t, InterfacePtr<IControlView>> views_;
};

} // namespace

REGISTER_IMPLEMENTATION(ContextBarCache, kContextBarCacheImpl);
