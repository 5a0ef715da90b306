#include "plugin/panels/observer/PaletteMgrObserver.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/ITouchWSController.h"
#include "hostlib/session/application/ITouchWSSwitcher.h"
#include "hostlib/widgets/panels/ITarnHostedDocumentIconUtils.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"
#include "plugin/panels/api/IPrivatePanelMgr.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/shell/frame/api/FrameIds.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"

#include <algorithm>
#include <array>

REGISTER_IMPLEMENTATION(PaletteMgrObserver, kPaletteMgrObserverImpl);

// The panel manager attaches its boss's observer while it runs.
const AddIn kPaletteMgrObserverOnPanelMgr{kPanelMgrBoss, {kPaletteMgrObserverImpl}};

namespace {

/// The application's own change, which also consumes a refit that had to wait.
constexpr ClassID kApplicationChange{257};

/// The changes after which the palettes take other room: the frame placed, restored or on other monitors, and the
/// session workspace's layout changes.
constexpr std::array<ClassID, 7> kClientAreaChanges{
    ClassID{91256},       ClassID{91257}, kDisplayChangedChange, kFramePlacedChange,
    kFrameRestoredChange, ClassID{91179}, kApplicationChange,
};

constexpr ZqIID kPreferencesProtocol = IUserInterfacePreferences::kIID;

bool refitPending = false;

bool IsClientAreaChange(ClassID change)
{
    return std::ranges::find(kClientAreaChanges, change) != kClientAreaChanges.end();
}

bool IsApplicationReady()
{
    ISession* session = GetExecutionContextSession();
    const auto application = session ? session->QueryApplication() : nullptr;
    return application && application->GetState() == ApplicationState::kRunning;
}

bool LargeTabsWanted()
{
    const auto preferences = FromWorkspace<IUserInterfacePreferences>();
    return preferences && preferences->GetPanelTabHeight();
}

} // namespace

void PaletteMgrObserver::AutoAttach()
{
    CObserver::AutoAttach();
    if (const auto workspace = FromWorkspace<IZqUnknown>(IZqUnknown::kIID))
        AttachTo(workspace.get(), kWorkspaceModeProtocol);
}

void PaletteMgrObserver::AutoDetach()
{
    if (const auto workspace = FromWorkspace<IZqUnknown>(IZqUnknown::kIID))
        DetachFrom(workspace.get(), kWorkspaceModeProtocol);
    CObserver::AutoDetach();
}

PaletteMgrObserver::Reaction PaletteMgrObserver::ReactionTo(ClassID change, ZqIID protocol, bool applicationReady,
                                                            bool& pending)
{
    Reaction reaction;
    if (change == kDisplayChangedChange && !applicationReady) {
        pending = true;
        return reaction;
    }
    if (change == kApplicationChange && pending) {
        pending = false;
        reaction.refitClientArea = true;
        reaction.clientAreaChange = kDisplayChangedChange;
        return reaction;
    }
    if (change == IUserInterfacePreferences::kAppearanceChange && protocol == kPreferencesProtocol) {
        reaction.refreshIcons = true;
        return reaction;
    }
    if (change == IUserInterfacePreferences::kPanelTabHeightChange) {
        reaction.applyTabHeights = protocol == kPreferencesProtocol;
        return reaction;
    }
    if (IsClientAreaChange(change)) {
        reaction.refitClientArea = true;
        reaction.clientAreaChange = change;
    }
    return reaction;
}

void PaletteMgrObserver::Update(ClassID change, ISubject*, ZqIID protocol, void* changedBy)
{
    Perform(ReactionTo(change, protocol, IsApplicationReady(), refitPending));
    if (change == ITouchWSSwitcher::kModeChange && protocol == kWorkspaceModeProtocol && changedBy)
        MoveFrontDocument(*static_cast<const std::int32_t*>(changedBy));
}

void PaletteMgrObserver::MoveFrontDocument(std::int32_t mode)
{
    // The document in front goes into the touch workspace's document container, as its layout window; leaving the
    // touch workspace hands the one shown there back to its tab.
    IDocumentPresentation* front = nullptr;
    if (mode == ITouchWSSwitcher::kWorkspaceModeTouch)
        if (const Utils<IDocumentUIUtils> documents; documents)
            front = documents->GetLayoutPresentationOf(documents->GetActiveDocumentPresentation());
    if (const Utils<ITouchWSController> touch; touch)
        touch->ShowPresentation(front, 0);
}

void PaletteMgrObserver::Perform(const Reaction& reaction)
{
    // The docks and floating palettes are laid out around the frame's client area, so laying the workspace out is
    // what fits that area to them again.
    if (reaction.refitClientArea)
        TARN_CHECKRESULT(TarnWorkspacePerformLayout());
    if (reaction.refreshIcons) {
        if (const auto panels = FromSingleton<IPrivatePanelMgr>(kPanelMgrBoss))
            panels->HandleBrightnessChange();
        if (const Utils<ITarnHostedDocumentIconUtils> documents; documents)
            documents->UpdateAllDocumentIcons();
    }
    if (reaction.applyTabHeights) {
        UpdateTarnTabHeights(LargeTabsWanted());
        TARN_CHECKRESULT(TarnWorkspaceInvalidateUI());
        TARN_CHECKRESULT(TarnWorkspacePerformLayout());
    }
}
