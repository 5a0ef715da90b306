#pragma once

// The session's panel manager: the registry of every panel, keyed by action, widget id, UID, wrapper, name and file,
// and what adopts, embeds, shows, moves, sizes, restores and destroys them.

#include "hostlib/actions/IActionComponent.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/panels/api/IDelayedPanelCreationData.h"
#include "plugin/panels/api/IPrivatePanelMgr.h"
#include "plugin/panels/manager/PanelEntry.h"

#include <map>
#include <set>
#include <span>
#include <utility>
#include <vector>

class IDataBase;
class IZqStream;

inline constexpr ImplementationOf<IPrivatePanelMgr> kPanelMgrImpl{420};
/// The boss of the view that wraps a panel in its palette, and the interface that marks it.
inline constexpr ClassID kPanelWrapperBoss{91226};
inline constexpr ZqIID kPanelWrapperIID{91193};
/// With this cookie a warm start makes every saved panel at once, not only the bars.
inline constexpr std::int32_t kRestoreEveryPanelAtStartCookie = 2;

struct CreationParameters;

/// The message posted to a wrapper window when a palette fit waits for the library's layout; lParam is the widget id.
[[nodiscard]] UINT GetDeferFitPaletteToPanelMessage();

class PanelMgr final : public CZqUnknown<IPrivatePanelMgr> {
public:
    explicit PanelMgr(IZqUnknown* boss);
    ~PanelMgr() override;
    PanelMgr(const PanelMgr&) = delete;
    PanelMgr& operator=(const PanelMgr&) = delete;

    // Start-up and shutdown.
    void Startup() override;
    void Shutdown() override;

    // Adoption and embedding.
    InterfacePtr<IControlView> CreateControlView(std::uint32_t locale, ResourceID resource, PluginID plugin) override;
    void AdoptPanel(PaletteRefType paletteType, IControlView* panel, bool resizable, const ZqString& name,
                    ActionID action, const ZqString& menuPath, double menuPosition, std::uint32_t panelKind,
                    PluginID iconPlugin, ResourceID iconResource) override;
    void* Internal_CreateTarnPaletteForPanel(void* tabGroup, std::uint32_t flags, WidgetID widget,
                                             const ZqString& title, const RECT& bounds) override;
    void AdoptPanelOnFirstUse(WidgetID widget, bool resizable, const ZqString& name, ActionID action, PanelMaker make,
                              PanelAdopted adopted) override;
    bool RestorePanelByWidgetID(WidgetID widget) override;

    // Showing, hiding, moving and destroying.
    void MovePanel(const PaletteRef& destination, IControlView* panel) override;
    void DestroyPanel(UID panel) override;
    void ShowPanel(ActionID action, bool activate) override;
    void ShowPanelByWidgetID(WidgetID widget, bool activate) override;
    void HidePanelByActionID(ActionID action) override;
    void HidePanelByWidgetID(WidgetID widget) override;
    bool IsPanelShown(ActionID action) override;
    bool IsPanelWithWidgetIDShown(WidgetID widget) override;
    void ArePanelsWithMenuIDMostlyVisible(std::span<const ActionID> actions, std::vector<bool>& results) override;
    bool IsPanelWithMenuIDMostlyVisible(ActionID action) override;
    void RecordPanelClosed(const PaletteRef& container) override;
    void ReportPanelUsage() override;
    void Internal_ShowPanelByExtensionId(const ZqString& extension, const ZqString& panel, bool activate) override;

    // Queries of the registry.
    IControlView* GetPanelFromWidgetID(WidgetID widget) override;
    IControlView* GetPanelFromActionID(ActionID action) override;
    IControlView* GetVisiblePanelFromWidgetID(WidgetID widget) override;
    IControlView* GetVisiblePanelFromActionID(ActionID action) override;
    bool HasPanelWithWidgetID(WidgetID widget) override;
    bool HasPanelWithActionID(ActionID action) override;
    ZqString GetPanelNameByActionID(ActionID action) override;
    ZqString GetPanelName(ActionID action) override;
    void SetPanelName(ActionID action, const ZqString& name) override;
    IControlView* GetPanelFromPaletteContainer(const PaletteRef& container) override;
    bool HasPanelInPaletteContainer(const PaletteRef& container) override;
    PaletteRef GetPaletteRefContainingPanel(const IControlView* panel) override;
    std::int32_t GetPanelCount() override;
    bool GetNthPanelInfo(std::int32_t index, UID& panel, const PanelInfoRequest& request) override;
    IControlView* GetPanelFromName(const ZqString& name) override;
    bool IsPanelInstantiated(WidgetID widget) override;
    bool HasPanelEntryForWidgetID(WidgetID widget) override;
    void SetPanelFile(IControlView* panel, const TyFile& file) override;
    IControlView* GetPanelFromFile(const TyFile& file) override;
    IControlView* GetOtherPanelWithInterface(IControlView* panel, ZqIID iid) override;
    IControlView* GetPanelFromPanelUID(UID panel) override;
    bool IsPanelResizable(WidgetID widget) override;

    // Sizing, resizability and icons (PanelMgrSizing.cpp).
    void SetPanelIcon(WidgetID widget, PluginID iconPlugin, ResourceID iconResource) override;
    void SetPanelResizabilityByWidgetID(WidgetID widget, bool resizable) override;
    void FitPaletteToPanel(IControlView* panel) override;
    void FixupPanelOrigin(IControlView* panel, const PaletteRef& destination) override;
    void SetPanelPopupMenuName(IControlView* panel, const ZqString& menuName) override;
    ZqString GetPanelPopupMenuName(IControlView* panel) override;
    void HandleBrightnessChange() override;

    /// The saved registry. A damaged one leaves the registry empty, so that the start is cold.
    void ReadWrite(IZqStream& stream, ImplementationID implementation);

    // Called directly by the panel-manager utilities, the palette-leaf reader and the wrapper's window procedure.
    void HandleDeferredFitPaletteToPanel(IControlView* panel);
    /// The caller announces the change.
    void SetLastTargetDisplay(const ZqRect& display) { lastTargetDisplay_ = display; }
    [[nodiscard]] const ZqRect& GetLastTargetDisplay() const { return lastTargetDisplay_; }
    [[nodiscard]] bool CanPanelLiveInContainerType(IControlView* panel, PaletteRefType type);
    void RemoveControlEventHandlers(void* control);
    void Internal_TransformPanelIntoNewContainer(PaletteRef& result, IControlView* panel, PaletteRefType type);

    // State that tests and the usage report read.
    [[nodiscard]] bool IsRestoredFromSaved() const { return restoredFromSaved_; }
    [[nodiscard]] bool IsStartingUp() const { return startingUp_; }
    [[nodiscard]] bool IsDisabled() const { return disabled_; }
    [[nodiscard]] bool AreEntriesSorted() const { return entriesSorted_; }
    [[nodiscard]] const std::vector<PanelEntry>& GetEntries() const { return entries_; }
    [[nodiscard]] const std::vector<ZqString>& GetCreatedSubmenus() const { return createdSubmenus_; }
    [[nodiscard]] const std::set<WidgetID>& GetOpenedPanels() const { return openedPanels_; }
    [[nodiscard]] const std::set<WidgetID>& GetClosedPanels() const { return closedPanels_; }

private:
    // The registry's lookups: an index, or -1.
    std::int32_t FindEntryByActionID(ActionID action);
    [[nodiscard]] std::int32_t FindEntryByWidgetID(WidgetID widget) const;
    [[nodiscard]] std::int32_t FindEntryByPanelUID(UID panel) const;
    [[nodiscard]] std::int32_t FindEntryByWrapperUID(UID wrapper) const;
    [[nodiscard]] std::int32_t FindEntryByContainer(const PaletteRef& container) const;
    [[nodiscard]] PanelEntry* EntryAt(std::int32_t index);

    // Adoption and embedding.
    InterfacePtr<IControlView> Internal_CreatePanelWrapperForPanel(IControlView* panel, PaletteRefType type);
    /// Makes the view of a panel that waited for its first use and adopts it; false when it could not be made.
    bool Internal_AdoptWaitingPanel(WidgetID widget);
    void Internal_EmbedPanelInTarnParent(PanelEntry* entry);
    void* Internal_CreateToolbarForPanel(PanelEntry& entry);
    /// Gives a toolbar or a control bar the sizes of the panel it shows: each of the panel's layouts, or its own size.
    void Internal_SizeBarForPanel(void* bar, IControlView& panel);
    void Internal_ApplyPanelToSavedPalette(void* palette, IControlView* panel);
    bool Internal_RestorePanelEntry(IDataBase* dataBase, PanelEntry& entry);
    InterfacePtr<IControlView> Internal_QueryPanelViewFromPanelEntry(PanelEntry& entry);
    IControlView* PanelOfEntry(std::int32_t index);
    [[nodiscard]] InterfacePtr<IControlView> WrapperOf(const PanelEntry& entry) const;
    /// The placeholders that a workspace left for panels not made yet; none once the manager has shut down. On this
    /// manager's own boss, so it lives as long as the manager does.
    [[nodiscard]] IDelayedPanelCreationData* DelayedCreationData() const;

    // Showing and hiding.
    void Internal_ShowPanelByIndex(std::int32_t index, bool activate);
    void HidePanel(std::int32_t index);

    // Window-menu entries (PanelMgrMenus.cpp).
    void Internal_AddPanelMenuItem(const ZqString& name, ActionID action, const ZqString& menuPath, double position);
    /// The application's menus are made afresh each run: a warm start gives the saved panels their actions and
    /// Window-menu items again.
    void Internal_RestorePanelMenuItems();
    /// The commands that show or hide all palettes and open or close the side docks' panes, while the manager runs.
    void Internal_RegisterPaletteCommands();
    void Internal_UnregisterPaletteCommands();

    // Icons (PanelMgrSizing.cpp).
    void Internal_SetTarnPaletteIcon(void* palette, const PanelEntry& entry);

    // Start-up and shutdown.
    void DropUnrestorableEntries();
    [[nodiscard]] static bool IsTouchWorkspaceActive();

    std::vector<PanelEntry> entries_;
    bool entriesSorted_ = true;
    std::vector<ZqString> createdSubmenus_;
    UID menuComponentUID_{};
    InterfacePtr<IActionComponent> paletteCommands_;
    bool restoredFromSaved_ = false;
    bool startingUp_ = true;
    bool shuttingDown_ = false;
    bool disabled_ = false;
    ZqRect lastTargetDisplay_;
    float brightness_ = 0;
    std::set<WidgetID> openedPanels_;
    std::set<WidgetID> closedPanels_;
    WidgetID restoringWidgetID_{};
    /// Keeps wrappers that live in no database, by their panel's widget id.
    std::map<WidgetID, InterfacePtr<IControlView>> wrappers_;
};

/// True while panels are adopted or restored at start-up, as against shown by the user.
[[nodiscard]] bool IsAdoptingPanels();
void SetAdoptingPanels(bool adopting);
/// Where new tab panels go while the manager starts up; empty at other times.
[[nodiscard]] PaletteRef& DefaultTabGroup();
/// Hands the palette library its locale's fonts and the application's theme strings, once per process.
void InitTarnThemeStrings();
/// The texts that the palette library shows itself: each theme key with the key of its translation, in the order set.
[[nodiscard]] std::span<const std::pair<const char*, const char*>> TarnThemeStrings();
/// Hands the palette library the translations of those texts.
void SetTarnThemeStrings();
/// A new container of `type` in `parent`, from the palette factory that makes that kind.
PaletteRef MakePalette(PaletteRefType type, const PaletteRef& parent, const CreationParameters* parameters);
/// A tab group in a new floating palette.
PaletteRef MakeFloatingTabGroup();
