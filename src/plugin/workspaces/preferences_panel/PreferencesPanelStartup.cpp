/*
 * Adds the preference items to the Edit and View menus at startup and defines the bosses of the
 * dialogs and menu components behind them. Each row of the item table becomes an action that
 * creates its component anew whenever it is performed or updated. Items that open a panel keep
 * their title and have no update, whereas the show and hide items get state and title from their
 * component. Whether a panel's item exists is decided once, in Startup, by the same test that the
 * dialog uses for its list.
 */
#include "hostlib/actions/IActionComponent.h"
#include "hostlib/actions/IActionStateList.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/workspaces/preferences_panel/PreferencesDialog.h"
#include "plugin/workspaces/preferences_panel/PreferencesPanelIDs.h"
#include "plugin/workspaces/preferences_panel/ScalingPrefsPanelIDs.h"

namespace {

constexpr auto kUserInterfacePrefsMenuActionBoss = IdFromName<ClassID>("UserInterfacePrefsMenuActionBoss");
constexpr auto kPreferencesPanelStartupBoss = IdFromName<ClassID>("PreferencesPanelStartupBoss");

constexpr char kArea[] = "Preferences";
constexpr char kEditMenu[] = "Main:&Edit";
constexpr char kPreferencesMenu[] = "Main:&Edit:Pre&ferences";
// The separator goes in one below this, at 9499, so that it belongs to the submenu at 9500.
constexpr double kPreferencesPosition = 9500;
constexpr char kViewMenu[] = "Main:&View";
constexpr double kViewPosition = 300;

struct Item {
    ActionID action;
    const char* path;
    double position;
    /// The title until the component names the item by its state.
    const char* key;
};

// Positions count within one menu, so 100 to 300 occur under both Preferences and View. A new item
// that opens a panel also needs a case in PanelOpenedBy, or it is treated as a show or hide item.
constexpr Item kItems[] = {
    {PrefsAction::kInterfacePreferences, kPreferencesMenu, 100, "$$$/Prefs/Interface/MenuItem"},
    {PrefsAction::kUIScalingPreferences, kPreferencesMenu, 200, "$$$/Prefs/UIScaling/MenuItem"},
    {PrefsAction::kTouchWorkspacePreferences, kPreferencesMenu, 300, "$$$/Prefs/Touch/MenuItem"},
    {PrefsAction::kContentGrabber, kViewMenu, 100, "kHideContentGrabberMenuItem"},
    {PrefsAction::kLiveCorners, kViewMenu, 200, "kHideLiveCornersMenuItem"},
    {PrefsAction::kAnchorAdornment, kViewMenu, 300, "kHideAnchorAdornmentMenuItem"},
    {PrefsAction::kRibbon, kViewMenu, 400, "kHideRibbonMenuItem"},
    {PrefsAction::kVaultaPurchaseAdornment, kViewMenu, 500, "kHideVaultaPurchaseAdornmentMenuItem"},
};

std::u16string Translated(const std::string& key)
{
    return ZqString(key.c_str()).Translated().GetWideString();
}

/// The panel that the item opens; none for the items that show or hide an adornment.
WidgetID PanelOpenedBy(ActionID action)
{
    if (action == PrefsAction::kInterfacePreferences)
        return PreferencesDialog::kInterfacePanel;
    if (action == PrefsAction::kUIScalingPreferences)
        return PreferencesDialog::kUIScalingPanel;
    if (action == PrefsAction::kTouchWorkspacePreferences)
        return PreferencesDialog::kTouchWorkspacePanel;
    // Doubles as the mark of a show or hide item: OpensPanel tests for it, and so decides whether
    // the action gets an update.
    return kInvalidWidgetID;
}

/// The items that only open a panel, each one's title being fixed.
bool OpensPanel(ActionID action)
{
    return PanelOpenedBy(action) != kInvalidWidgetID;
}

/// The components are stateless; each call has one of its own, so that no menu outlives the objects it holds.
InterfacePtr<IActionComponent> Component(ActionID action)
{
    // Only these two belong to the scaling and touch component. The Interface item goes with the
    // five View items to the other one, although it opens a panel too.
    const bool scalingOrTouch =
        action == PrefsAction::kUIScalingPreferences || action == PrefsAction::kTouchWorkspacePreferences;
    return CreateObject<IActionComponent>(scalingOrTouch ? kScalingAndTouchPrefsComponentBoss
                                                         : kUserInterfacePrefsMenuActionBoss);
}

/// An action of the component, whose update also takes the title that the component gives it.
ActionDefinition Define(const Item& item, ActionManager& actions)
{
    const ActionID id = item.action;
    ActionDefinition action{
        .id = id,
        .name = Translated(item.key),
        .perform =
            [id] {
                // The lambda keeps the ID alone and makes the component when the item is chosen;
                // if none can be made, the item does nothing.
                if (const auto component = Component(id))
                    component->DoAction(nullptr, id, POINT{}, nullptr);
            },
        .area = kArea,
    };
    if (OpensPanel(id))
        return action;
    // Holds the action manager by reference, so the manager must outlive this action.
    action.update = [id, &actions](ActionState& state) {
        const auto component = Component(id);
        if (!component)
            return;
        ActionStateList list;
        // The list starts from the action's present state, so what the component leaves alone
        // comes back unchanged. It has this one entry, hence index 0 below.
        list.Add(id, ActionStateList::FromState(state));
        component->UpdateActionStates(nullptr, &list, POINT{}, nullptr);
        ActionStateList::ToState(list.GetNthActionState(0), state);
        // The component gives a name only when it has one to set; otherwise the title stays. The
        // name is a key and needs translating, like the one in the table.
        if (const auto key = list.GetNthActionName(0))
            actions.SetName(id, Translated(*key));
    };
    return action;
}

/// Puts the interface preferences into the menus, and the Interface panel's view where dialogs are found.
class PreferencesPanelStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        // Comes before the check for menus, so that the views can be found even where the
        // application has none.
        if (const auto dialogs = FromApplication<IDialogManager>())
            dialogs->AddResourceFolder(kFrontisPluginID, kUserInterfacePrefsResources);
        ApplicationMenus* application = ApplicationMenus::Current();
        if (!application)
            return;
        application->menus.AddSeparator(kEditMenu, kPreferencesPosition - 1);
        application->menus.AddSubmenu(kPreferencesMenu, kPreferencesPosition);
        application->menus.AddSubmenu(kViewMenu, kViewPosition);
        for (const Item& item : kItems) {
            // A panel that the dialog does not show has no item to open it.
            if (OpensPanel(item.action) && !PreferencesDialog::IsOffered(PanelOpenedBy(item.action)))
                continue;
            // The action has to exist before a menu item refers to it; if adding it fails, the
            // menu gets no item and the loop goes on with the next.
            if (application->actions.AddAction(Define(item, application->actions)) != kSuccess)
                continue;
            application->menus.AddMenuItem(item.action, item.path, item.position);
        }
    }

    // Nothing is taken back here: neither the menu items nor the resource folder.
    void Shutdown() override { }
};

const BossClass kMenuActionBoss{kUserInterfacePrefsMenuActionBoss, {kUserInterfacePrefsMenuActionImpl}};
const BossClass kScalingAndTouchComponentBoss{kScalingAndTouchPrefsComponentBoss, {kScalingAndTouchPrefsComponentImpl}};
// Its implementation is given in place, without an ImplementationOf constant, as nothing else here
// refers to it.
const BossClass kStartupBoss{kPreferencesPanelStartupBoss,
                             {Provides<kStartupShutdownService>(), Implementation<PreferencesPanelStartup>()}};

const BossClass kDialog{kUserInterfacePrefsDialogBoss,
                        kDialogBoss,
                        {kUserInterfacePrefsDialogControllerImpl, kUserInterfacePrefsDialogObserverImpl}};
// Controller, observer and selector sit on one boss, which is why the controller and the observer
// can get the selector from their own `this`. Moving the selector elsewhere would leave them with
// null.
const BossClass kPreferencesDialog{
    kPreferencesDialogBoss,
    kDialogBoss,
    {kPreferencesDialogControllerImpl, kPreferencesDialogObserverImpl, kPrefsPanelSelectorImpl}};
const BossClass kUIScalingDialog{
    kUIScalingPrefsDialogBoss, kDialogBoss, {kUIScalingPrefsDialogControllerImpl, kUIScalingPrefsDialogObserverImpl}};
// Names a controller but, unlike the other two panels, no observer of its own.
const BossClass kTouchWorkspaceDialog{
    kTouchWorkspacePrefsDialogBoss, kDialogBoss, {kTouchWorkspacePrefsDialogControllerImpl}};

} // namespace
