/*
 * Brings several sources of change to one refresh of the toggle. The session reports a new context
 * view and the application a loss of the keys, both through Update; the held view and the
 * workspace report preview changes through LazyUpdate. UpdatePreviewButton takes nothing from the
 * messages and reads the current state afresh. HoldView alone changes the held view, so the
 * pointer and the attachment to that view move together.
 */
#include "plugin/touch/TouchPreviewModeObserver.h"

#include "hostlib/document/IPreviewMode.h"
#include "hostlib/events/IEventHandler.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/IToolChangeHooks.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "hostlib/window/IKeyFocusArbiter.h"

REGISTER_IMPLEMENTATION(TouchPreviewModeObserver, kTouchPreviewModeObserverImpl);
// The toggle is a check box with this observer added, so the observer reaches the check box's
// interfaces through itself.
const BossClass kTouchPreviewToggleBossClass{
    kTouchPreviewToggleBoss, kCheckBoxWidgetBoss, {kTouchPreviewModeObserverImpl}};

namespace {

IZqUnknown* ContextView()
{
    const auto context = FromSession<IActiveContext>();
    return context ? context->GetContextView() : nullptr;
}

} // namespace

// A flag is set only once its subject was found and attached to, so a repeated call attaches
// nothing twice and tries again for a subject that was missing.
void TouchPreviewModeObserver::AutoAttach()
{
    if (const auto session = FromSession<ISubject>(); session && !fAttachedToContext) {
        session->AttachObserver(this, IActiveContext::kIID);
        fAttachedToContext = true;
    }
    // The session tells of later changes only, so a layout view already in front is taken up here.
    if (IZqUnknown* view = ContextView(); view && InterfacePtr<ILayoutViewData>(view)) {
        HoldView(view);
        UpdatePreviewButton();
    }
    if (const auto workspace = FromWorkspace<ISubject>(); workspace && !fAttachedToWorkspace) {
        workspace->AttachObserver(this, IPreviewMode::kIID, Attachment::kLazy);
        fAttachedToWorkspace = true;
    }
    // The application tells here when it takes the keys from its windows.
    if (const auto application = FromApplication<ISubject>(); application && !fAttachedToApplication) {
        application->AttachObserver(this, IHostApplication::kIID);
        fAttachedToApplication = true;
    }
}

void TouchPreviewModeObserver::AutoDetach()
{
    if (const auto session = FromSession<ISubject>(); session && fAttachedToContext)
        session->DetachObserver(this, IActiveContext::kIID);
    // Cleared even when the session is gone, so that the next AutoAttach starts afresh.
    fAttachedToContext = false;
    HoldView(nullptr);
    if (const auto workspace = FromWorkspace<ISubject>(); workspace && fAttachedToWorkspace)
        workspace->DetachObserver(this, IPreviewMode::kIID, Attachment::kLazy);
    fAttachedToWorkspace = false;
    if (const auto application = FromApplication<ISubject>(); application && fAttachedToApplication)
        application->DetachObserver(this, IHostApplication::kIID);
    fAttachedToApplication = false;
}

void TouchPreviewModeObserver::HoldView(IZqUnknown* view)
{
    // The detach needs the old pointer, so it comes before the new one is stored. Given the same
    // view again, this detaches and reattaches, leaving one attachment.
    if (fLayoutView)
        DetachFrom(fLayoutView.get(), IPreviewMode::kIID, Attachment::kLazy);
    fLayoutView = view ? InterfacePtr<IZqUnknown>::Retain(view) : InterfacePtr<IZqUnknown>{};
    if (fLayoutView)
        AttachTo(fLayoutView.get(), IPreviewMode::kIID, Attachment::kLazy);
}

void TouchPreviewModeObserver::Update(ClassID change, ISubject*, ZqIID protocol, void*)
{
    if (protocol == IHostApplication::kIID && change == kKeyFocusSuspendedChange) {
        if (const InterfacePtr<IEventHandler> handler(this); handler)
            handler->SetKeyFocus(false);
        return;
    }
    if (protocol != IActiveContext::kIID || change != IActiveContext::kContextViewChanged)
        return;
    const auto context = FromSession<IActiveContext>();
    if (context) {
        IZqUnknown* view = context->GetContextView();
        // Compared with the held layout view, not with the last context view: going from no view
        // to one that is no layout view passes this test, holds nothing and refreshes from the
        // preference.
        if (view == fLayoutView.get())
            return;
        HoldView(InterfacePtr<ILayoutViewData>(view) ? view : nullptr);
        UpdatePreviewButton();
    } else if (fLayoutView) {
        HoldView(nullptr);
        UpdatePreviewButton();
    }
}

void TouchPreviewModeObserver::LazyUpdate(ISubject*, ZqIID protocol, const LazyNotificationData*)
{
    // The view and the workspace send the same protocol; while a view is held, a change of the
    // preference does not decide the state.
    if (protocol == IPreviewMode::kIID)
        UpdatePreviewButton();
}

void TouchPreviewModeObserver::UpdatePreviewButton()
{
    bool preview = false;
    if (fLayoutView) {
        // Synchronised first, so that the mode read below is the one this leaves.
        if (const Utils<FrontDocumentUtils> layout; layout)
            layout->SyncPreviewMode(fLayoutView.get());
        const InterfacePtr<IPreviewMode> mode(fLayoutView.get());
        // A held view without a preview mode counts as not in preview; the preference is not asked
        // instead.
        preview = mode && mode->IsPreview();
    } else if (const auto preference = FromWorkspace<IPreviewMode>()) {
        preview = preference->IsPreview();
    }
    const InterfacePtr<ITriStateControlData> state(this);
    if (!state)
        return;
    // The bar's observer hears no press from this.
    if (preview)
        state->Select(true, false);
    else
        state->Deselect(true, false);
}
