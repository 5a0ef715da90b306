// The damaged-document warning: which alert an error calls for, the dialog's controller and observer, and the
// operations of the document utilities that show it.
#include "plugin/feedback/document/DocumentCorruptionAlert.h"

#include "hostlib/base/ShellUtils.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"
#include "hostlib/dialogs/AlertIcon.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/windows/system/System.h"
#include "plugin/feedback/document/PrivateDocumentUIUtils.h"

namespace {

using Action = CorruptionAlertChoice::Action;
using Kind = DocumentErrorKind;
using namespace DocumentWarningDialog;

constexpr auto kDocCorruptionAlertDialogBoss = IdFromName<ClassID>("DocCorruptionAlertDialogBoss");
constexpr char kDisableRecoveryService[] = "DISABLE_RECOVERY_SERVICE_WORKFLOW";

// An empty key makes ShowDocumentCorruptionAlert fall back on the error's own text. The link needs
// a page as well as `showLink`: without a page the address stays empty and the dialog hides the
// link.
CorruptionAlertChoice Dialog(std::string key, bool showLink = false, std::string page = {}, bool share = false)
{
    return {.action = Action::kDialog,
            .messageKey = std::move(key),
            .showLink = showLink,
            .helpPage = std::move(page),
            .share = share};
}

// The message key stays empty, so the user reads the error's own text followed by the general
// advice on damaged documents. `share` adds the line about sending the file to support.
CorruptionAlertChoice Damaged(bool share)
{
    return {.action = Action::kDialog,
            .withDamagedAdvice = true,
            .showLink = true,
            .helpPage = "/go/ty_doc6",
            .share = share};
}

// Any kind but the temporary backup is taken for the user's backup, so callers must have made sure
// that the kind is one of the two.
CorruptionAlertChoice Verifier(Kind kind)
{
    return {.action = Action::kVerifier,
            .verification = kind == Kind::kTemporaryBackupFailed ? VerificationKind::kTemporaryBackup
                                                                 : VerificationKind::kUserBackup};
}

bool IsVerification(Kind kind)
{
    return kind == Kind::kTemporaryBackupFailed || kind == Kind::kUserBackupFailed;
}

// A full disk or a missing file is no damage, so both are told apart before recovery is
// considered, whatever the switch says. Every other kind goes to the recovery service, or to the
// damaged-document warning when that service is disabled.
CorruptionAlertChoice ForOpen(Kind kind, bool recoveryServiceDisabled)
{
    if (kind == Kind::kInsufficientDisk)
        return Dialog("kOpenDocFailedDueToInsufficientDisk");
    if (kind == Kind::kFileNotFound)
        return Dialog("kOpenDocFileNotFoundAlert");
    if (recoveryServiceDisabled)
        return Damaged(true);
    return {.action = Action::kRecoveryService};
}

// Each known cause has its own message, and a failed backup goes to the verifier instead of a
// dialog. Only a kind without a case here is presented as damage, and then without the line about
// sharing the file.
CorruptionAlertChoice ForSave(Kind kind)
{
    switch (kind) {
    case Kind::kInsufficientMemory:
        return Dialog("kSaveDocFailedDueToInsufficientMemory", true, "/go/ty_doc2");
    case Kind::kFileNotFound:
        return Dialog("kSaveDocFileNotFoundAlert");
    case Kind::kFileAlreadyOpen:
        return Dialog("kSaveFailedDueToFileAlreadyOpen", true, "/go/ty_doc4");
    case Kind::kReadOnly:
        return Dialog("kSaveFailedDueToFileReadOnly", true, "/go/ty_doc3");
    case Kind::kInsufficientDisk:
        return Dialog("kSaveDocFailedDueToInsufficientDisk", true, "/go/ty_doc2");
    case Kind::kTemporaryBackupFailed:
    case Kind::kUserBackupFailed:
        return Verifier(kind);
    default:
        return Damaged(false);
    }
}

/// The help site is a setting of the string table, so that a deployment can point elsewhere.
std::string HelpAddress(const std::string& page)
{
    // The page is appended as it is, so it must bring its own leading slash, as "/go/ty_doc2"
    // does.
    return page.empty() ? std::string() : ZqString("Tessary_Help_Site").Translated().GetUTF8String() + page;
}

ZqString WithName(const ZqString& text, const ZqString& name)
{
    // The replacement works in place, so it is done on a copy and the caller's text keeps its
    // placeholder.
    ZqString named = text;
    StringUtils::ReplaceStringParameters(&named, name);
    return named;
}

/// The error's own text: what the application says of its code, with the document's name.
ZqString ErrorText(ErrorCode code, const ZqString& name)
{
    // The code becomes part of the key: 3588 looks up "#DocumentError3588". A new code therefore
    // needs an entry of that form in the string table.
    return WithName(ZqString::Key("#DocumentError" + std::to_string(static_cast<int32_t>(code))), name);
}

/// Fills the warning's texts from the dialog's data.
class DocCorruptionAlertDC final : public CDialogController {
public:
    using CDialogController::CDialogController;

    // Reads what ShowDocumentWarningDialog stored in the dialog before opening it. The cancel flag
    // is reset here, so that a value of true afterwards can only come from UserCancelled.
    void InitializeDialogFields() override
    {
        const InterfacePtr<IBooleanValue> cancelled(this, kUserCancelledData);
        ASSERT_MSG(cancelled, "userCancelled");
        if (cancelled)
            cancelled->Set(false);
        SetTextControlData(kSecondary, Data(kSecondaryData));
        SetTextControlData(kShare, Data(kShareData));
        SetTextControlData(kMessage, Data(kMessageData));
    }

    // The flag carries the answer out of the dialog: ShowDocumentWarningDialog reads it after Open
    // and turns it into its result of 1.
    void UserCancelled() override
    {
        if (const InterfacePtr<IBooleanValue> cancelled{this, kUserCancelledData})
            cancelled->Set(true);
    }

private:
    // A missing data interface reads as an empty text, so its field is left blank.
    [[nodiscard]] ZqString Data(ZqIID iid) const
    {
        const InterfacePtr<IStringValue> text(this, iid);
        return text ? text->Get() : ZqString();
    }
};

/// The link opens the help page whose address the dialog keeps.
class DocCorruptionAlertObserver final : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void AutoAttach() override
    {
        CDialogObserver::AutoAttach();
        (void)AttachToWidget(kLink, IBooleanControlData::kIID);
    }
    void AutoDetach() override
    {
        // Undoes AutoAttach in reverse order, with the same widget and protocol, so that the
        // link's attachment does not outlast the base class's own.
        DetachFromWidget(kLink, IBooleanControlData::kIID);
        CDialogObserver::AutoDetach();
    }
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override
    {
        const InterfacePtr<IControlView> view(subject);
        // Only the link's own control data is handled here. Everything else must reach the base
        // class, or the dialog would lose the handling it inherits.
        if (protocol != IBooleanControlData::kIID || !view || view->GetWidgetID() != kLink) {
            CDialogObserver::Update(change, subject, protocol, changedBy);
            return;
        }
        // This is the string kept under the interface's default id, apart from the message,
        // secondary and share texts, which have ids of their own. An empty address opens nothing.
        const InterfacePtr<IStringValue> address(this);
        if (address && !address->Get().IsEmpty())
            ShellUtils::OpenInBrowser(address->Get().GetUTF8String());
    }
};

constexpr ImplementationOf<IDialogController> kDocCorruptionAlertDCImpl{137342};
REGISTER_IMPLEMENTATION(DocCorruptionAlertDC, kDocCorruptionAlertDCImpl);
constexpr ImplementationOf<IObserver> kDocCorruptionAlertObserverImpl{"DocCorruptionAlertObserver"};
REGISTER_IMPLEMENTATION(DocCorruptionAlertObserver, kDocCorruptionAlertObserverImpl);

// One string implementation serves three texts under separate ids. The controller and
// ShowDocumentWarningDialog meet only through these ids, so a text added to one of them needs an
// entry here and a counterpart in the other.
const BossClass kDocCorruptionAlertDialog{kDocCorruptionAlertDialogBoss,
                                          kDialogBoss,
                                          {kDocCorruptionAlertDCImpl, kDocCorruptionAlertObserverImpl,
                                           kStringValueImpl.As(kMessageData), kStringValueImpl.As(kSecondaryData),
                                           kStringValueImpl.As(kShareData), kBooleanValueImpl.As(kUserCancelledData)}};

/// The clock in sixtieths of a second, as the usage statistics count.
uint32_t Sixtieths(DWORD ticks)
{
    // The fraction is dropped: 1000 ticks give 59.99 and so 59.
    return static_cast<uint32_t>(static_cast<double>(ticks) / 16.6667);
}

/// Runs the host's two checks of the damaged document's make-up and reports how long each took, so that the statistics
/// show what the checks cost on the documents that need them.
void TimeValidations(IDocument& document)
{
    const Utils<IDocumentHandlerUtils> handler;
    if (!handler)
        return;
    // The results of both checks are ignored; only the time matters. The logger is asked
    // afterwards, so the checks run even when nothing is reported.
    const DWORD start = GetTickCount();
    (void)handler->ValidateDocument(document, IDocumentHandlerUtils::Validation::kObjects);
    const DWORD objectsDone = GetTickCount();
    (void)handler->ValidateDocument(document, IDocumentHandlerUtils::Validation::kText);
    const DWORD textDone = GetTickCount();
    const auto logger = FromSession<IUsageEventLogger>();
    if (!logger || !logger->IsEnabled())
        return;
    // One group with an entry for each check, sent as the event ends.
    QK_GroupEvent event;
    std::int32_t group = 0;
    if (!logger->NewDataGroup("Document Corruption", "DocCorruptionValidation", "DocCorruptionValidation", group,
                              event))
        return;
    // Each mark is rounded before the subtraction, so the two entries add up to the rounded whole.
    // Marks at 1000, 1050 and 1100 ticks become 59, 62 and 65, which reports 3 and 3.
    logger->AddToGroup(group, "TimeInUIDValidation", std::to_string(Sixtieths(objectsDone) - Sixtieths(start)), event);
    logger->AddToGroup(group, "TimeInTextValidation", std::to_string(Sixtieths(textDone) - Sixtieths(objectsDone)),
                       event);
}

} // namespace

// Kinds 1 to 4 are translated, with 2 and 4 sharing the warning icon. Any other number is taken
// for a resource id already and returned unchanged.
int32_t WarningDialogIconResource(int32_t iconKind)
{
    switch (iconKind) {
    case 1:
        return kErrorIconResource;
    case 2:
    case 4:
        return kWarningIconResource;
    case 3:
        return kInformationIconResource;
    default:
        return iconKind;
    }
}

// The code picks the group of alerts and the kind refines it; nothing is shown or changed here.
// With kFileNotFound, for example, 3588 leads to kOpenDocFileNotFoundAlert while 3590 leads to
// kSaveDocFileNotFoundAlert. The recovery switch matters only to the codes that go through
// ForOpen.
CorruptionAlertChoice ChooseCorruptionAlert(ErrorCode code, DocumentErrorKind kind, bool recoveryServiceDisabled)
{
    switch (static_cast<int32_t>(code)) {
    case 3585:
        // The kind counts here only when a backup failed its verification; otherwise the user gets
        // the error's own text.
        return IsVerification(kind) ? Verifier(kind) : Dialog({}, true);
    case 3587:
    case 3594:
    case 3595:
        return Dialog({}, true);
    case 1291:
        return Damaged(true);
    case 3588:
    case 3605:
        return ForOpen(kind, recoveryServiceDisabled);
    case 3589:
        return Dialog({});
    case 3590:
    case 3591:
    case 3596:
        return ForSave(kind);
    case 3607:
        return Dialog("kCannotConvertDueToClones");
    default:
        return {};
    }
}

// Answers -1 when no dialog was shown, 1 when the user cancelled and 0 otherwise. The widgets and
// the dialog's data are filled first, then the dialog is opened, and the cancel flag is read last.
int32_t PrivateDocumentUIUtils::ShowDocumentWarningDialog(const DocumentWarningRequest& request)
{
    // A dialog belongs to the main thread's loop: from any other thread the warning is not shown. With alerts
    // switched off (a script that runs unattended) nobody would answer it, so it is not shown either.
    if (!lumocore::threads::CurrentThreadIsMainThread() || !CAlert::GetShowAlerts())
        return -1;
    // A second warning is dropped, not queued: the caller gets -1 and the alert already on screen
    // stays.
    if (CAlert::GetIsAlertShown()) {
        ASSERT_FAIL("Showing alert while another alert is displayed. This is bad. We will auto-dismiss the alert.");
        return -1;
    }
    const auto dialogs = FromApplication<IDialogManager>();
    const auto dialog = dialogs ? dialogs->CreateNewDialog(kFrontisPluginID, kView) : nullptr;
    if (!dialog) {
        ASSERT_FAIL("PrivateDocumentUIUtils::ShowDocumentCorruptionAlert: Couldn't open "
                    "kWarningWithDontShowCancelDialogRsrcID dialog.");
        return -1;
    }
    const auto panel = dialog->GetDialogPanel();
    if (!panel) {
        ASSERT_FAIL("PrivateDocumentUIUtils::ShowDocumentCorruptionAlert: Missing dialog panel.");
        return -1;
    }
    const auto widget = [&panel](WidgetID id) { return panel->FindWidget(id, kSearchAllLevels); };
    // A widget that the panel lacks, or that holds no text, is passed over silently.
    const auto setText = [&widget](WidgetID id, const ZqString& text) {
        if (const InterfacePtr<ITextControlData> data{widget(id).get()})
            data->SetString(text);
    };

    ShowAlertIconResource(widget(kIcon).get(), WarningDialogIconResource(request.iconKind));
    // An empty title or button text in the request stands for the default, so callers fill in only
    // what differs.
    dialog->SetTitle(request.title.IsEmpty() ? ZqString("#TARN_ApplicationName") : request.title);
    setText(kOKButtonWidgetID, request.okText.IsEmpty() ? ZqString("$$$/Dialog/OK") : request.okText);
    if (const auto cancel = widget(kCancelButtonWidgetID)) {
        cancel->Show(request.showCancel);
        if (request.showCancel)
            setText(kCancelButtonWidgetID,
                    request.cancelText.IsEmpty() ? ZqString("$$$/Dialog/Cancel") : request.cancelText);
    }
    // The link names the page; the dialog keeps its address for the observer.
    if (const auto link = widget(kLink))
        link->Show(request.showLink && !request.link.empty());
    // Without a text of its own the request leaves the label that the panel already has, as the
    // damaged-document warning does.
    if (!request.linkText.IsEmpty())
        setText(kLink, request.linkText);
    // Stored as literal text because an address is not a key to translate.
    // DocCorruptionAlertObserver reads it back when the link is used.
    if (const InterfacePtr<IStringValue> address{dialog.get()})
        address->Set(ZqString::Literal(request.link));

    // Writes the strings that DocCorruptionAlertDC::Data reads, so the ids used below must match
    // those in InitializeDialogFields.
    const auto data = [&dialog](ZqIID iid, const ZqString& text) {
        if (const InterfacePtr<IStringValue> value{dialog.get(), iid})
            value->Set(text);
    };
    data(kMessageData, request.message);
    data(kSecondaryData, request.secondary);
    if (request.secondary.IsEmpty())
        if (const auto secondary = widget(kSecondary))
            secondary->Show(false);
    // The share text has a placeholder for the support address, which is filled in here; callers
    // pass the text unfilled.
    if (!request.share.IsEmpty())
        data(kShareData, WithName(request.share, ZqString("Tessary_Support_Email")));
    else if (const auto share = widget(kShare))
        share->Show(false);

    dialog->Open();
    const InterfacePtr<IBooleanValue> cancelled(dialog.get(), kUserCancelledData);
    // A dialog without the flag counts as not cancelled and answers 0.
    return cancelled && cancelled->Get() ? 1 : 0;
}

// Turns a document error into what the user sees. The choice leads to nothing, to the verification
// handler, to the recovery service or to the dialog. A recovery that fails joins the dialog route,
// while the other routes return early and so skip the timed checks and the closing call for
// exported documents.
void PrivateDocumentUIUtils::ShowDocumentCorruptionAlert(DocumentErrorContext& context)
{
    const ErrorCode code = context.code;
    // Neither success nor the user's own cancel is an error to warn about.
    if (code == kSuccess || code == kCancel)
        return;
    const ZqString name =
        context.documentName.IsEmpty() ? ZqString("unknown document").Translated() : context.documentName;
    // Until the server has delivered the feature map the switch is not consulted, and recovery
    // counts as enabled.
    const bool recoveryDisabled = TyFeatureManager::IsFeaturesMapInitializedFromServer()
                                  && TyFeatureManager::IsFeatureEnabled(kDisableRecoveryService);
    CorruptionAlertChoice choice = ChooseCorruptionAlert(code, context.kind, recoveryDisabled);

    switch (choice.action) {
    case Action::kNothing:
        return;
    case Action::kVerifier:
        HandleVerificationFailed(context.document, choice.verification, context.workflowId, context.analytics);
        return;
    case Action::kRecoveryService: {
        // The global error is cleared before the service starts and stays cleared if recovery
        // fails. The message below is unaffected, since it uses the code copied on entry.
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        const Utils<IDocumentRecoveryService> service;
        if (service && service->RecoverDocument(context.file, context.analytics, context.workflowId))
            return;
        // Nothing to recover from: the user hears what the file is, and where to get help.
        choice = Damaged(true);
        // The replaced choice has no message key and asks for the advice, so the code below builds
        // the same warning as if recovery had been disabled.
        break;
    }
    case Action::kDialog:
        break;
    }

    ZqString message =
        choice.messageKey.empty() ? ErrorText(code, name) : WithName(ZqString::Key(choice.messageKey), name);
    // Both parts are translated before they are joined, and the sum is made a literal, because the
    // joined sentence has no key in the string table.
    if (choice.withDamagedAdvice)
        message = ZqString::Literal(message.Translated().GetWideString() + u" "
                                    + ZqString("kDamagedDocMsg").Translated().GetWideString());
    // Some errors come without a document, and then there is nothing to check. The checks run
    // before the dialog opens, so a slow one delays the warning.
    if (context.document)
        TimeValidations(*context.document);
    (void)ShowDocumentWarningDialog(
        {.message = message,
         .share = choice.share ? ZqString("shareFileWithTy") : ZqString(),
         .showLink = choice.showLink,
         .link = HelpAddress(choice.helpPage),
         // A save that failed for want of room or of access is no damage: its help is
         // on saving.
         .linkText = choice.withDamagedAdvice ? ZqString() : ZqString("$$$/DocumentWarning/HelpSaving"),
         .iconKind = 2});
    // Reached whether or not the dialog could be shown, since its result is discarded above.
    ShowAlertForTYMLExported(context.document);
}
