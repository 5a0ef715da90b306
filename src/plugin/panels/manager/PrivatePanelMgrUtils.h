#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/panels/api/IPrivatePanelMgrUtils.h"
#include "plugin/panels/manager/DelayedPanelCreator.h"

class PanelMgr;

/// The panel-manager operations that need the palette library or several host interfaces at once. Each fetches the
/// session's panel manager when it is called; the only state is the panel that is being made from a placeholder.
class PrivatePanelMgrUtils final : public CZqUnknown<IPrivatePanelMgrUtils> {
public:
    using CZqUnknown::CZqUnknown;

    HWND GetPanelWrapperSysWindow(const IControlView* panel) override;
    std::int32_t CanPanelLiveInContainerType(IControlView* panel, PaletteRefType type) override;
    PaletteRef TransformPanelIntoNewContainer(PaletteRef& result, IControlView* panel, PaletteRefType type) override;
    void PerformLayout() override;
    bool IsTarnWindow(HWND window) override;
    void BuildTarnHostedWindowMMap(HostedWindowMMap* map) override;
    bool IsPanelDocked(IControlView* panel) override;
    bool GetPaletteSize(IControlView* panel, ZqPoint& size) override;
    void UpdateLastTargetDisplay() override;
    InterfacePtr<IWindow> QueryWindowAtPoint(ZqPoint screenPoint, bool includeAppFrame, bool skipFlagged) override;
    void RemoveControlEventHandlers(void* control) override;

    bool CreateDelayedPanel(WidgetID widget) override;
    bool CreateDelayedPanelForLeafControl(void* leaf) override;
    std::int32_t CreateDelayedPanels(const IdleInterruption& shouldStop) override;

private:
    /// Null when the session has none.
    [[nodiscard]] static PanelMgr* Panels();
    /// The host window that a hosted window of a top-level window shows under the point, if any.
    [[nodiscard]] static IWindow* HostedWindowAt(const HostedWindowMMap& map, HWND root, POINT point);

    DelayedPanelCreator delayed_;
};

inline constexpr ImplementationOf<IPrivatePanelMgrUtils> kPrivatePanelMgrUtilsImpl{91332};
