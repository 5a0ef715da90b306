/*
 * Fills the container's workspace menu and keeps its selection, titles and enabled states in step
 * with the workspaces. AutoAttach subscribes to workspace and menu set changes, then builds the
 * menu and selects the active entry; Update turns each later change into a rebuild, a new
 * selection or new item states. Items are known by actions computed from list positions, so after
 * the lists change, menu_ has to be refilled before an entry is selected. AutoDetach ends the
 * subscriptions and takes the menu back from the container.
 */
#include "plugin/workspaces/workspaces/TarnWorkspaceMenuObserver.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/MenuTitle.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/application/ITouchWSController.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/menus/customization/api/MenuCustomizationIds.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationData.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"
#include "plugin/workspaces/workspaces/ContainerWorkspaceMenuView.h"
#include "plugin/workspaces/workspaces/WorkspaceIDs.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"

namespace {

using namespace WorkspaceAction;

constexpr char kMenuName[] = "AppContainerWorkspaceMenu";
constexpr char16_t kSeparator[] = u"-";
/// The user's country, as the account services leave it in the session.
constexpr TessarySessionDataStoreKeyType kCountryCodeKey{48};
/// Set by the context bar while the application starts without a document of its own.
constexpr TessarySessionDataStoreKeyType kStartsWithoutDocumentKey{103};
/// Of the fixed items at the end: reset, new, delete, a separator and show full menus.
constexpr std::size_t kResetFromEnd = 5;
// Both offsets are subtracted from the item count, so they hold only while Fill ends with the same
// five items. In a menu of 12 items, reset is at 12 - 5 = 7, delete at 12 - 3 = 9 and show full
// menus last, at 11.
constexpr std::size_t kDeleteFromEnd = 3;

HWND Container()
{
    return static_cast<HWND>(PaletteRefUtils::GetApplicationContainer().control);
}

InterfacePtr<IPaletteWorkspace> Workspaces()
{
    return FromSingleton<IPaletteWorkspace>(kPanelMgrBoss);
}

/// The touch application bar's workspace switcher lists the workspaces again; nothing while the touch views do not
/// exist.
void RebuildTouchSwitcher()
{
    if (const Utils<ITouchWSController> touch; touch)
        touch->RebuildWorkspaceSwitcher();
}

void SelectActiveInTouchSwitcher()
{
    if (const Utils<ITouchWSController> touch; touch)
        touch->SelectActiveWorkspaceInSwitcher();
}

/// An action's title as a menu shows it: translated, without the mark of its access key.
std::u16string ActionTitle(ActionID action)
{
    // Without application menus the title is empty, and AddItem still adds the item with its
    // action.
    const ApplicationMenus* application = ApplicationMenus::Current();
    if (!application)
        return {};
    return lumocore::ToUTF16(menutitle::VisibleTitle(lumocore::ToUTF8(application->actions.GetName(action))));
}

/// The review workspace is not offered where its service is not.
bool IsOffered(const std::u16string& title)
{
    // The comparison is with the translated title, the text that the menu shows, so it applies to
    // user workspaces as well as supplied ones.
    return title != ZqString::Key("ReviewWSName").Translated().GetWideString()
           || GetSessionStringValue(kCountryCodeKey) != "CN";
}

/// Adds an item: titled by `title` when it has one, by its action otherwise.
void AddItem(TARNMenu& menu, ActionID action, std::u16string title = {})
{
    if (title.empty() && action != kInvalidActionID)
        title = ActionTitle(action);
    // Leaving an item out does not shift the others, because the caller computes each action from
    // the list index: with supplied index 3 left out, index 4 still has kFirstSupplied + 4.
    if (!IsOffered(title))
        return;
    menu.items.push_back({std::int32_t(std::uint32_t(action)), std::move(title), true});
}

void AddSeparator(TARNMenu& menu)
{
    menu.items.push_back({0, kSeparator, true});
}

/// The user's workspaces, then the supplied ones, then what works on the active one and on the list.
void Fill(TARNMenu& menu, IPaletteWorkspace& workspaces)
{
    menu.items.clear();
    const std::int32_t users = workspaces.GetWorkspaceCount(IPaletteWorkspace::kUser);
    // Each list has a fixed range of actions. Workspaces past kLastUser get no item, since their
    // numbers would fall outside the range.
    for (std::int32_t index = 0; index < users && kFirstUser + std::uint32_t(index) <= kLastUser; ++index)
        AddItem(menu, ActionID{kFirstUser + std::uint32_t(index)},
                workspaces.GetNthWorkspaceName(index, IPaletteWorkspace::kUser).GetWideString());
    if (users > 0)
        AddSeparator(menu);
    const std::int32_t supplied = workspaces.GetWorkspaceCount(IPaletteWorkspace::kSupplied);
    // No title is passed here, so these items show the name that their action has at this moment;
    // BuildMenu therefore rebuilds the Window menu before it calls Fill.
    for (std::int32_t index = 0; index < supplied && kFirstSupplied + std::uint32_t(index) <= kLastSupplied; ++index)
        AddItem(menu, ActionID{kFirstSupplied + std::uint32_t(index)});
    AddSeparator(menu);
    AddItem(menu, kResetWorkspace);
    AddItem(menu, kNewWorkspace);
    AddItem(menu, kDeleteWorkspace);
    AddSeparator(menu);
    AddItem(menu, kShowFullMenusAction);
}

/// The action of the workspace of that name, the user's before the supplied ones; none when it is not listed.
ActionID ActionOfWorkspace(IPaletteWorkspace& workspaces, const ZqString& name)
{
    ActionID found{};
    for (const auto& [kind, first] :
         {std::pair{IPaletteWorkspace::kUser, kFirstUser}, std::pair{IPaletteWorkspace::kSupplied, kFirstSupplied}}) {
        const std::int32_t count = workspaces.GetWorkspaceCount(kind);
        for (std::int32_t index = 0; index < count; ++index) {
            if (workspaces.GetNthWorkspaceName(index, kind) != name)
                continue;
            if (found != kInvalidActionID)
                ASSERT_FAIL("Two workspaces with same name?");
            found = ActionID{first + std::uint32_t(index)};
        }
    }
    return found;
}

// An action from ActionOfWorkspace need not be in the menu: that search goes through the whole
// lists, while Fill stops at the end of each action range and AddItem leaves out titles that are
// not offered.
bool Lists(const TARNMenu& menu, ActionID action)
{
    return std::ranges::any_of(
        menu.items, [action](const TARNMenuItem& item) { return item.action == std::int32_t(std::uint32_t(action)); });
}

} // namespace

TarnWorkspaceMenuObserver::~TarnWorkspaceMenuObserver() = default;

// Unlike SelectActiveEntry, this stays silent when the active workspace is not found, as can
// happen just after it was deleted. For example, with user workspaces A and B and B active, B has
// kFirstUser + 1; once A is deleted, B has kFirstUser, and the container must be told the new
// number.
void TarnWorkspaceMenuObserver::KeepActiveSelected(HWND container, IPaletteWorkspace& workspaces)
{
    // The container keeps its selection by action, and a workspace saved or deleted moves the others' actions.
    const ActionID action = ActionOfWorkspace(workspaces, workspaces.GetActiveWorkspaceName());
    if (action != kInvalidActionID && Lists(*menu_, action))
        TARN_CHECKRESULT(
            ::TARNApplicationContainerChangeWorkspaceMenuSelection(container, std::int32_t(std::uint32_t(action))));
}

void TarnWorkspaceMenuObserver::AutoAttach()
{
    const auto workspace = FromWorkspace<IPreferenceWorkspace>();
    const InterfacePtr<ISubject> subject(workspace.get());
    if (!subject)
        return;
    // The IsAttached test keeps a repeated AutoAttach from attaching this observer twice to the
    // same protocol.
    for (const ZqIID protocol : {IPaletteWorkspace::kIID, IMenuCustomizationData::kIID})
        if (!subject->IsAttached(this, protocol))
            subject->AttachObserver(this, protocol);
    // The menu comes first, because SelectActiveEntry returns at once while menu_ is null.
    BuildMenu();
    SelectActiveEntry();
}

void TarnWorkspaceMenuObserver::AutoDetach()
{
    const auto workspace = FromWorkspace<IPreferenceWorkspace>();
    if (const InterfacePtr<ISubject> subject{workspace.get()})
        for (const ZqIID protocol : {IPaletteWorkspace::kIID, IMenuCustomizationData::kIID})
            if (subject->IsAttached(this, protocol))
                subject->DetachObserver(this, protocol);
    view_.reset();
    // The container is asked to drop its menu only if BuildMenu has set one and the container
    // still exists.
    if (menu_ && Container())
        TARN_CHECKRESULT(::TARNApplicationContainerChangeWorkspaceMenu(Container(), nullptr));
    menu_.reset();
}

void TarnWorkspaceMenuObserver::Update(ClassID change, ISubject*, ZqIID protocol, void*)
{
    // A change of menu set leaves the list of workspaces as it is, so only the enabled states are
    // worked out again.
    if (protocol == IMenuCustomizationData::kIID) {
        UpdateItemStates();
        return;
    }
    if (protocol != IPaletteWorkspace::kIID)
        return;
    if (change == IPaletteWorkspace::kSavedChange) {
        BuildMenu();
        RebuildTouchSwitcher();
    } else if (change == IPaletteWorkspace::kDeletedChange) {
        BuildMenu();
        // Deleting the last user workspace brings the count to 0, and the delete item then has to
        // be disabled.
        UpdateItemStates();
        RebuildTouchSwitcher();
    } else if (change == IPaletteWorkspace::kActiveNameChange) {
        const Utils<Facade::IUserInterfacePreferencesFacade> preferences;
        // Normally a new active name only moves the selection. The lists are read again first when
        // the session value is set and GetNBXStart is false, so that the selection is looked up in
        // the refilled menu.
        if (GetSessionShortValue(kStartsWithoutDocumentKey) != 0 && preferences && !preferences->GetNBXStart()) {
            BuildMenu();
            RebuildTouchSwitcher();
        }
        SelectActiveEntry();
        SelectActiveInTouchSwitcher();
    } else if (change == IPaletteWorkspace::kLoadedChange) {
        // SelectActiveEntry updates the states too, but only after it has found the entry; this
        // call covers an active workspace that is not listed.
        UpdateItemStates();
        SelectActiveEntry();
    }
}

void TarnWorkspaceMenuObserver::BuildMenu()
{
    const auto workspaces = Workspaces();
    const HWND container = Container();
    if (!workspaces || !container)
        return;
    // The Window menu's actions are the ones that this menu's items perform.
    WorkspaceMenus::RebuildWorkspaceMenu(false);

    std::shared_ptr<TARNMenu> held;
    TARN_CHECKRESULT(::TARNApplicationContainerGetWorkspaceMenu(container, &held));
    // A menu that the container already holds is refilled in place, and its selection is then
    // restored. A new one is handed over only once it is filled, and AutoAttach selects its entry
    // afterwards.
    const bool created = !held;
    if (created) {
        menu_ = std::make_shared<TARNMenu>();
        menu_->name = kMenuName;
    } else {
        menu_ = held;
    }
    Fill(*menu_, *workspaces);
    if (created)
        TARN_CHECKRESULT(::TARNApplicationContainerChangeWorkspaceMenu(container, menu_));
    else
        KeepActiveSelected(container, *workspaces);
    // The view is made once and kept across rebuilds. If the application menus do not exist yet,
    // the next build tries again.
    if (!view_)
        if (ApplicationMenus* application = ApplicationMenus::Current())
            view_ = std::make_unique<ContainerWorkspaceMenuView>(container, application->menus);
    if (view_)
        view_->Refresh();
}

void TarnWorkspaceMenuObserver::SelectActiveEntry()
{
    const auto workspaces = Workspaces();
    const HWND container = Container();
    if (!workspaces || !container || !menu_)
        return;
    const ZqString active = workspaces->GetActiveWorkspaceName();
    const ActionID action = ActionOfWorkspace(*workspaces, active);
    if (action == kInvalidActionID) {
        // This one name may be active without being listed; the selection then stays as it was,
        // with no assertion.
        if (active != ZqString::Literal("QATestWS"))
            ASSERT_FAIL("Can't find active workspace('" + active.GetUTF8String()
                        + "') in our list of workspaces? Wrong menu item will be chosen in app container workspace "
                          "menu.");
        return;
    }
    if (!Lists(*menu_, action)) {
        ASSERT_FAIL("Can't find this menu item in workspace menu");
        return;
    }
    TARN_CHECKRESULT(
        ::TARNApplicationContainerChangeWorkspaceMenuSelection(container, std::int32_t(std::uint32_t(action))));
    // The action's name must be updated before ActionTitle reads it. The item keeps its own copy
    // of the title, so it is replaced here, and UpdateItemStates then refreshes the view.
    if (menu_->items.size() >= kResetFromEnd) {
        WorkspaceMenus::UpdateResetWorkspaceActionName();
        menu_->items[menu_->items.size() - kResetFromEnd].title = ActionTitle(kResetWorkspace);
    }
    UpdateItemStates();
}

void TarnWorkspaceMenuObserver::UpdateItemStates()
{
    const auto workspaces = Workspaces();
    // The size test keeps the unsigned subtraction below from wrapping around on a menu without
    // its fixed items.
    if (!menu_ || !workspaces || menu_->items.size() < kResetFromEnd)
        return;
    menu_->items[menu_->items.size() - kDeleteFromEnd].enabled =
        workspaces->GetWorkspaceCount(IPaletteWorkspace::kUser) > 0;
    const auto menuSet = FromWorkspace<IMenuCustomizationData>();
    // Show full menus is the last item; it is disabled when there is no menu set data or nothing
    // is customized.
    menu_->items.back().enabled = menuSet && menuSet->HasCustomizations();
    if (view_)
        view_->Refresh();
}

REGISTER_IMPLEMENTATION(TarnWorkspaceMenuObserver, kTarnWorkspaceMenuObserverImpl);
// The observer is added to the panel manager's boss under an interface ID of its own.
const AddIn kTarnWorkspaceMenuObserverOnPanelMgr{kPanelMgrBoss,
                                                 {kTarnWorkspaceMenuObserverImpl.As(kTarnWorkspaceMenuObserverIID)}};
