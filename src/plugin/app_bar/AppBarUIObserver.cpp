/*
 * Attaches to the session, the application, the workspace and the view in front, and turns what
 * they tell into updates of the bar. Regular notices arrive in Update and lazy ones in LazyUpdate;
 * both choose the work by protocol. AutoAttach and AutoDetach mirror each other, so a protocol
 * added to one needs its counterpart in the other, with the same attachment kind. The front view
 * is the one subject that changes in between: SwitchFrontView moves the attachment whenever the
 * active context reports another view.
 */
#include "plugin/app_bar/AppBarUIObserver.h"

#include "hostlib/commands/CmdUtils.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/document/IPresentationList.h"
#include "hostlib/document/ViewModeChanges.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/graphics/IViewScale.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/app_bar/AppBarDataModel.h"
#include "plugin/app_bar/api/IAppBarUtils.h"

#include <algorithm>
#include <vector>

namespace {

// AutoAttach and AutoDetach both walk this list, so a protocol added here is attached and detached
// in step. It still needs a branch in Update, which ignores protocols it does not know.
// IOpenDocumentList is left out because AutoAttach tests for that attachment first.
constexpr std::array kApplicationProtocols{
    kWindowListProtocol, kViewModeProtocol, AppBarUIObserver::kPublishVisibilityProtocol,
    AppBarUIObserver::kPublishStateProtocol, AppBarUIObserver::kPublishRefreshProtocol};

/// The subjects that the observer attaches to; each may be missing, and is then skipped.
IZqUnknown* SessionSubject()
{
    return GetExecutionContextSession();
}

InterfacePtr<IZqUnknown> ApplicationSubject()
{
    return FromApplication<IZqUnknown>();
}

InterfacePtr<IZqUnknown> PreferenceSubject()
{
    return FromWorkspace<IZqUnknown>();
}

/// The view in front, when it is a layout view: the active context names no other.
InterfacePtr<IZqUnknown> QueryFrontView()
{
    const auto context = FromSession<IActiveContext>();
    // Without an active context the result is a null pointer, which callers take to mean that no
    // view is in front.
    return InterfacePtr<IZqUnknown>(context ? context->GetContextView() : nullptr);
}

bool IsAttachedTo(const IZqUnknown* object, const IObserver* observer, ZqIID protocol, Attachment type)
{
    const InterfacePtr<ISubject> subject(object);
    return subject && subject->IsAttached(observer, protocol, type);
}

// Queues the command instead of updating at once; when the command cannot be created, nothing is
// queued.
void ScheduleDataModelUpdate()
{
    if (const auto command = CmdUtils::CreateCommand(kAppBarUpdateDataModelCmdBoss))
        (void)CmdUtils::ScheduleCommand(command.get());
}

/// Whether the zoom of the view, or the spread that it shows, is among the changes.
bool ScaleChanged(const LazyNotificationData* data)
{
    // Data of another kind, or null, fails the cast and counts as no change of scale.
    const auto* list = dynamic_cast<const ListLazyNotificationData<ClassID>*>(data);
    if (!list)
        return false;
    std::vector<ClassID> changed;
    // Only the third list is asked for; the other two outputs are passed as null.
    list->BreakoutChanges(nullptr, nullptr, &changed);
    return std::ranges::any_of(changed, [](ClassID item) {
        return item == IViewScale::kScaleChanged || item == IViewScale::kShownSpreadChanged;
    });
}

} // namespace

void AppBarUIObserver::AutoAttach()
{
    if (attached_)
        ASSERT_FAIL("Why is this observer already attached?");
    AttachTo(SessionSubject(), IActiveContext::kIID);
    // frontView_ is set before AttachToFrontView, which reads it. With no view in front there is
    // nothing to attach to, and the bar is brought up to date directly.
    frontView_ = QueryFrontView();
    if (frontView_)
        AttachToFrontView();
    else
        UpdateAppBarDataModel();

    const auto application = ApplicationSubject();
    for (const ZqIID protocol : kApplicationProtocols)
        AttachTo(application.get(), protocol);
    // An attachment that already exists is left alone. When it is made here, the publish button is
    // also set for the present, since the notice tells only of later changes: with no document
    // open the button starts disabled.
    if (!IsAttachedTo(application.get(), this, IOpenDocumentList::kIID, Attachment::kRegular)) {
        AttachTo(application.get(), IOpenDocumentList::kIID);
        SetPublishButtonPanelDisabled(!HasOpenDocument());
    }
    const auto preferences = PreferenceSubject();
    for (const ZqIID protocol : kPreferenceProtocols)
        AttachTo(preferences.get(), protocol, Attachment::kLazy);
    attached_ = true;
}

void AppBarUIObserver::AutoDetach()
{
    // A second call, or one without an AutoAttach before it, does nothing.
    if (!attached_)
        return;
    DetachFrom(SessionSubject(), IActiveContext::kIID);
    // Detaching needs the pointer, so frontView_ is cleared only afterwards.
    DetachFromFrontView();
    frontView_ = nullptr;
    const auto application = ApplicationSubject();
    for (const ZqIID protocol : kApplicationProtocols)
        DetachFrom(application.get(), protocol);
    DetachFrom(application.get(), IOpenDocumentList::kIID);
    const auto preferences = PreferenceSubject();
    for (const ZqIID protocol : kPreferenceProtocols)
        DetachFrom(preferences.get(), protocol, Attachment::kLazy);
    attached_ = false;
}

void AppBarUIObserver::AttachToFrontView()
{
    // Documents here keep no view preferences of their own: the session's are the front view's.
    AttachTo(frontView_.get(), IViewScale::kIID, Attachment::kLazy);
}

void AppBarUIObserver::DetachFromFrontView()
{
    if (frontView_)
        DetachFrom(frontView_.get(), IViewScale::kIID, Attachment::kLazy);
}

void AppBarUIObserver::SwitchFrontView()
{
    InterfacePtr<IZqUnknown> front = QueryFrontView();
    // The context may report a change that leaves the same view in front; then neither the
    // attachment nor the bar is touched.
    if (front.get() == frontView_.get())
        return;
    // The old view is detached while frontView_ still names it. Assigning the new view first would
    // leave the observer attached to the old one.
    DetachFromFrontView();
    frontView_ = std::move(front);
    if (frontView_)
        AttachToFrontView();
    // The bar catches up once the host has finished with the view, as a document that opens has its spread by then.
    ScheduleDataModelUpdate();
}

// Each branch returns once its protocol is recognised, even when the particular change calls for
// no work.
void AppBarUIObserver::Update(ClassID change, ISubject*, ZqIID protocol, void* changedBy)
{
    if (protocol == IActiveContext::kIID) {
        if (change == IActiveContext::kContextViewChanged)
            SwitchFrontView();
        return;
    }
    if (protocol == kWindowListProtocol) {
        // A notice with a null changedBy is passed over; only the others refresh the layout cells.
        if (changedBy)
            UpdateAppBarNUpLayoutCells();
        return;
    }
    if (protocol == kViewModeProtocol) {
        // The application's own message for a display option, screen mode or full screen changed from a menu, a
        // shortcut or the bar.
        if (change == kViewModeChangedMessage) {
            UpdateAppBarViewOptionCells();
            UpdateAppBarScreenModeCells();
            UpdateAppBarFullScreenCells();
        }
        return;
    }
    if (protocol == kPublishStateProtocol || protocol == kPublishRefreshProtocol
        || protocol == IOpenDocumentList::kIID) {
        UpdatePublishDocumentState();
        return;
    }
    if (protocol == kPublishVisibilityProtocol)
        UpdatePublishDocumentVisible();
}

// Full screen is refreshed with the zoom, as both cells follow a change of scale or of the shown
// spread.
void AppBarUIObserver::LazyUpdate(ISubject*, ZqIID protocol, const LazyNotificationData* data)
{
    if (protocol == IViewScale::kIID) {
        if (ScaleChanged(data)) {
            UpdateAppBarZoomCells();
            UpdateAppBarFullScreenCells();
        }
        return;
    }
    if (protocol == kScreenModePrefs) {
        UpdateAppBarScreenModeCells();
        return;
    }
    if (protocol == kGpuPrefs) {
        UpdateAppBarGpuIconStateCell();
        return;
    }
    // Screen mode and GPU preferences have returned above, so this covers the other ten of the
    // twelve protocols in the list. Any protocol outside the list is ignored.
    if (std::ranges::find(kPreferenceProtocols, protocol) != kPreferenceProtocols.end())
        UpdateAppBarViewOptionCells();
}
