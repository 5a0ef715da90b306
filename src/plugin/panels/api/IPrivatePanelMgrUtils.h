#pragma once

// Panel-manager helpers that need the palette library or several host interfaces at once: a panel's wrapper window,
// moving a panel into another kind of container, layout, the palette-library windows and the host windows in them,
// palette size and docking, the last target display, and making the panels that a workspace restore left waiting.

#include "hostlib/base/ZqPoint.h"
#include "hostlib/idle/IIdleTask.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/panels/PaletteRef.h"
#include "platform/windows/core/Types.h"

#include <map>

class IWindow;

/// From a top-level window to the host windows hosted somewhere inside it; it owns none of them.
using HostedWindowMMap = std::multimap<HWND, IWindow*>;

class IPrivatePanelMgrUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91182};

    [[nodiscard]] virtual HWND GetPanelWrapperSysWindow(const IControlView* panel) = 0;
    [[nodiscard]] virtual std::int32_t CanPanelLiveInContainerType(IControlView* panel, PaletteRefType type) = 0;
    virtual PaletteRef TransformPanelIntoNewContainer(PaletteRef& result, IControlView* panel, PaletteRefType type) = 0;
    virtual void PerformLayout() = 0;
    [[nodiscard]] virtual bool IsTarnWindow(HWND window) = 0;
    virtual void BuildTarnHostedWindowMMap(HostedWindowMMap* map) = 0;
    [[nodiscard]] virtual bool IsPanelDocked(IControlView* panel) = 0;
    virtual bool GetPaletteSize(IControlView* panel, ZqPoint& size) = 0;
    virtual void UpdateLastTargetDisplay() = 0;
    [[nodiscard]] virtual InterfacePtr<IWindow> QueryWindowAtPoint(ZqPoint screenPoint, bool includeAppFrame,
                                                                   bool skipFlagged) = 0;
    virtual void RemoveControlEventHandlers(void* control) = 0;

    /// Whether the panel exists now, or was never waiting.
    virtual bool CreateDelayedPanel(WidgetID widget) = 0;
    /// Whether a waiting panel was made for that placeholder.
    virtual bool CreateDelayedPanelForLeafControl(void* leaf) = 0;
    /// Makes waiting panels, smallest widget id first, until none is left or `shouldStop` says so; answers how many
    /// are left.
    virtual std::int32_t CreateDelayedPanels(const IdleInterruption& shouldStop) = 0;
};
