// Which toolbars are still to be checked once for fitting their screen, persistent with the session workspace.

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/IToolBarState.h"
#include "hostlib/widgets/panels/IToolbarSizer.h"
#include "hostlib/window/IMonitorInfo.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "plugin/panels/hosting/PanelWrapperIDs.h"

#include <cmath>
#include <map>

namespace {

constexpr WidgetID kToolbarPanel{4353};

/// Whether the panel, whose frame is not empty, reaches below the screen it is on.
bool ReachesBelowScreen(IPanelMgr& panels, IControlView& panel, const ZqRect& frame)
{
    const double scale = GetViewScaleFactorReal();
    TarnIntRect onScreen{};
    const PaletteRef container = panels.GetPaletteRefContainingPanel(&panel);
    if (!container.IsValid() || TarnWidgetGetGlobalBounds(container.control, &onScreen) != kTarnNoError)
        return false;
    // The palette is placed in pixels, the panel's frame in layout units.
    const double top = onScreen.y / scale;
    // With a scale of 2, a palette at pixel 200 and a frame 500 units high, top is 100 and bottom
    // 600, which the scaling turns into pixel 1200. At a scale of 1 the two units agree and
    // nothing is converted.
    double bottom = top + frame.Height();
    if (scale > 1.0)
        bottom *= scale;
    const auto monitors = FromApplication<IMonitorInfo>();
    if (!monitors)
        return false;
    // This rectangle only serves to choose the monitor; the comparison below uses the unrounded
    // bottom.
    const RECT pixels{onScreen.x, onScreen.y, onScreen.x + onScreen.width, LONG(std::lround(bottom))};
    const RECT screen = monitors->GetWorkAreaForRect(pixels);
    // The small allowance keeps rounding noise from counting as overlap: with a work area ending
    // at 1040, a bottom of 1040.000000001 still fits, while 1041 does not.
    return bottom - 0.00000001 > screen.bottom;
}

// Keeps one flag for each name: true while the check is due, false once it is done. A name that is
// absent has not come up yet.
class ToolBarState final : public CZqUnknown<IToolBarState> {
public:
    using CZqUnknown::CZqUnknown;

    // Returns true only from the call that finds the toolbar too tall and changes its size
    // setting. The first call that gets past the early exits enters the name, checks it and marks
    // it done; later calls for that name return false. The early exits leave the flags alone, so a
    // toolbar whose frame is still empty is checked on a later call.
    bool ValidateToolBarPlacement(const ZqString& name) override
    {
        const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
        IControlView* panel = panels ? panels->GetPanelFromWidgetID(kToolbarPanel) : nullptr;
        const InterfacePtr<IToolbarSizer> sizer(panel);
        if (!panel || !sizer || sizer->GetDefaultToolboxState() != 0)
            return false;
        const ZqRect frame = panel->GetFrame();
        if (frame.Width() <= 0 || frame.Height() <= 0)
            return false;
        if (!pending_.contains(name)) {
            PreDirty();
            pending_[name] = true;
        }
        if (!pending_[name])
            return false;
        const bool below = ReachesBelowScreen(*panels, *panel, frame);
        if (below)
            sizer->SetSizeSetting(1);
        PreDirty();
        pending_[name] = false;
        return below;
    }

    // A name not seen yet gives false, although ValidateToolBarPlacement would still check it.
    [[nodiscard]] bool IsPlacementCheckPending(const ZqString& name) const override
    {
        const auto found = pending_.find(name);
        return found != pending_.end() && found->second;
    }

    void ReadWrite(IZqStream& stream)
    {
        std::int32_t count = std::int32_t(pending_.size());
        stream.Xfer(count);
        if (!stream.IsReading()) {
            for (const auto& [key, pending] : pending_) {
                // Xfer serves both directions and takes variables it could write to, so the
                // constant key and the bool are copied first.
                ZqString name = key;
                std::int16_t flag = pending ? 1 : 0;
                stream.Xfer(name, flag);
            }
            return;
        }
        // What is read replaces the old entries instead of being merged with them.
        pending_.clear();
        // The count is not trusted: each entry is read until the stream runs out.
        for (std::int32_t i = 0; i < count && stream.IsGood(); ++i) {
            ZqString name;
            std::int16_t flag = 0;
            stream.Xfer(name, flag);
            // An entry cut off by the end of the stream is dropped: a count of 5 with data for two
            // entries leaves two.
            if (stream.IsGood())
                pending_[name] = flag != 0;
        }
    }

private:
    std::map<ZqString, bool> pending_;
};

inline constexpr ImplementationOf<IToolBarState> kToolBarStateImpl{91214};
REGISTER_IMPLEMENTATION(ToolBarState, kToolBarStateImpl);
const AddIn kSessionWorkspaceToolBarState{kSessionWorkspaceBoss, {kToolBarStateImpl}};

} // namespace
