#pragma once

// The panel manager as the plug-in's own folders see it: the host's operations, and those that only the palette
// hosting needs (whether a panel exists yet, panels by file, UID or interface, the palette of a restored panel).

#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/windows/core/Types.h"

#include <functional>

class SAXAttributes;

/// What a dynamic panel is asked for with: the saved leaf's attributes and widget id. The service may answer the widget
/// id of the panel that it made in `result`.
struct DynamicPanelRequest {
    const SAXAttributes* attributes = nullptr;
    WidgetID widget;
    WidgetID result;
};

class IPrivatePanelMgr : public IPanelMgr {
public:
    /// Also the protocol on which the manager's boss announces its start-up and shutdown.
    static constexpr ZqIID kIID{344};

    // What the manager's boss announces on `kIID`, with no data.
    static constexpr ClassID kStartingUpChange{91263};
    static constexpr ClassID kStartedUpChange{91264};
    static constexpr ClassID kShuttingDownChange{91265};
    static constexpr ClassID kShutDownChange{91266};
    /// A panel's palette was shown or hidden; `changedBy` is the panel's view.
    static constexpr ClassID kPanelVisibilityChangedChange{91274};
    /// Asked of the application's subject, on `kIID`, before a saved leaf's dynamic panel is looked up: the service
    /// that makes such panels makes it now. `changedBy` is a `DynamicPanelRequest`.
    static constexpr ClassID kDynamicPanelRequest{91180};

    /// Whether the panel with that widget id has its view yet; not affected by shutdown.
    [[nodiscard]] virtual bool IsPanelInstantiated(WidgetID widget) = 0;
    /// Whether a panel with that widget id is registered; not affected by shutdown.
    [[nodiscard]] virtual bool HasPanelEntryForWidgetID(WidgetID widget) = 0;
    /// A palette in `tabGroup` for the registered panel `widget`, of `bounds`' size and with the panel's icon; null on
    /// failure.
    [[nodiscard]] virtual void* Internal_CreateTarnPaletteForPanel(void* tabGroup, std::uint32_t flags, WidgetID widget,
                                                                   const ZqString& title, const RECT& bounds) = 0;
    /// Makes a panel's view on first use.
    using PanelMaker = std::function<InterfacePtr<IControlView>()>;
    /// Hears of a panel made on first use, embedded in its container and not yet shown.
    using PanelAdopted = std::function<void(IControlView& panel)>;
    /// Registers a tab panel and gives it its Window-menu item, as `AdoptPanel` does, but makes its view, its wrapper
    /// and its palette only when it is first needed: shown, looked up, or placed by a workspace. Until then it is
    /// hidden and costs no palette.
    virtual void AdoptPanelOnFirstUse(WidgetID widget, bool resizable, const ZqString& name, ActionID action,
                                      PanelMaker make, PanelAdopted adopted) = 0;
    /// Makes a saved panel's view and wrapper and embeds them; false when the panel is unknown or could not be made.
    virtual bool RestorePanelByWidgetID(WidgetID widget) = 0;
    virtual void SetPanelFile(IControlView* panel, const TyFile& file) = 0;
    [[nodiscard]] virtual IControlView* GetPanelFromFile(const TyFile& file) = 0;
    /// Another instantiated panel, searched from the last registered, that has the interface.
    [[nodiscard]] virtual IControlView* GetOtherPanelWithInterface(IControlView* panel, ZqIID iid) = 0;
    [[nodiscard]] virtual IControlView* GetPanelFromPanelUID(UID panel) = 0;
    /// Loads the icons again when the interface brightness crosses its threshold.
    virtual void HandleBrightnessChange() = 0;
    [[nodiscard]] virtual bool HasPanelInPaletteContainer(const PaletteRef& container) = 0;
};
