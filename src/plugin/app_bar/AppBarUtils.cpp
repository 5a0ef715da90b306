// The application bar's utilities, the command that brings the bar in line with the application, and the service
// that follows the open documents and takes the bar down before the interface goes.

#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/document/IPresentationList.h"
#include "hostlib/document/ViewModeChanges.h"
#include "hostlib/idle/CIdleTask.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/session/CServiceProvider.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IStartupShutdownService.h"
#include "platform/windows/Windows.h"
#include "plugin/app_bar/AppBarDataModel.h"
#include "plugin/app_bar/AppBarPresence.h"
#include "plugin/app_bar/AppBarSpinIcon.h"
#include "plugin/app_bar/AppBarViewContainer.h"
#include "plugin/app_bar/AppBarViews.h"
#include "plugin/app_bar/UITextCTAButton.h"
#include "plugin/app_bar/UITorvPlimView.h"
#include "plugin/app_bar/api/IAppBarUtils.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"

#include <cmath>

namespace {

constexpr auto kFrontWatchIID = IdFromName<ZqIID>("IAppBarFrontWatchTask");

class AppBarUtils final : public CZqUnknown<IAppBarUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void CreateAppBarViews() override
    {
        const Utils<Facade::IUserInterfacePreferencesFacade> preferences;
        const bool show = !preferences || preferences->GetShowAppBar();
        ::SetAppBarEnabled(show);
        (void)::CreateAppBarSearchView();
        (void)::CreateAppBarHomeView();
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
    void SetAppBarSpinIconActive(std::string frame) override { ::SetAppBarSpinIconActive(std::move(frame)); }

    void ScheduleAppBarUpdate() override
    {
        if (const auto command = CmdUtils::CreateCommand(kAppBarUpdateDataModelCmdBoss))
            (void)CmdUtils::ScheduleCommand(command.get());
    }

    bool CreateAppBarHostView() override { return ::CreateAppBarHostView() != nullptr; }
    bool CreateAppBarSearchView() override { return ::CreateAppBarSearchView() != nullptr; }
    bool CreateAppBarHomeView() override { return ::CreateAppBarHomeView() != nullptr; }
    void ReleaseAppBarViews() override { ::ReleaseAppBarViews(); }

    bool GetAppBarNodeGlobalRect(RECT& rect, const std::string& id) override
    {
        for (const auto& container : {GetAppBarHostContainer(), GetAppBarSearchContainer(), GetAppBarHomeContainer()}) {
            const HWND window = container ? container->GetPlatformWindow() : nullptr;
            const auto node = window ? FindAppBarNodeByID(container, id) : nullptr;
            if (!node)
                continue;
            const lumoui::RectF local = node->GetBoundsInRoot();
            const float scale = container->GetScale();
            POINT origin{};
            ClientToScreen(window, &origin);
            rect = {origin.x + static_cast<LONG>(std::lround(local.x * scale)),
                    origin.y + static_cast<LONG>(std::lround(local.y * scale)),
                    origin.x + static_cast<LONG>(std::lround(local.Right() * scale)),
                    origin.y + static_cast<LONG>(std::lround(local.Bottom() * scale))};
            return true;
        }
        return false;
    }
    void InvalidateAppBarShareButton() override { ::InvalidateAppBarShareButton(); }
    void SetTextShareButtonDownState(bool down) override { ::SetTextShareButtonDownState(down); }
    void SetTextShareButtonIndicator(bool on) override { ::SetTextShareButtonIndicator(on); }
    void RefreshAIAssistantBlueDot(bool recompute) override { ::RefreshAIAssistantBlueDot(recompute); }
    void HideUAMAvatarContainerPanel() override { ::HideUAMAvatarContainerPanel(); }
    void InstallUAMAvatarView() override { ::InstallUAMAvatarView(); }
};

/// Brings the whole bar in line with the application; it changes no document and makes no step of the history.
class AppBarUpdateDataModelCmd final : public Command {
public:
    using Command::Command;

private:
    void SetUpTarget() override
    {
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }

    void Do() override { ::UpdateAppBarDataModel(); }
};

/// A document or a document window opened or closed changes what the bar enables: it catches up once the change is
/// complete. A view option or screen mode changed from a menu or a shortcut shows on the bar's cells at once.
class AppBarDocumentObserver final : public CObserver {
public:
    using CObserver::CObserver;

    void AutoAttach() override
    {
        if (const auto documents = FromApplication<IOpenDocumentList>()) {
            AttachTo(documents.get(), IOpenDocumentList::kIID);
            AttachTo(documents.get(), kWindowListProtocol);
        }
        if (const auto application = FromApplication<IZqUnknown>())
            AttachTo(application.get(), kViewModeProtocol);
    }
    void AutoDetach() override
    {
        if (const auto documents = FromApplication<IOpenDocumentList>()) {
            DetachFrom(documents.get(), IOpenDocumentList::kIID);
            DetachFrom(documents.get(), kWindowListProtocol);
        }
        if (const auto application = FromApplication<IZqUnknown>())
            DetachFrom(application.get(), kViewModeProtocol);
    }
    void Update(ClassID change, ISubject*, ZqIID protocol, void*) override
    {
        if (protocol == kViewModeProtocol && change == kViewModeChangedMessage) {
            ::UpdateAppBarViewOptionCells();
            ::UpdateAppBarScreenModeCells();
            ::UpdateAppBarFullScreenCells();
            return;
        }
        if (protocol != IOpenDocumentList::kIID && protocol != kWindowListProtocol)
            return;
        if (const InterfacePtr<IIdleTask> catchUp(this); catchUp)
            catchUp->InstallTask(0);
        if (const InterfacePtr<IIdleTask> watch(this, kFrontWatchIID); watch)
            watch->InstallTask(0);
    }
};

/// Runs once, at the next idle time after a change: the document that was opened has its view by then, and the one
/// that was closed has left the list.
class AppBarCatchUpTask final : public CIdleTask {
public:
    using CIdleTask::CIdleTask;

    std::uint32_t RunTask(std::uint32_t, const IdleInterruption&) override
    {
        ::UpdateAppBarDataModel();
        return kEndOfTime;
    }
    [[nodiscard]] const char* TaskName() const override { return "AppBarCatchUp"; }
};

/// Keeps the bar in line with what is in front: another document brought to the front shows its zoom and its
/// collaborators, and a zoom with the wheel shows in the zoom field. The front view announces neither, so the task
/// looks four times a second while a document is open; it changes nothing while both stay as they were. With no
/// document it rests until one opens.
class AppBarFrontWatchTask final : public CIdleTask {
public:
    static constexpr std::uint32_t kInterval = 250;

    using CIdleTask::CIdleTask;

    std::uint32_t RunTask(std::uint32_t, const IdleInterruption&) override
    {
        const FrontState front = GetAppBarFrontState();
        const FrontState shown = GetAppBarShownFrontState();
        if (front.document != shown.document)
            ::UpdateAppBarDataModel();
        else if (front.zoom != shown.zoom)
            ::UpdateAppBarZoomCells();
        return HasOpenDocument() ? kInterval : kEndOfTime;
    }
    [[nodiscard]] const char* TaskName() const override { return "AppBarFrontWatch"; }
};

class AppBarStartupShutdown final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        if (const InterfacePtr<IObserver> observer(this); observer)
            observer->AutoAttach();
        if (const InterfacePtr<IIdleTask> watch(this, kFrontWatchIID); watch)
            watch->InstallTask(0);
    }

    void Shutdown() override
    {
        if (const InterfacePtr<IObserver> observer(this); observer)
            observer->AutoDetach();
        if (const InterfacePtr<IIdleTask> catchUp(this); catchUp)
            catchUp->UninstallTask();
        if (const InterfacePtr<IIdleTask> watch(this, kFrontWatchIID); watch)
            watch->UninstallTask();
        ::SetAppBarEnabled(false);
        ReleaseAppBarViews();
    }
};

} // namespace

namespace {

const AddIn kAppBarUtilsOnUtils{kUtilsBoss, {Implementation<AppBarUtils>()}};
const BossClass kAppBarUpdateDataModelCmdClass{kAppBarUpdateDataModelCmdBoss,
                                               {Implementation<AppBarUpdateDataModelCmd>()}};
const BossClass kAppBarStartupBoss{IdFromName<ClassID>("AppBarStartupBoss"),
                                   {Implementation<AppBarStartupShutdown>(), Implementation<AppBarDocumentObserver>(),
                                    Implementation<AppBarCatchUpTask>(),
                                    Implementation<AppBarFrontWatchTask>(kFrontWatchIID),
                                    Provides<kLazyStartupShutdownService>()}};

} // namespace
