/*
 * Handles a document whose backup failed verification, from the alert to the offer to save the
 * repaired copy. CheckSessionErrorForVerification turns a stored save or conversion error into an
 * alert. HandleVerificationFailed asks for consent, closes the document and schedules the recovery
 * command; OfferToSaveRecoveredDocument renames a recovered document and runs a save-as for it.
 * The outcome travels in three ways: recovery flags on the database, single log events, and an
 * analytics map that gathers the steps and is sent as one group. A guard object reports a handling
 * that ends early.
 */
#include "plugin/feedback/document/PrivateDocumentUIUtils.h"

#include "hostlib/actions/ActionManager.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/display/clock/Clock.h"
#include "platform/lumo/core/Assertions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace {

/// Set while a verification is handled, removed at its end whatever the outcome.
constexpr TessarySessionDataStoreKeyType kDocumentVerificationKey{51};
/// 1 only while a recovered document's save-as runs.
constexpr TessarySessionDataStoreKeyType kRecoveredSaveAsKey{52};
constexpr ActionID kSaveAsAction{261};
constexpr std::string_view kVerifierCategory = "Document_Verifier";
/// The group that carries what is known of one repair, under the verifier's category.
constexpr std::string_view kWorkflowSubcategory = "Workflow";
constexpr std::string_view kWorkflowSubtype = "Document_Verifier_Recovery";
/// Each step is kept by the statistics.
constexpr std::int32_t kKeptStep = 1;

// A raw tick count of the display clock; it has meaning only as a difference from another call.
int64_t Now()
{
    return display::Clock::now().time_since_epoch().count();
}

std::string Milliseconds(int64_t since)
{
    char text[32];
    // "%f" writes six decimals, so a difference of 1500 gives "1500.000000". Even the longest
    // 64-bit difference needs fewer than 32 characters.
    std::snprintf(text, sizeof text, "%f", static_cast<double>(Now() - since));
    return text;
}

// Null stands both for no logger and for one that is switched off, so callers need a single test.
InterfacePtr<IUsageEventLogger> EnabledLogger()
{
    auto logger = FromSession<IUsageEventLogger>();
    return logger && logger->IsEnabled() ? logger : nullptr;
}

ZqString WithName(const char* key, const ZqString& name)
{
    ZqString text(key);
    StringUtils::ReplaceStringParameters(&text, name);
    return text;
}

/// Through the application's rename command, so that the document's windows show the new name.
void Rename(IDocument& document, const ZqString& name)
{
    const auto command = CmdUtils::CreateCommand(kSetDocumentNameCmdBoss);
    const InterfacePtr<IStringValue> data{command.get()};
    // If the command cannot carry a name, the document is renamed directly, so it gets the new
    // name either way.
    if (!data) {
        document.SetName(name);
        return;
    }
    // The command finds its document through the item list, as a database and a UID, not through a
    // pointer.
    command->SetItemList(UIDList(UIDRef(GetDataBase(&document), GetUID(&document))));
    data->Set(name);
    (void)CmdUtils::ProcessCommand(command.get());
}

// Returns the number of the pressed button, counted from 1 in the order given: 1 for first, 2 for
// second. Swapping the captions in a call therefore swaps the meaning of its answer.
int32_t Ask(const ZqString& message, const char* first, const char* second)
{
    return CAlert::ModalAlert({.message = message, .buttons = {ZqString(first), ZqString(second)}}).button;
}

/// The offer to save a recovered document is over: one recovered from the copy that an earlier run left, rather than
/// repaired after a failed check of its backups, is marked as such.
void MarkRecovered(IDocument& document, bool verifierWorkflow)
{
    if (!verifierWorkflow)
        (void)SetData<IRecoveredDocumentFlag>(&document, std::int16_t{1});
}

/// Whatever ends the handling of a failed verification: unless the recovery was scheduled, the failing step, its
/// status and the record go to the document and the usage statistics. It keeps the document's database alive, so
/// that the record reaches it even when the document was closed before the step that failed.
class FailureRecordGuard {
public:
    // The id and the analytics are held by reference, so both must outlive the guard; the
    // analytics are still written to in the destructor.
    FailureRecordGuard(PrivateDocumentUIUtils& utils, VerificationKind kind, const std::string& workflowId,
                       VerifierAnalytics& analytics)
        : utils_(utils)
        , kind_(kind)
        , workflowId_(workflowId)
        , analytics_(analytics)
    {
    }
    ~FailureRecordGuard()
    {
        // The document's part of the record needs Watch to have been called. A failure before that
        // goes to the statistics only.
        if (failed_ && recovery_) {
            recovery_->RecordRecoveryFlags();
            recovery_->SetRecoveryInProgress(false);
        }
        // Removed on success as well as on failure; the key covers this handling, not the recovery
        // that was scheduled.
        TessarySessionDataManager::GetInstance().Remove(kDocumentVerificationKey);
        if (failed_ && EnabledLogger()) {
            // If closing was refused, the map ends with CloseActiveDocument "No", OverallStatus
            // "Failed" in place of "Initiated", and FailureStep "CloseActiveDocument". The entries
            // must be made before the map is sent.
            utils_.LogVerifierStep(kind_, step_, status_, workflowId_, analytics_);
            analytics_["OverallStatus"] = "Failed";
            analytics_["FailureStep"] = step_;
            utils_.SendVerifierWorkflowEvent(analytics_);
        }
    }
    // A copy would report the same failure a second time and take the session key away early.
    FailureRecordGuard(const FailureRecordGuard&) = delete;
    FailureRecordGuard& operator=(const FailureRecordGuard&) = delete;

    void Watch(IDocument& document, InterfacePtr<IDataBasePrivate> recovery)
    {
        // shared_from_this needs a database that is already owned by a shared_ptr.
        if (IDataBase* dataBase = GetDataBase(&document))
            dataBase_ = dataBase->shared_from_this();
        recovery_ = std::move(recovery);
    }
    // Only notes the step; the report is made in the destructor. A second call replaces the first.
    void Fail(std::string step, std::string status)
    {
        step_ = std::move(step);
        status_ = std::move(status);
    }
    // Does nothing before Watch has supplied the interface.
    void Flag(uint32_t flags)
    {
        if (recovery_)
            recovery_->AddRecoveryFlags(flags);
    }
    void Succeed() { failed_ = false; }

private:
    PrivateDocumentUIUtils& utils_;
    VerificationKind kind_;
    const std::string& workflowId_;
    VerifierAnalytics& analytics_;
    std::string step_;
    std::string status_;
    // Failure is the starting assumption, so a return added later is reported as a failed handling
    // unless it calls Succeed first.
    bool failed_ = true;
    // The database outlives the interface that reaches into it: members go in reverse order.
    std::shared_ptr<IDataBase> dataBase_;
    InterfacePtr<IDataBasePrivate> recovery_;
};

/// The name a recovered document takes: its recovered name, or the numbered one like it that its file was given
/// because a file of the recovered name was there already ("Plan_recovered 2.tysd").
ZqString RecoveredName(const IDataBase& dataBase, const ZqString& recovered)
{
    const std::filesystem::path wanted(recovered.GetUTF8String());
    const std::filesystem::path own = dataBase.GetSysFile().GetPath().filename();
    const std::string stem = own.stem().string();
    const std::string prefix = wanted.stem().string() + " ";
    // For "Plan_recovered.tysd" the prefix is "Plan_recovered " with its space. The file
    // "Plan_recovered 2.tysd" leaves "2", all digits, and keeps its own name. "Plan_recovered
    // copy.tysd" leaves letters, so the recovered name is used.
    const bool numbered = own.extension() == wanted.extension() && stem.size() > prefix.size()
                          && stem.starts_with(prefix)
                          && std::all_of(stem.begin() + std::ptrdiff_t(prefix.size()), stem.end(),
                                         [](unsigned char c) { return std::isdigit(c) != 0; });
    return numbered ? ZqString::Literal(own.string()) : recovered;
}

/// When the file was last written; none where there is no file.
std::optional<std::filesystem::file_time_type> WrittenAt(const TyFile& file)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file.GetPath(), error);
    // Two missing files compare as equal, which lets the caller treat "no file before and none
    // after" as nothing written.
    return error ? std::nullopt : std::optional(time);
}

std::string MissingBackups(const IDataBasePrivate::BackupFiles& backups)
{
    // A backup without a name was never promised, so it does not count as missing; only a named
    // file that is absent does.
    const auto missing = [](const TyFile& file) { return !file.IsEmpty() && !file.Exists(); };
    const bool temporary = missing(backups.temporary);
    const bool user = missing(backups.user);
    if (temporary && user)
        return "Both_DoesNotExist";
    if (temporary)
        return "TempBackup_DoesNotExist";
    return user ? "UserBackup_DoesNotExist" : "";
}

} // namespace

// "Plan.TYSD" becomes "Plan_recovered.tysd": the mark goes before the last dot, and only the
// extension is put in lower case. "Plan", ".plan" and "Plan." have no usable extension and get the
// mark at their end.
ZqString PrivateDocumentUIUtils::MakeRecoveredDocumentName(const ZqString& name)
{
    std::string text = name.GetUTF8String();
    const auto dot = text.rfind('.');
    // A leading dot names a hidden file, not an extension.
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
        return ZqString::Literal(text + "_recovered");
    std::string extension = text.substr(dot + 1);
    // The parameter is an unsigned char because tolower is undefined for negative values, which
    // bytes outside ASCII can be where char is signed.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ZqString::Literal(text.substr(0, dot) + "_recovered." + extension);
}

bool PrivateDocumentUIUtils::IsCorruptionAlertError(int32_t error)
{
    // The codes have gaps, for instance at 3586 and 3592, so a test for a range would accept
    // errors that are not in the list.
    constexpr std::array<int32_t, 10> kCorruptionErrors{3585, 3587, 3588, 3589, 3590, 3591, 3594, 3595, 3605, 3607};
    return std::ranges::find(kCorruptionErrors, error) != kCorruptionErrors.end();
}

// Returns true only when it has shown the alert. Both must fit: the global error has to be a
// failed save, save-as or conversion, and the stored context has to speak of a failed backup.
bool PrivateDocumentUIUtils::CheckSessionErrorForVerification()
{
    using namespace DocumentErrors;
    const ErrorCode code = ErrorUtils::ZqGetGlobalErrorCode();
    if (code != kSaveFailed && code != kSaveAsFailed && code != kConversionFailed)
        return false;
    const auto info = FromSession<IDocumentErrorInfo>();
    const DocumentErrorContext* known = info ? info->GetErrorInfo() : nullptr;
    if (!known
        || (known->kind != DocumentErrorKind::kTemporaryBackupFailed
            && known->kind != DocumentErrorKind::kUserBackupFailed))
        return false;
    // Copied because known points into what info holds, and ClearErrorInfo is called before the
    // alert uses the context.
    DocumentErrorContext context = *known;
    context.code = code;
    // Cleared before the alert, so that the same failure is not still on record while the alert is
    // up.
    info->ClearErrorInfo();
    ShowDocumentCorruptionAlert(context);
    return true;
}

// Runs one step after another, and the first that fails ends the handling. Each step logs "Before"
// ahead of the work and its result afterwards, so the log shows where a run stopped. The repair
// itself happens later, in the scheduled command.
void PrivateDocumentUIUtils::HandleVerificationFailed(IDocument* document, VerificationKind kind,
                                                      const std::string& workflowId, VerifierAnalytics& analytics)
{
    // Created before anything can return, so that each exit below removes the session key and gets
    // its failure reported.
    FailureRecordGuard guard(*this, kind, workflowId, analytics);
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    const bool logging = EnabledLogger();

    if (!document) {
        ASSERT_FAIL("PrivateDocumentUIUtils::HandleVerificationFailed: ActiveDocumentPresentation not found");
        guard.Fail("ActiveDocumentPresentationExist", "No");
        return;
    }
    InterfacePtr<IDataBasePrivate> recovery(document);
    IDataBase* dataBase = GetDataBase(document);
    if (!recovery || !dataBase) {
        ASSERT_FAIL("PrivateDocumentUIUtils::HandleVerificationFailed: failed to get IDataBasePrivate");
        guard.Fail("dbPrivateFailed", "Yes");
        return;
    }
    // From here on a failure is also recorded with the document, and the database stays alive
    // through the closing below.
    guard.Watch(*document, recovery);

    const int64_t start = Now();
    if (logging) {
        LogVerifierStep(kind, "OverallStatus", "Initiated", workflowId, analytics);
        SendVerifierWorkflowEvent(analytics);
    }
    // The file and the name are taken now because the recovery command needs them after the
    // document is closed. A document that has no file gives its own name.
    const TyFile file = dataBase->GetSysFile();
    const ZqString name = file.IsEmpty() ? document->GetName() : file.GetFileName();

    LogVerifierEvent(kind, "GetBackupFilesForRestoration", "Before", workflowId);
    const IDataBasePrivate::BackupFiles backups = recovery->GetBackupFilesForRestoration(kind);
    // One named backup is enough to go on; only when both are unnamed is there nothing to restore
    // from.
    if (backups.temporary.IsEmpty() && backups.user.IsEmpty()) {
        ASSERT_FAIL("PrivateDocumentUIUtils::HandleVerificationFailed: temp back up file and user backup file are "
                    "empty.");
        guard.Fail("GetBackupFilesForRestoration", "No");
        guard.Flag(RecoveryFlags::kNoBackupNamed);
        return;
    }
    guard.Flag(RecoveryFlags::kBackupsFound);
    LogVerifierStep(kind, "GetBackupFilesForRestoration", "Yes", workflowId, analytics);

    const bool temporary = kind == VerificationKind::kTemporaryBackup;
    LogVerifierEvent(kind, "UserConsentForDocRecovery", "Before", workflowId);
    // Button 2 refuses the repair in both cases, but it reads "Cancel" for a temporary backup and
    // "kSaveAnyway" for a user backup.
    if (Ask(WithName(temporary ? "kTempVerificationFailed" : "kUserVerificationFailed", name), "kRepair",
            temporary ? "Cancel" : "kSaveAnyway")
        == 2) {
        // Declining is a valid answer, so no error is left behind for the caller.
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        guard.Fail("UserConsentForDocRecovery", "No");
        guard.Flag(RecoveryFlags::kRepairDeclined);
        return;
    }
    guard.Flag(RecoveryFlags::kRepairAgreed);
    LogVerifierStep(kind, "UserConsentForDocRecovery", "Yes", workflowId, analytics);
    // Counted from start, so it includes the search for the backups as well as the user's thinking
    // time.
    analytics["UserTimeTakenToOptForDocRecoveryInMilliSeconds"] = Milliseconds(start);

    // Set before the checks that can still fail; the guard takes it back on failure. On success it
    // stays set, since the recovery is then still to come.
    recovery->SetRecoveryInProgress(true);
    // One named backup that has vanished stops the repair, even if the other exists. The test
    // comes before the closing, so the user's document is still open in that case.
    if (const std::string missing = MissingBackups(backups); !missing.empty()) {
        guard.Fail("GetBackupFilesForRestoration", missing);
        (void)CAlert::InformationAlert(ZqString("kFileInaccessibleError"));
        return;
    }

    LogVerifierEvent(kind, "CloseActiveDocument", "Before", workflowId);
    const Utils<IDocumentHandlerUtils> handler;
    // Past this point the document must not be touched. What follows uses the copies made above
    // and the database that the guard keeps alive.
    if (!handler || !handler->CloseDocument(*document)) {
        guard.Fail("CloseActiveDocument", "No");
        guard.Flag(RecoveryFlags::kCloseFailed);
        return;
    }
    guard.Flag(RecoveryFlags::kClosed);
    LogVerifierStep(kind, "CloseActiveDocument", "Yes", workflowId, analytics);

    const auto command = CmdUtils::CreateCommand(kVerifierRecoveryCmdBoss);
    // The command runs after this method has returned, so all it needs is handed over here,
    // including the start time and the workflow id.
    if (const InterfacePtr<IVerifierRecoveryCmdData> data{command.get()})
        data->Set({.temporaryBackup = backups.temporary,
                   .userBackup = backups.user,
                   .name = name,
                   .document = file,
                   .kind = kind,
                   .analytics = analytics,
                   .startTime = start,
                   .workflowId = workflowId});
    LogVerifierEvent(kind, "ScheduleVerifierBasedRecoveryCmd", "Before", workflowId);
    // Success means only that the command was queued, not that the repair worked.
    if (!command || CmdUtils::ScheduleCommand(command.get()) != kSuccess) {
        ASSERT_FAIL("PrivateDocumentUIUtils::HandleVerificationFailed: the recovery command was not scheduled");
        guard.Fail("ScheduleVerifierBasedRecoveryCmd", "No");
        guard.Flag(RecoveryFlags::kScheduleFailed);
        return;
    }
    LogVerifierStep(kind, "ScheduleVerifierBasedRecoveryCmd", "Yes", workflowId, analytics);
    guard.Flag(RecoveryFlags::kScheduled);
    // Comes last, so that a failure anywhere above is still reported.
    guard.Succeed();
}

// Serves two kinds of recovery. With verifierWorkflow the steps, flags and times are recorded;
// without it the document is marked through MarkRecovered instead. The renaming, the question and
// the save-as are the same for both.
void PrivateDocumentUIUtils::OfferToSaveRecoveredDocument(IDocument& document, const ZqString& formerName,
                                                          const std::string& workflowId, bool verifierWorkflow,
                                                          VerificationKind kind, VerifierAnalytics& analytics)
{
    const InterfacePtr<IDataBasePrivate> recovery(&document);
    IDataBase* dataBase = GetDataBase(&document);
    if (!recovery || !dataBase)
        return;
    const int64_t start = Now();
    // Keeps the flags out of recoveries that did not start from a failed verification, so the
    // calls below need no test of their own.
    const auto flag = [&](uint32_t flags) {
        if (verifierWorkflow)
            recovery->AddRecoveryFlags(flags);
    };

    // Renamed before the question, so the document has its recovered name even if the user
    // declines to save. The message still uses the former name, which the user knows.
    Rename(document, RecoveredName(*dataBase, MakeRecoveredDocumentName(formerName)));
    const ZqString message = WithName("kDocumentRecovered", formerName);
    if (verifierWorkflow)
        LogVerifierEvent(kind, "UserSuggestedToSave", "Before", workflowId);
    // Only button 1 starts the save-as; any other answer counts as declining.
    if (Ask(message, "Save As", "Cancel") != 1) {
        if (verifierWorkflow)
            LogVerifierStep(kind, "UserSuggestedToSave", "No", workflowId, analytics);
        flag(RecoveryFlags::kSaveDeclined);
        MarkRecovered(document, verifierWorkflow);
        return;
    }
    if (verifierWorkflow) {
        LogVerifierStep(kind, "UserSuggestedToSave", "Yes", workflowId, analytics);
        LogVerifierEvent(kind, "UserSavingRecoveredDoc", "Before", workflowId);
    }
    flag(RecoveryFlags::kSaveChosen);

    // The application is not put into a state of its own around this save-as: none of its state operations means
    // "a recovered document is being saved" (its mode 0 would put it to sleep, and its state word would lose the
    // flags that others keep there). The session's key says so while the save-as runs.
    auto& session = TessarySessionDataManager::GetInstance();
    session.Insert(kRecoveredSaveAsKey, std::int16_t{1});
    // An error left from before would otherwise be read below as the result of the save-as.
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    // A copy, not a reference, because the save-as may change the database's file and the two are
    // compared afterwards.
    const TyFile before = dataBase->GetSysFile();
    const auto writtenBefore = WrittenAt(before);
    ApplicationMenus* menus = ApplicationMenus::Current();
    ASSERT_MSG(menus, "iActionMgr");
    const ErrorCode performed = menus ? menus->actions.PerformAction(kSaveAsAction) : kFailure;
    // The action can report success while the command behind it leaves an error in the global
    // code, so both are consulted, the action's own first.
    const ErrorCode error = performed != kSuccess ? performed : ErrorUtils::ZqGetGlobalErrorCode();
    session.Remove(kRecoveredSaveAsKey);

    // A save-as that went through leaves the document in a file written just now, with nothing left to save. The
    // name it proposes is the recovered file's own, so the file may well be the one the document came from.
    const TyFile& after = dataBase->GetSysFile();
    // A changed path proves a new file. With the same path the write time decides: 10:00 before
    // and 10:05 after means written, 10:00 both times means not.
    const bool written = after.GetPath() != before.GetPath() || WrittenAt(after) != writtenBefore;
    const bool saved = error == kSuccess && written && !document.IsModified();
    std::string status = "Yes";
    if (saved) {
        flag(RecoveryFlags::kSaved);
    } else if (error == kCancel || error == kSuccess) {
        // A save-as that reports success but wrote nothing, or left changes unsaved, is counted as
        // cancelled and not as an error.
        status = "No";
        flag(RecoveryFlags::kSaveCancelled);
    } else {
        status = "Error: " + std::to_string(static_cast<int32_t>(error));
        flag(RecoveryFlags::kSaveFailed);
    }
    // A cancelled save-as is no failure for the caller. Any other error stays in the global code.
    if (error == kCancel)
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    if (verifierWorkflow) {
        LogVerifierStep(kind, "UserSavingRecoveredDoc", status, workflowId, analytics);
        // Counted from the start of the offer, so the time spent on the question is included.
        analytics["UserTimeTakenToSaveRecoveredDocInMilliSeconds"] = Milliseconds(start);
        recovery->RecordRecoveryFlags();
    }
    MarkRecovered(document, verifierWorkflow);
}

void PrivateDocumentUIUtils::LogVerifierEvent(VerificationKind kind, std::string_view event, std::string_view value,
                                              const std::string& workflowId)
{
    const auto logger = EnabledLogger();
    if (!logger)
        return;
    // The suffix tells which backup failed: "Before" is logged as "Before_TempFile" or
    // "Before_UserFile".
    const std::string suffix = kind == VerificationKind::kTemporaryBackup ? "_TempFile" : "_UserFile";
    logger->LogWorkflowEvent(kVerifierCategory, event, std::string(value) + suffix, workflowId, kKeptStep);
}

void PrivateDocumentUIUtils::LogVerifierStep(VerificationKind kind, std::string_view event, std::string_view value,
                                             const std::string& workflowId, VerifierAnalytics& analytics)
{
    LogVerifierEvent(kind, event, value, workflowId);
    // The map is filled even when logging is off, and without the suffix. A later value for the
    // same event replaces the earlier one: "Yes" for GetBackupFilesForRestoration gives way to
    // "Both_DoesNotExist" if the files turn out to be gone.
    analytics[std::string(event)] = value;
}

void PrivateDocumentUIUtils::SendVerifierWorkflowEvent(const VerifierAnalytics& analytics)
{
    const auto logger = EnabledLogger();
    if (!logger)
        return;
    // One group with every entry, in key order, sent as the event ends.
    QK_GroupEvent event;
    std::int32_t group = 0;
    // The group number is filled in by this call and is needed for each entry below. If no group
    // can be made, none of the analytics are added.
    if (!logger->NewDataGroup(kVerifierCategory, kWorkflowSubcategory, kWorkflowSubtype, group, event))
        return;
    for (const auto& [key, value] : analytics)
        logger->AddToGroup(group, key, value, event);
}

constexpr ImplementationOf<IPrivateDocumentUIUtils> kPrivateDocumentUIUtilsImpl{137353};
REGISTER_IMPLEMENTATION(PrivateDocumentUIUtils, kPrivateDocumentUIUtilsImpl);
// Attaches the implementation to the utilities boss, where the Utils template looks for its
// interfaces.
const AddIn kUtilsPrivateDocumentUI{kUtilsBoss, {kPrivateDocumentUIUtilsImpl}};
