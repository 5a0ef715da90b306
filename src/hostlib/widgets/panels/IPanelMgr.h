#pragma once

// The panel manager: the one object that knows every panel of the application. Each panel is a widget tree whose
// root is a control view; the manager records it under its action (the Window-menu item that shows it), its widget id,
// its UID and its name, makes it when it is first needed, embeds it in a palette container and answers every later
// question about it. Host and plug-in reach it as `FromSingleton<IPanelMgr>(kPanelMgrBoss)`.

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/panels/PaletteRef.h"

#include <cstdint>
#include <span>
#include <vector>

/// The session's singleton that carries the panel manager.
inline constexpr auto kPanelMgrBoss = IdFromName<ClassID>("PanelMgrBoss");

/// What `GetNthPanelInfo` reports of one registered panel; each pointer may be null.
struct PanelInfoRequest {
    ActionID* action = nullptr;
    WidgetID* widget = nullptr;
    ZqString* name = nullptr;
    std::uint32_t* kind = nullptr;
};

/// A panel returned by a `Get` operation carries no reference of its own: the registry's keeps it alive, and the caller
/// must not release it. Once the manager has shut down, every operation that says so returns its empty result.
class IPanelMgr : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPanelMgr");

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

    /// Both ids non-zero replace the panel's icon resource; the palette's icon is then set again.
    virtual void SetPanelIcon(WidgetID widget, PluginID iconPlugin, ResourceID iconResource) = 0;
    /// A new panel view from a 'VIEW' resource, owned by the caller; empty when none can be made.
    [[nodiscard]] virtual InterfacePtr<IControlView> CreateControlView(std::uint32_t locale, ResourceID resource,
                                                                       PluginID plugin) = 0;
    /// Registers a panel, gives it its Window-menu item and embeds it in a new container of `paletteType` (toolbar,
    /// control bar or tab panel container).
    virtual void AdoptPanel(PaletteRefType paletteType, IControlView* panel, bool resizable, const ZqString& name,
                            ActionID action, const ZqString& menuPath, double menuPosition, std::uint32_t panelKind,
                            PluginID iconPlugin, ResourceID iconResource) = 0;
    /// Moves a panel into another container: a tab group for a tab panel, another bar for a bar's panel.
    virtual void MovePanel(const PaletteRef& destination, IControlView* panel) = 0;
    virtual void DestroyPanel(UID panel) = 0;

    [[nodiscard]] virtual IControlView* GetPanelFromWidgetID(WidgetID widget) = 0;
    [[nodiscard]] virtual IControlView* GetPanelFromActionID(ActionID action) = 0;
    [[nodiscard]] virtual IControlView* GetVisiblePanelFromWidgetID(WidgetID widget) = 0;
    [[nodiscard]] virtual IControlView* GetVisiblePanelFromActionID(ActionID action) = 0;
    [[nodiscard]] virtual bool HasPanelWithWidgetID(WidgetID widget) = 0;
    [[nodiscard]] virtual bool HasPanelWithActionID(ActionID action) = 0;

    virtual void ShowPanel(ActionID action, bool activate) = 0;
    virtual void ShowPanelByWidgetID(WidgetID widget, bool activate) = 0;
    virtual void HidePanelByActionID(ActionID action) = 0;
    virtual void HidePanelByWidgetID(WidgetID widget) = 0;
    [[nodiscard]] virtual bool IsPanelShown(ActionID action) = 0;
    [[nodiscard]] virtual bool IsPanelWithWidgetIDShown(WidgetID widget) = 0;
    /// One answer per action: the panel's palette is seen and not covered. Writes no more answers than `results` has.
    virtual void ArePanelsWithMenuIDMostlyVisible(std::span<const ActionID> actions, std::vector<bool>& results) = 0;
    [[nodiscard]] virtual bool IsPanelWithMenuIDMostlyVisible(ActionID action) = 0;

    [[nodiscard]] virtual ZqString GetPanelNameByActionID(ActionID action) = 0;
    [[nodiscard]] virtual ZqString GetPanelName(ActionID action) = 0;
    virtual void SetPanelName(ActionID action, const ZqString& name) = 0;
    /// The panel whose immediate container is `container` (a toolbar, control bar or tab panel container).
    [[nodiscard]] virtual IControlView* GetPanelFromPaletteContainer(const PaletteRef& container) = 0;
    [[nodiscard]] virtual PaletteRef GetPaletteRefContainingPanel(const IControlView* panel) = 0;
    [[nodiscard]] virtual std::int32_t GetPanelCount() = 0;
    /// False for an index outside the registry, negative ones included.
    virtual bool GetNthPanelInfo(std::int32_t index, UID& panel, const PanelInfoRequest& request = {}) = 0;

    virtual void SetPanelResizabilityByWidgetID(WidgetID widget, bool resizable) = 0;
    [[nodiscard]] virtual bool IsPanelResizable(WidgetID widget) = 0;
    /// Gives the panel's container the panel's size; waits while the palette library lays out.
    virtual void FitPaletteToPanel(IControlView* panel) = 0;
    virtual void FixupPanelOrigin(IControlView* panel, const PaletteRef& destination) = 0;
    virtual void SetPanelPopupMenuName(IControlView* panel, const ZqString& menuName) = 0;
    [[nodiscard]] virtual ZqString GetPanelPopupMenuName(IControlView* panel) = 0;
    [[nodiscard]] virtual IControlView* GetPanelFromName(const ZqString& name) = 0;

    /// Notes, for the usage report, that the user closed the panel in `container`.
    virtual void RecordPanelClosed(const PaletteRef& container) = 0;
    /// Reports the panels opened and closed this session to the usage analytics.
    virtual void ReportPanelUsage() = 0;
    virtual void Internal_ShowPanelByExtensionId(const ZqString& extension, const ZqString& panel, bool activate) = 0;
};
