/*
 * Keeps the touch workspace's document container and application bar in step with the documents,
 * and logs their use. News arrives by two paths: the observer hears changes broadcast by the
 * application and the session, and the responder gets the document signals that its provider
 * lists. Both end in the static functions of TyTouchFrontisController and share the helpers below.
 * Most of the work is done in touch mode only, but letting go of a closed window and logging
 * exports happen in either workspace.
 */
#include "plugin/touch/TouchWSDocEvents.h"

#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentOriginMarks.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/document/IDocumentSignalInfo.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/document/IPresentationList.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "plugin/feedback/document/api/DocumentCommandIds.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"
#include "plugin/touch/api/TouchIds.h"
#include "plugin/touch/api/TyTouchDocContainerView.h"
#include "plugin/touch/api/TyTouchFrontisController.h"

namespace {

constexpr ImplementationOf<IObserver> kTouchDocumentRecoveryObserverImpl{137290};
constexpr ImplementationOf<IResponder> kTouchWSDocResponderImpl{137297};
constexpr ImplementationOf<IQ7ServiceProvider> kTouchWSDocEventServiceProviderImpl{137298};

Utils<ITouchWSUtils> Touch()
{
    return Utils<ITouchWSUtils>();
}

// Without the touch utilities this answers false, so the handlers treat the application as being
// in the classic workspace.
bool InTouchMode()
{
    const auto touch = Touch();
    return touch && touch->IsAppInTouchWSMode();
}

void LogTouchEvent(const char* name, const char* value)
{
    if (const auto touch = Touch())
        touch->LogTouchEvent(name, value);
}

// Null without the utilities or an active window, so callers test the result before they show it.
IDocumentPresentation* ActivePresentation()
{
    const Utils<IDocumentUIUtils> documents;
    return documents ? documents->GetActiveDocumentPresentation() : nullptr;
}

// Needs a built touch workspace, as the container is used directly. Callers pass 0 for a window
// that opens or comes to the front, and 1 for the successor of a closing one.
void ShowInContainer(IDocumentPresentation* presentation, std::int32_t mode)
{
    TyTouchFrontisController::GetDocContainerView()->SetPresentation(presentation, mode);
}

void RefreshAppBar()
{
    TyTouchFrontisController::RebuildDocumentList();
    TyTouchFrontisController::UpdateSaveState();
}

} // namespace

REGISTER_IMPLEMENTATION(TouchDocumentRecoveryObserver, kTouchDocumentRecoveryObserverImpl);
REGISTER_IMPLEMENTATION(TouchWSDocResponder, kTouchWSDocResponderImpl);
REGISTER_IMPLEMENTATION(TouchWSDocEventServiceProvider, kTouchWSDocEventServiceProviderImpl);

// The session also carries the delete button's observer, which is an IObserver too; an IID of its
// own lets each be fetched and attached separately.
const AddIn kTouchDocumentObserverOnSession{kSessionBoss,
                                            {kTouchDocumentRecoveryObserverImpl.As(kTouchDocumentRecoveryObserverIID)}};
// The provider names the signals and the responder acts on them, so the two belong on one boss.
const BossClass kTouchWSDocEventResponder{IdFromName<ClassID>("TouchWSDocEventResponderBoss"),
                                          {kTouchWSDocEventServiceProviderImpl, kTouchWSDocResponderImpl}};

void TouchDocumentRecoveryObserver::AutoAttach()
{
    if (const auto application = FromApplication<IZqUnknown>(IZqUnknown::kIID)) {
        AttachTo(application.get(), kWindowListProtocol);
        AttachTo(application.get(), IOpenDocumentList::kIID);
    }
    // The front view zooms, scrolls or shows a change of its document: the touch window's title follows.
    AttachTo(GetExecutionContextSession(), IActiveContext::kContextViewProtocol);
}

// Mirrors AutoAttach subject by subject and protocol by protocol; an attachment added there needs
// its counterpart here.
void TouchDocumentRecoveryObserver::AutoDetach()
{
    if (const auto application = FromApplication<IZqUnknown>(IZqUnknown::kIID)) {
        DetachFrom(application.get(), kWindowListProtocol);
        DetachFrom(application.get(), IOpenDocumentList::kIID);
    }
    DetachFrom(GetExecutionContextSession(), IActiveContext::kContextViewProtocol);
}

void TouchDocumentRecoveryObserver::Update(ClassID change, ISubject*, ZqIID protocol, void* changedBy)
{
    // A window that closes is let go by the container that shows it, in either workspace, so that the container
    // never holds one that is gone.
    if (change == kPresentationClosedChange && protocol == kWindowListProtocol
        && TyTouchFrontisController::IsInitialized()) {
        TyTouchDocContainerView* container = TyTouchFrontisController::GetDocContainerView();
        // The pointer is only compared, never followed, so it may belong to a window that is
        // already gone. A null one is passed over, since it would match a container that shows
        // nothing.
        if (changedBy && container->GetPresentation() == static_cast<IDocumentPresentation*>(changedBy))
            container->SetPresentation(nullptr, TyTouchDocContainerView::kRemoveOnly);
    }
    // This test has to stay below the closing case, which applies in the classic workspace as
    // well.
    if (!InTouchMode())
        return;
    if (change == IActiveContext::kContextViewMoved && protocol == IActiveContext::kContextViewProtocol) {
        if (TyTouchFrontisController::IsInitialized())
            TyTouchFrontisController::GetDocContainerView()->RefreshTitle();
        return;
    }
    if (change == kPresentationOpenedChange && protocol == kWindowListProtocol) {
        // A window that opens while the touch workspace shows is shown in its container, unless it is there already.
        IDocumentPresentation* active = ActivePresentation();
        if (active && TyTouchFrontisController::GetDocContainerView()->GetPresentation() != active)
            ShowInContainer(active, 0);
        RefreshAppBar();
    } else if (change == kFrontDocumentChange && protocol == IOpenDocumentList::kIID) {
        // Only the bar is refreshed here; the container follows the front window through
        // kFrontPresentationSignal in the responder.
        RefreshAppBar();
    } else if (change == IOpenDocumentList::kOpenDocumentMessage && protocol == IOpenDocumentList::kIID) {
        LogTouchEvent("TWSOpenDoc", "TWSOpenDoc");
    }
}

void TouchWSDocEventServiceProvider::GetName(ZqString& name) const
{
    name = ZqString::Key("Touch WS Doc Event Responder Service");
}

std::vector<ServiceID> TouchWSDocEventServiceProvider::GetServiceIDs() const
{
    // GetServiceID answers kInvalidService, so this list is what names the signals. A new branch
    // in Respond needs its signal here too.
    return {kAfterCloseDocSignal,     kPresentationWillCloseSignal, kPresentationClosedSignal,
            kFrontPresentationSignal, kAfterNewDocSignal,           kAfterSaveDocSignal,
            kAfterSaveAsDocSignal,    kAfterExportSignal,           kExportFailedSignal};
}

void TouchWSDocResponder::Respond(ISignalSender& signal)
{
    const ServiceID service = signal.GetServiceID();
    // Exports come before the mode test because the log depends on where the document was made,
    // not on where it is exported: one made in touch still counts when exported from the classic
    // workspace.
    if (service == kAfterExportSignal || service == kExportFailedSignal) {
        LogExport(signal, service == kAfterExportSignal);
        return;
    }
    if (!InTouchMode())
        return;

    if (service == kAfterNewDocSignal) {
        MarkMadeInTouch(signal);
    } else if (service == kAfterSaveDocSignal || service == kAfterSaveAsDocSignal) {
        RefreshAppBar();
        LogTouchEvent("TWSCommand", "DocSave");
    } else if (service == kAfterCloseDocSignal) {
        TyTouchFrontisController::SyncFrontDocument();
        LogTouchEvent("TWSCommand", "DocClose");
    } else if (service == kPresentationWillCloseSignal) {
        // Handled before the window closes, while it can still be queried for its interface and
        // compared with the active one.
        ShowNextPresentation(signal);
    } else if (service == kFrontPresentationSignal) {
        // With no active window the container keeps what it shows, but the bar is still refreshed.
        if (IDocumentPresentation* active = ActivePresentation())
            ShowInContainer(active, 0);
        RefreshAppBar();
    }
}

void TouchWSDocResponder::MarkMadeInTouch(ISignalSender& signal)
{
    const InterfacePtr<IDocumentSignalInfo> data(&signal);
    if (!data) {
        ASSERT_FAIL("docSignalData");
        return;
    }
    // The mark is what LogExport reads later. A document without the marks interface is passed
    // over silently, and its exports are then not logged.
    if (const InterfacePtr<IDocumentOriginMarks> marks{data->GetDocument()})
        marks->SetMark(IDocumentOriginMarks::kMadeInTouchWorkspace);
}

void TouchWSDocResponder::LogExport(ISignalSender& signal, bool exported)
{
    const InterfacePtr<IExportSignalInfo> data(&signal);
    if (!data) {
        ASSERT_FAIL("exportProviderSignalData");
        return;
    }
    const InterfacePtr<IDocumentOriginMarks> marks(data->GetDocument());
    const auto log = FromSession<IUsageEventLogger>();
    if (!marks || !log || !log->IsEnabled())
        return;
    // The two marks are tested independently: a document with both yields two events, one with
    // neither yields none. The event name tells the origin and the last argument the outcome.
    if (marks->HasMark(IDocumentOriginMarks::kMadeInTouchWorkspace))
        log->LogEvent("Export", "TWSCreatedDocumentExported",
                      exported ? "TWSCreatedDocumentExported" : "TWSCreatedDocumentExportFailed");
    if (marks->HasMark(IDocumentOriginMarks::kMadeElsewhere))
        log->LogEvent("Export", "ExternalCreatedDocumentExported",
                      exported ? "ExternalCreatedDocumentExported" : "ExternalCreatedDocumentExportFailed");
}

void TouchWSDocResponder::ShowNextPresentation(ISignalSender& signal)
{
    // The signal carries the window as a plain object pointer, which is then queried for the
    // presentation interface. A missing value, a null pointer or an object of another kind all end
    // in the assertion below.
    const InterfacePtr<IPointerValue> data(&signal);
    IZqUnknown* object = data ? data->Get() : nullptr;
    const InterfacePtr<IDocumentPresentation> closing(object);
    if (!closing) {
        ASSERT_FAIL("Current presentation is NULL.");
        return;
    }
    // The window that goes was the one shown: the next layout window takes its place, or none does, so that the
    // container never holds a window that is gone. Once the touch workspace is taken down there is no container.
    if (!TyTouchFrontisController::IsInitialized())
        return;
    TyTouchDocContainerView* container = TyTouchFrontisController::GetDocContainerView();
    // A background window needs no successor: the container is emptied if it happens to show that
    // window, and otherwise left alone.
    if (closing.get() != ActivePresentation()) {
        if (container->GetPresentation() == closing.get())
            container->SetPresentation(nullptr, TyTouchDocContainerView::kRemoveOnly);
        return;
    }
    const Utils<IDocumentUIUtils> documents;
    IDocumentPresentation* next = documents ? documents->GetNextLayoutPresentation() : nullptr;
    // If A closes and B is next, B is shown whatever the container held. With no next window, null
    // is passed only if the container still shows A, so another window shown there stays.
    if (next || container->GetPresentation() == closing.get())
        ShowInContainer(next, 1);
}
