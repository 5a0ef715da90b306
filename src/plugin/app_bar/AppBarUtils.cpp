// The application bar's utilities, the command that brings the bar in line with the application, and the service
// that keeps the bar in step with the application and takes it down before the interface goes.

#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "platform/windows/window/Windows.h"
#include "plugin/app_bar/AppBarCells.h"
#include "plugin/app_bar/AppBarDataModel.h"
#include "plugin/app_bar/AppBarPresence.h"
#include "plugin/app_bar/AppBarSearch.h"
#include "plugin/app_bar/AppBarSpinIcon.h"
#include "plugin/app_bar/AppBarUIObserver.h"
#include "plugin/app_bar/AppBarViewContainer.h"
#include "plugin/app_bar/AppBarViews.h"
#include "plugin/app_bar/UITextCTAButton.h"
#include "plugin/app_bar/UITorvPlimView.h"
#include "plugin/app_bar/api/IAppBarUtils.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"

#include <cmath>
#include <string_view>

namespace {

// A caller's name for the search box, not a node id: GetAppBarNodeGlobalRect compares against it
// before it looks for nodes.
constexpr std::string_view kSearchBoxName = "Search Bar";

/// Where the node of the container lies on the screen, in pixels; false while the container shows in no window.
bool ScreenRectOf(AppBarViewContainer& container, const lumoui::ui::UI_Node& node, RECT& rect)
{
    const HWND window = container.GetPlatformWindow();
    if (!window)
        return false;
    // Node bounds are in the layout's units, from the root of the container, so they are scaled to
    // pixels and then moved by the screen position of the window's client corner.
    const lumoui::RectF local = node.GetBoundsInRoot();
    const float scale = container.GetScale();
    POINT origin{};
    ClientToScreen(window, &origin);
    // Each edge is rounded by itself, so that two nodes sharing an edge get the same pixel for it.
    // With the origin at 100 and a scale of 1.5, a node at x 10 and 21 wide runs from 100 + 15 =
    // 115 to 100 + 47 = 147, as 46.5 rounds up.
    rect = {origin.x + static_cast<LONG>(std::lround(local.x * scale)),
            origin.y + static_cast<LONG>(std::lround(local.y * scale)),
            origin.x + static_cast<LONG>(std::lround(local.Right() * scale)),
            origin.y + static_cast<LONG>(std::lround(local.Bottom() * scale))};
    return true;
}

// Hands most calls on to free functions of the same names. The leading :: is essential there:
// without it a method such as SetAppBarEnabled would find itself and recurse without end.
class AppBarUtils final : public CZqUnknown<IAppBarUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // Sets the bar's state from the preference first, then builds the search and home areas, and
    // fills the cells only when the bar is to show.
    void CreateAppBarViews() override
    {
        const Utils<Facade::IUserInterfacePreferencesFacade> preferences;
        // When the preferences cannot be reached, the bar is shown.
        const bool show = !preferences || preferences->GetShowAppBar();
        ::SetAppBarEnabled(show);
        (void)::CreateAppBarSearchView();
        (void)::CreateAppBarHomeView();
        // CreateAppBarSearchView and CreateAppBarHomeView show what they build whatever the
        // preference says, so a bar that is switched off has to be switched off again after them.
        if (!show)
            ::SetAppBarEnabled(false);
        else
            ::UpdateAppBarDataModel();
    }
    void SetAppBarEnabled(bool on) override { ::SetAppBarEnabled(on); }
    bool IsAppBarEnabled() override { return IsAppBarAttached(); }
    void UpdateAppBarDataModel() override { ::UpdateAppBarDataModel(); }
    void UpdateAppBarViewOptionCells() override { ::UpdateAppBarViewOptionCells(); }
    void UpdateAppBarScreenModeCells() override { ::UpdateAppBarScreenModeCells(); }
    void UpdateAppBarFullScreenCells() override { ::UpdateAppBarFullScreenCells(); }
    void UpdateAppBarZoomCells() override { ::UpdateAppBarZoomCells(); }
    void UpdateAppBarNUpLayoutCells() override { ::UpdateAppBarNUpLayoutCells(); }
    void SetAppBarSpinIconActive(std::string frame) override { ::SetAppBarSpinIconActive(frame); }

    // Queues the same command as the observer does after a change of front view, so the update
    // runs later and not inside the caller.
    void ScheduleAppBarUpdate() override
    {
        if (const auto command = CmdUtils::CreateCommand(kAppBarUpdateDataModelCmdBoss))
            (void)CmdUtils::ScheduleCommand(command.get());
    }

    bool CreateAppBarHostView() override { return ::CreateAppBarHostView() != nullptr; }
    bool CreateAppBarSearchView() override { return ::CreateAppBarSearchView() != nullptr; }
    // False does not have to mean a failure: where the home area is not offered, no window is made
    // and the answer is false as well.
    bool CreateAppBarHomeView() override { return ::CreateAppBarHomeView() != nullptr; }
    void ReleaseAppBarViews() override { ::ReleaseAppBarViews(); }

    // Writes rect only when it returns true; otherwise the caller's value stays as it was.
    bool GetAppBarNodeGlobalRect(RECT& rect, const std::string& id) override
    {
        // "Search Bar" names the search box, whichever node id it has.
        if (id == kSearchBoxName) {
            // The search area and its box are needed both: the box gives the bounds, the container
            // the window and the scale.
            const auto container = GetAppBarSearchContainer();
            AppBarSearchablePopup* box = GetAppBarSearchPopup();
            return container && box && ScreenRectOf(*container, *box, rect);
        }
        // The host area is searched first, then search, then home. Containers not yet built are
        // null and skipped, and a node whose container has no window does not end the search. An
        // id present in two areas therefore gives the first one that has a window.
        for (const auto& container : {GetAppBarHostContainer(), GetAppBarSearchContainer(), GetAppBarHomeContainer()}) {
            const auto node = container ? FindAppBarNodeByID(container, id) : nullptr;
            if (node && ScreenRectOf(*container, *node, rect))
                return true;
        }
        return false;
    }
    void ApplyAppContainerDocumentLayout(std::int32_t layout) override { ::ApplyAppContainerDocumentLayout(layout); }
    void InvalidateAppBarShareButton() override { ::InvalidateAppBarShareButton(); }
    void SetTextShareButtonDownState(bool down) override { ::SetTextShareButtonDownState(down); }
    void SetTextShareButtonIndicator(bool on) override { ::SetTextShareButtonIndicator(on); }
    void RefreshAIAssistantBlueDot(bool recompute) override { ::RefreshAIAssistantBlueDot(recompute); }
    void HideUAMAvatarContainerPanel() override { ::HideUAMAvatarContainerPanel(); }
    void InstallUAMAvatarView() override { ::InstallUAMAvatarView(); }
    void SetAppBarLearnVisibleCell(bool visible) override
    {
        // Before the bar is built, or after its views are released, there is no root view and the
        // call has no effect.
        const AppBarViewPtr view = GetAppBarRootView();
        if (!view)
            return;
        // The cell is set before the fit, so that the layout is placed with the new visibility.
        SetAppBarBoolCell(view, app_bar_cells::kLearnVisible, visible, 1);
        FitAppBarLayoutToContainer(1);
    }
};

/// Brings the whole bar in line with the application; it changes no document and makes no step of the history.
class AppBarUpdateDataModelCmd final : public Command {
public:
    using Command::Command;

private:
    // The target is the application, so the command needs no open document.
    void SetUpTarget() override
    {
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }

    // Runs the full update at the time the command is processed, and so reads the state of that
    // moment, not of the moment it was scheduled.
    void Do() override { ::UpdateAppBarDataModel(); }
};

// Starts and stops the observer that sits on the same boss: querying this object for IObserver
// reaches the AppBarUIObserver registered beside it below. If that registration were dropped, the
// query would give null and the bar would no longer follow the application.
class AppBarStartupShutdown final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        if (const InterfacePtr<IObserver> observer(this); observer)
            observer->AutoAttach();
    }

    void Shutdown() override
    {
        // The observer is detached first, so that no notice can start an update of a bar whose
        // views are going. Then the bar is switched off, and its views are released last.
        if (const InterfacePtr<IObserver> observer(this); observer)
            observer->AutoDetach();
        ::SetAppBarEnabled(false);
        ReleaseAppBarViews();
    }
};

} // namespace

namespace {

// Adds the interface to the existing utilities boss instead of defining a boss for it.
const AddIn kAppBarUtilsOnUtils{kUtilsBoss, {Implementation<AppBarUtils>()}};
// This ID ties the command to its callers: both places that schedule the update create it by
// kAppBarUpdateDataModelCmdBoss.
const BossClass kAppBarUpdateDataModelCmdClass{kAppBarUpdateDataModelCmdBoss,
                                               {Implementation<AppBarUpdateDataModelCmd>()}};
// The service and the observer must stay on one boss, since the service finds the observer by
// querying itself.
const BossClass kAppBarStartupBoss{IdFromName<ClassID>("AppBarStartupBoss"),
                                   {Implementation<AppBarStartupShutdown>(), Implementation<AppBarUIObserver>(),
                                    Provides<kLazyStartupShutdownService>()}};

} // namespace
