#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/base/CookiesManager.h"
#include "hostlib/base/SysGeometry.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/idle/IIdleTask.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/ITouchWSController.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "hostlib/widgets/panels/IPrivateTarnUtils.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/window/IKeyFocusArbiter.h"
#include "hostlib/window/IWindow.h"
#include "platform/lumo/core/CustomSettings.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/api/IPaletteFactory.h"
#include "plugin/panels/api/TarnPaletteHandlers.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/panels/documents/DocumentWindowMenu.h"
#include "plugin/panels/locale/LocaleSettings.h"
#include "plugin/panels/manager/PanelMgr.h"
#include "plugin/panels/manager/PanelProviders.h"
#include "plugin/panels/manager/PanelWindows.h"
#include "plugin/panels/setup/PanelResources.h"
#include "plugin/panels/tabs/PaletteTabAreas.h"
#include "plugin/workspaces/preferences/api/ITouchWorkspacePrefs.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"

#include <utility>

namespace {

using DockLocation = PaletteRefUtils::DockLocation;

// Docks are made top, bottom, left, right: the order in which they take the frame's edges.
constexpr DockLocation kDockOrder[] = {DockLocation::kTop, DockLocation::kBottom, DockLocation::kLeft,
                                       DockLocation::kRight};

/// The observer on the manager's boss, for the protocols it follows while the manager runs.
struct ObservedSubject {
    InterfacePtr<ISubject> (*subject)();
    ZqIID protocol;
};

InterfacePtr<ISubject> ApplicationSubject()
{
    return FromApplication<ISubject>();
}

InterfacePtr<ISubject> WorkspaceSubject()
{
    return FromWorkspace<ISubject>();
}

const ObservedSubject kApplicationProtocols[] = {{ApplicationSubject, ZqIID{259}}, {ApplicationSubject, ZqIID{91146}}};
const ObservedSubject kWorkspaceProtocols[] = {{WorkspaceSubject, ZqIID{91154}}};

void Attach(const IZqUnknown* boss, std::span<const ObservedSubject> subjects, bool attach)
{
    const InterfacePtr<IObserver> observer(boss);
    if (!observer)
        return;
    for (const ObservedSubject& observed : subjects) {
        const InterfacePtr<ISubject> subject = observed.subject();
        if (!subject)
            continue;
        if (attach && !subject->IsAttached(observer, observed.protocol))
            subject->AttachObserver(observer, observed.protocol);
        else if (!attach && subject->IsAttached(observer, observed.protocol))
            subject->DetachObserver(observer, observed.protocol);
    }
}

void MakeMissingDocks()
{
    for (const DockLocation location : kDockOrder) {
        if (PaletteRefUtils::FindDockByLocation(location).IsValid())
            continue;
        const CreationParameters parameters{PaletteRefType::kDock, std::int32_t(location)};
        MakePalette(PaletteRefType::kDock, {}, &parameters);
    }
}

constexpr char kThemePersistentDrawers[] = "bool:use.persistent.drawer";
constexpr char kThemeFloatingDocumentsGroup[] = "bool:documents.floating.group-default";

bool IsRestoredAtStartup(PaletteRefType type)
{
    return type == PaletteRefType::kToolbar || type == PaletteRefType::kControlBar
           || type == PaletteRefType::kControlBarPane;
}

/// Hands the palette library the interface preferences that its theme has a switch for.
void ApplyPreferencesToTheme()
{
    const auto preferences = FromWorkspace<IUserInterfacePreferences>();
    if (!preferences)
        return;
    if (TarnThemeHasBoolean(kThemePersistentDrawers))
        TARN_CHECKRESULT(::TarnThemeChangeBoolean(kThemePersistentDrawers, preferences->GetDrawers()));
    if (TarnThemeHasBoolean(kThemeFloatingDocumentsGroup))
        TARN_CHECKRESULT(::TarnThemeChangeBoolean(kThemeFloatingDocumentsGroup,
                                                  preferences->GetEnableFloatingPresentationDocking()));
}

/// How the application's windows and views are to behave where the framework leaves it open: modal dialogs without a
/// close box among them.
void SetFrameworkCustomSettings()
{
    lumocore::config::CustomSettings* settings = lumocore::config::CustomSettings::Get();
    if (!settings)
        return;
    using namespace lumocore::config;
    constexpr std::pair<std::string_view, bool> kSettings[] = {
        {kShowCloseBoxOnModalDialogsSetting, false},
        {kAllowKeyboardTypeaheadForNoneditablePopupsSetting, true},
        {kLegacyFontDependentBaselineCalculationSetting, true},
        {kLoseFocusFromZekTextEditOnPremouse, false},
        {kResetPopupCloseTimerAndPopupWindowOnParentChangeSetting, true},
    };
    for (const auto& [name, value] : kSettings)
        settings->FindOrAddCustomSetting(lumocore::utility::ImmutableString(name)) = value;
}

} // namespace

namespace {

/// The texts that the palette library shows itself, by its theme key, and the key of each text's translation.
constexpr std::pair<const char*, const char*> kTarnThemeStrings[] = {
    {"string:contextmenu.group.close", "#TARN_CloseGroup"},
    {"string:contextmenu.group.minimize", "#TARN_MinimizeGroup"},
    {"string:contextmenu.group.restore", "#TARN_RestoreGroup"},
    {"string:contextmenu.palette.close", "#TARN_ClosePanel"},
    {"string:contextmenu.palette.minimize", "#TARN_MinimizePanel"},
    {"string:contextmenu.palette.restore", "#TARN_RestorePanel"},
    {"string:contextmenu.tabpane.close", "#TARN_ClosePane"},
    {"string:contextmenu.tabpane.collapse", "#TARN_CollapseToIcons"},
    {"string:contextmenu.tabpane.expand", "#TARN_ExpandPane"},
    {"string:contextmenu.drawers.keep-open", "#TARN_KeepDrawersOpen"},
    {"string:contextmenu.reveal-strip.autoshow", "#TARN_ShowRevealStrip"},
    {"string:contextmenu.uioptions.show", "#TARN_UserInterfaceOptions"},
    {TARN_STRING_TOOLTIP_TABPANE_COLLAPSE, "#TARN_TooltipCollapseToIcons"},
    {TARN_STRING_TOOLTIP_TABPANE_EXPAND, "#TARN_TooltipExpandPane"},
    {"string:contextmenu.document.consolidatealltohere", "#TARN_ConsolidateAllToHere"},
    {"string:contextmenu.document.close", "#TARN_CloseDocument"},
    {"string:contextmenu.document.closeall", "#TARN_CloseAllDocuments"},
    {"string:contextmenu.document.closeothers", "#TARN_CloseOtherDocuments"},
    {"string:contextmenu.document.newdocument", "#TARN_NewDocument"},
    {"string:contextmenu.document.opendocument", "#TARN_OpenDocument"},
    {"string:contextmenu.document.openinnewwindow", "#TARN_MoveToNewWindow"},
    {"string:application.name", "#TARN_ApplicationName"},
    {"string:windowchrome.close.tooltip", "#TARN_ChromeButton_Close"},
    {"string:windowchrome.minimize.tooltip", "#TARN_ChromeButton_Minimize"},
    {"string:windowchrome.maximize.tooltip", "#TARN_ChromeButton_Maximize"},
    {"string:windowchrome.restore.tooltip", "#TARN_ChromeButton_RestoreDown"},
};

} // namespace

std::span<const std::pair<const char*, const char*>> TarnThemeStrings()
{
    return kTarnThemeStrings;
}

void SetTarnThemeStrings()
{
    for (const auto& [stringID, key] : kTarnThemeStrings) {
        const std::u16string tarnString = ZqString::Key(key).Translated().GetWideString();
        TARN_CHECKRESULT(::TarnThemeChangeString(stringID, tarnString.c_str()));
    }
    // The same tip as the control sets' own panel-menu button.
    const std::u16string menuTip = ZqString::Key("$$$/ControlSets/CustomizeButtonTip").Translated().GetWideString();
    TARN_CHECKRESULT(::TarnThemeChangeString(TARN_STRING_TOOLTIP_PALETTE_MENU, menuTip.c_str()));
}

void InitTarnThemeStrings()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const auto language = static_cast<std::int32_t>(WLocaleSetting::GetLocale().language);
    LocaleSettings::Get().SetLocaleSettings(LocaleFontSetForLanguage(language));
    SetTarnThemeStrings();
    if (const auto colors = FromSession<IInterfaceColors>())
        colors->ThemeIsSetUp();
}

void PanelMgr::Startup()
{
    startingUp_ = true;
    InitTarnThemeStrings();
    SetFrameworkCustomSettings();
    PaletteRefUtils::ShowHideEntirePaletteSystem(0);
    BroadcastChange(this, kStartingUpChange, kIID);

    if (const PaletteRef container = PaletteRefUtils::GetApplicationContainer(); container.control)
        InstallTarnApplicationContainerHandler(container.control);
    if (const Utils<IPrivateTarnUtils> tarn; tarn)
        tarn->PaletteLibraryInitialized();
    MakeMissingDocks();
    PaletteRef& defaultGroup = DefaultTabGroup();
    if (!defaultGroup.IsValid()) {
        defaultGroup = MakeFloatingTabGroup();
        PaletteRefUtils::ShowHidePalette(defaultGroup, false);
    }

    DropUnrestorableEntries();
    if (restoredFromSaved_) {
        SetAdoptingPanels(true);
        // Bars are shown at once; tab panels wait for their first use or the idle task, unless the installation's
        // cookie asks for every panel at once. Restoring one runs the library's handlers, which may reorder the
        // registry, so the panels are known by their widget ids.
        const auto* cookies = CookiesManager::GetInstance();
        const bool all = cookies && cookies->IsCookiePresent(kRestoreEveryPanelAtStartCookie);
        std::vector<WidgetID> bars;
        for (const PanelEntry& entry : entries_) {
            if (all || IsRestoredAtStartup(entry.paletteType))
                bars.push_back(entry.widgetID);
        }
        for (const WidgetID widget : bars) {
            if (PanelEntry* entry = EntryAt(FindEntryByWidgetID(widget)); entry && !entry->instance)
                Internal_RestorePanelEntry(GetDataBase(this), *entry);
        }
        SetAdoptingPanels(false);
        // The library places documents where the last run showed them, until a document is shown in this one.
        if (const RECT display = ToSys(lastTargetDisplay_);
            display.right > display.left && display.bottom > display.top) {
            const TarnRect displayIdentifier{float(display.left), float(display.top),
                                             float(display.right - display.left), float(display.bottom - display.top)};
            TARN_CHECKRESULT(::TarnChangeLastTargetDisplay(&displayIdentifier));
        }
        Internal_RestorePanelMenuItems();
    }
    ApplyPreferencesToTheme();

    const ZqLocaleId locale = WLocaleSetting::GetLocale();
    RegisterResourcePanels(std::uint32_t(locale.featureSet) << 16 | std::uint16_t(locale.language));
    RegisterProvidedPanels();
    Internal_RegisterPaletteCommands();
    InstallDocumentWindowMenu();
    Attach(this, kApplicationProtocols, true);
    Attach(this, kWorkspaceProtocols, true);
    startingUp_ = false;

    if (defaultGroup.IsValid()) {
        const PaletteRef floating = PaletteRefUtils::GetParentOfPalette(defaultGroup);
        PaletteRefUtils::ShowHidePalette(defaultGroup, false);
        PaletteRefUtils::CenterPaletteOnScreen(floating);
        defaultGroup = {};
    }
    // The host has no interface that takes the panels of a right-to-left cold start.
    BroadcastChange(this, kStartedUpChange, kIID);

    if (const InterfacePtr<IIdleTask> idle{this, kDelayedPanelIdleTaskIID})
        idle->InstallTask(0);

    // A first start in the touch workspace has its help ready to show.
    const auto touchPrefs = FromWorkspace<ITouchWorkspacePrefs>();
    if (const Utils<ITouchWSController> touchViews;
        touchViews && IsTouchWorkspaceActive() && touchPrefs && !touchPrefs->GetTouchUsed())
        touchViews->CreateTouchHelpWindow();
}

bool PanelMgr::IsTouchWorkspaceActive()
{
    const Utils<ITouchWSUtils> touch;
    return touch && touch->IsAppInTouchWSMode();
}

void PanelMgr::DropUnrestorableEntries()
{
    if (!restoredFromSaved_)
        return;
    // A panel that lives in no database, as views made from resources do, cannot be made again from its UID; its
    // provider registers it anew instead.
    IDataBase* dataBase = GetDataBase(this);
    std::erase_if(entries_, [dataBase](const PanelEntry& entry) {
        return !dataBase || entry.panelUID == kInvalidUID || !dataBase->IsValidUID(entry.panelUID);
    });
    restoredFromSaved_ = !entries_.empty();
}

void PanelMgr::Shutdown()
{
    // The touch views go with the interface also when the classic workspace shows: they were built for this run and
    // would otherwise outlive the window that holds them.
    if (const Utils<ITouchWSController> touchViews; touchViews && (IsTouchWorkspaceActive() || touchViews->IsBuilt()))
        touchViews->Terminate();
    // Announced while every panel is still where the user left it, so that what is kept of the arrangement is that.
    BroadcastChange(this, kShuttingDownChange, kIID);
    shuttingDown_ = true;
    // The workspace manager and the workspace menu's observer live in a folder built on this one and are not reached
    // from here. The context bar has no shutdown of its own, the session has no early or late shutdown for the panels
    // to start, and no shared image caches are kept for them to release.
    if (const auto extensionPanels = FromSession<IZekPanelManager>())
        extensionPanels->Shutdown();
    Attach(this, kApplicationProtocols, false);
    Attach(this, kWorkspaceProtocols, false);
    UnregisterProvidedPanels();
    RemoveDocumentWindowMenu();
    Internal_UnregisterPaletteCommands();
    // No control of a panel keeps the keyboard while the panels go. A release that leaves the same holder in place
    // would never end the loop; it ends there.
    if (const auto focus = FromApplication<IKeyFocusArbiter>()) {
        for (const lumoui::ui::UI_Node* holder = focus->GetFocusOwner(); holder;) {
            focus->ReleaseFocus(false);
            const lumoui::ui::UI_Node* next = focus->GetFocusOwner();
            holder = next == holder ? nullptr : next;
        }
    }
    RemoveAllTarnEventHandlers();
    RemovePaletteTabAreas();
    PaletteRefUtils::ShowHideEntirePaletteSystem(0);

    // A registry of more than three panels is saved in action order. An empty one has no first action to look up.
    if (!entries_.empty())
        FindEntryByActionID(entries_.front().actionID);

    for (PanelEntry& entry : entries_) {
        if (!entry.instance || !entry.wrapperWindow)
            continue;
        if (const InterfacePtr<IWindow> window{WrapperOf(entry)})
            window->CloseWindow();
        DetachWrapperWindow(entry.wrapperWindow);
        entry.wrapperWindow = nullptr;
        entry.container = {};
        entry.instance.reset();
    }
    wrappers_.clear();
    disabled_ = true;
    PreDirty();
    // The application bar stands in the frame that the palettes share; it goes with them.
    if (const Utils<IPrivateTarnUtils> tarn; tarn)
        tarn->Shutdown();
    TARN_CHECKRESULT(::TarnDestroyAllPalettePanes());
    BroadcastChange(this, kShutDownChange, kIID);
}
