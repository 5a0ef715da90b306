/*
 * Drives the handling of a document whose backup failed to verify, or that is reported corrupt,
 * with fakes in place of the user, the document and the usage log. The fixture builds a document
 * in a database of its own and points the global `seen` at its `Seen`. The registered fakes take
 * their orders from that struct and write into it what they were told, and the tests compare it
 * with the expected alerts, steps, groups and flags. A test therefore sets its answers, backups
 * and switches before it calls the utilities.
 */
#include "hostlib/base/CookiesManager.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/document/IPrivateDocumentUIUtils.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/streams/StreamUtil.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/display/clock/Clock.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

namespace {

// The fixture stores 1 under this key, so that reading 0 after `HandleVerificationFailed` shows a
// change made by the handling and not an entry that was never there.
constexpr TessarySessionDataStoreKeyType kDocumentVerificationKey{51};

/// What the fakes of a test saw; the logger and the closing utility, which every test of the program has, do
/// nothing outside these tests.
struct Seen {
    std::vector<std::string> alerts;
    std::vector<std::string> events;
    /// The steps of workflows: category, event, value, workflow and flags, joined by "|".
    std::vector<std::string> steps;
    /// The groups of keyed texts, as each was sent.
    std::vector<TelemetryRecord> groups;
    /// The record of each `RecordRecoveryFlags`, with whether the document's database was still there.
    std::vector<std::pair<uint32_t, bool>> records;
    bool closeSucceeds = true;
    // What `IsEnabled` answers. `LogWorkflowEvent` doesn't look at it, so empty `steps` with this
    // off show that the caller asked before logging.
    bool logging = true;
    IDataBasePrivate::BackupFiles backups;
    /// The database that the document list would hold, dropped as the document closes.
    std::shared_ptr<IDataBase> openDataBase;
    bool closed = false;
    /// What each check of the document's make-up takes, objects then text, and the checks asked for.
    std::chrono::milliseconds objectsCheck{0};
    std::chrono::milliseconds textCheck{0};
    std::vector<IDocumentHandlerUtils::Validation> validations;
};
// The `Seen` of the running fixture, null between tests. The fakes are created from their
// registration and can't be handed a fixture, so they find it through this pointer.
Seen* seen = nullptr;

class TestDocument final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] ZqString GetName() const override { return name_; }
    void SetName(const ZqString& name) override { name_ = name; }
    [[nodiscard]] bool IsModified() const override { return false; }

private:
    ZqString name_ = ZqString::Literal("Plan.tysd");
};

// Sits on the same boss object as `TestDocument`, so a query from the document's pointer reaches
// it. The flags belong to the object and only gain bits: two handlings of one document add up,
// while a new root object starts at 0.
class TestRecoveryState final : public CZqUnknown<IDataBasePrivate> {
public:
    using CZqUnknown::CZqUnknown;
    // Ignores the kind asked for, so both kinds get the same files and a difference between them
    // comes from the handling. Needs a living fixture, as `seen` isn't checked.
    [[nodiscard]] BackupFiles GetBackupFilesForRestoration(VerificationKind) const override { return seen->backups; }
    [[nodiscard]] std::string GetDocumentIdentifier() const override { return "doc-1"; }
    void AddRecoveryFlags(uint32_t flags) override { flags_ |= flags; }
    [[nodiscard]] uint32_t GetRecoveryFlags() const override { return flags_; }
    void SetRecoveryInProgress(bool inProgress) override { inProgress_ = inProgress; }
    [[nodiscard]] bool IsRecoveryInProgress() const override { return inProgress_; }
    void RecordRecoveryFlags() override
    {
        // The record goes into the document's database, which must still be there.
        seen->records.emplace_back(flags_, DBUtils::IsOpen(GetDataBase(this)));
    }

private:
    uint32_t flags_ = 0;
    bool inProgress_ = false;
};

// Added to the utilities boss for the whole program, so closing and checking must cope with a null
// `seen`: `CloseDocument` then reports failure and `ValidateDocument` success, both without
// recording anything.
class ClosingUtils final : public CZqUnknown<IDocumentHandlerUtils> {
public:
    using CZqUnknown::CZqUnknown;
    bool CloseDocument(IDocument&) override
    {
        if (!seen || !seen->closeSucceeds)
            return false;
        seen->closed = true;
        // Gives up the reference that the document list would hold. The database lives on only if
        // something else shares it, so a caller that needs it after the close must take its own
        // reference beforehand.
        seen->openDataBase.reset();
        return true;
    }
    bool ValidateDocument(IDocument&, Validation validation) override
    {
        if (!seen)
            return true;
        seen->validations.push_back(validation);
        // Moves the clock on by the configured duration instead of working that long, so a caller
        // that reads the clock before and after a check measures just that span.
        display::Clock::Advance(validation == Validation::kObjects ? seen->objectsCheck : seen->textCheck);
        return true;
    }
    bool CloseAllDocuments(bool, bool) override { return false; }
};

// Keeps single events, workflow steps and keyed groups in separate lists, so a test can show that
// one form was used and another wasn't. `IsEnabled` answers false without a fixture; the recording
// methods rely on callers asking it first, since they use `seen` unchecked.
class RecordingLogger final : public CZqUnknown<IUsageEventLogger> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] bool IsEnabled() const override { return seen && seen->logging; }
    void LogEvent(std::string_view category, std::string_view name, std::string_view value) override
    {
        seen->events.push_back(std::string(category) + "|" + std::string(name) + "|" + std::string(value));
    }
    void LogWorkflowEvent(std::string_view category, std::string_view event, std::string_view value,
                          std::string_view workflow, std::int32_t flags) override
    {
        seen->steps.push_back(std::string(category) + "|" + std::string(event) + "|" + std::string(value) + "|"
                              + std::string(workflow) + "|" + std::to_string(flags));
    }
    bool NewDataGroup(std::string_view category, std::string_view subcategory, std::string_view subtype,
                      std::int32_t& group, QK_GroupEvent& event) override
    {
        // The callback gets the record when the group is sent, not when it is opened, and looks up
        // `seen` at that moment, so the fixture must still be alive then.
        return CorvaneQTLTyWrapper::Ty_UTNewDataGroup(
            category, subcategory, subtype, group, event,
            [](const TelemetryRecord& sent) { seen->groups.push_back(sent); });
    }
    bool AddToGroup(std::int32_t group, std::string_view key, std::string_view value, QK_GroupEvent& event) override
    {
        return CorvaneQTLTyWrapper::Ty_UTAddToGroup(group, key, value, event);
    }
};

/// What the application left known of its last document failure.
class TestErrorInfo final : public CZqUnknown<IDocumentErrorInfo> {
public:
    using CZqUnknown::CZqUnknown;
    void SetErrorInfo(DocumentErrorContext context) override { info = std::move(context); }
    // Points into the optional, so the result holds until the next `SetErrorInfo` or
    // `ClearErrorInfo`. Null means that no failure is known.
    [[nodiscard]] const DocumentErrorContext* GetErrorInfo() const override { return info ? &*info : nullptr; }
    void ClearErrorInfo() override { info.reset(); }
    std::optional<DocumentErrorContext> info;
};
const AddIn kTestErrorInfo{kSessionBoss, {Implementation<TestErrorInfo>()}};

constexpr auto kTestDocumentBoss = IdFromName<ClassID>("RecoveryTestDocumentBoss");
// One object answers for the document, its recovery state and the recovered mark. Tests make it
// the root of a database and move between its interfaces from the document's pointer.
const BossClass kTestDocument{kTestDocumentBoss,
                              {Implementation<TestDocument>(), Implementation<TestRecoveryState>(),
                               Implementation<DataHolder<IRecoveredDocumentFlag>>()}};
const AddIn kTestUtils{kUtilsBoss, {Implementation<ClosingUtils>()}};
const AddIn kTestLogger{kSessionBoss, {Implementation<RecordingLogger>()}};

/// A document whose temporary backup failed to verify, and a user who answers each question with `answers`.
class DocumentRecoveryTest : public testing::Test {
protected:
    DocumentRecoveryTest()
    {
        // Comes first, since the fakes behind the document created below may turn to it.
        seen = &seen_;
        seen_.openDataBase = DBUtils::CreateDataBase({"TEST"});
        seen_.openDataBase->SetRootUID(seen_.openDataBase->NewUID(kTestDocumentBoss));
        document_ = InterfacePtr<IDocument>(UIDRef(seen_.openDataBase.get(), seen_.openDataBase->GetRootUID()));
        // Names no temporary backup and writes a user backup to disk. One of the two is enough for
        // `kBackupsFound`, even when the temporary backup is the one that failed, so by default a
        // test gets through to the question.
        seen_.backups = {.temporary = {}, .user = Backup("Plan.tysd")};
        // Answers alerts without showing them. Text and buttons are flattened to "question [first]
        // [second]", and the answer, counted from 1, is taken from the front of `answers_`. With
        // none left it is 1, so a test that queues nothing agrees to each question, while `{2}`
        // picks the second button once and the first one after that.
        previous_ = CAlert::SetDialogPresenter([this](const CAlert::Request& request) {
            std::string alert = request.message.Translated().GetUTF8String();
            for (const ZqString& button : request.buttons)
                alert += " [" + button.Translated().GetUTF8String() + "]";
            seen_.alerts.push_back(alert);
            kinds_.push_back(CAlert::KindOf(request));
            const int32_t answer = answers_.empty() ? 1 : answers_.front();
            if (!answers_.empty())
                answers_.erase(answers_.begin());
            return CAlert::Answer{.button = answer};
        });
        TessarySessionDataManager::GetInstance().Insert(kDocumentVerificationKey, std::int16_t{1});
    }
    ~DocumentRecoveryTest() override
    {
        // The presenter captures `this`, so the previous one is put back before the fixture goes.
        // The document is released while `seen` still points at live data, as the fakes behind it
        // may use it.
        CAlert::SetDialogPresenter(previous_);
        document_ = nullptr;
        seen = nullptr;
    }

    // Writes a real file, because the handling looks for the backups on disk and gives up the
    // repair when a named one isn't there.
    TyFile Backup(const char* name)
    {
        const TyFile file(folder_.Path() / name);
        EXPECT_EQ(StreamUtil::WriteFile(file, "backup"), kSuccess);
        return file;
    }

    void Handle(VerificationKind kind)
    {
        utils_->HandleVerificationFailed(document_.get(), kind, "workflow-7", analytics_);
    }

    // Gives 0 when nothing was recorded. Otherwise the bits include those that earlier calls set
    // on the same document.
    [[nodiscard]] uint32_t LastRecord() const { return seen_.records.empty() ? 0 : seen_.records.back().first; }

    [[nodiscard]] bool Logged(const std::string& step) const
    {
        return std::ranges::find(seen_.steps, step) != seen_.steps.end();
    }

    // Members are built in this order and torn down in reverse: the context outlasts the others,
    // `folder_` is there before the constructor writes a backup into it, and `seen_` outlives
    // `document_`.
    ExecutionContext context_;
    TempFolder folder_;
    Seen seen_;
    InterfacePtr<IDocument> document_;
    Utils<IPrivateDocumentUIUtils> utils_;
    VerifierAnalytics analytics_;
    std::vector<int32_t> answers_;
    std::vector<CAlert::Kind> kinds_;
    CAlert::DialogPresenter previous_;
};

TEST_F(DocumentRecoveryTest, EachKindOfBackupAsksWithItsOwnAnswers)
{
    struct Case {
        VerificationKind kind;
        const char* question;
        const char* second;
    };
    // Both turns use one document and so add to the same flags. As both decline at the same point,
    // the last record still has just the two bits expected after the loop.
    for (const auto& [kind, question, second] :
         {Case{VerificationKind::kTemporaryBackup, "kTempVerificationFailed", "Cancel"},
          Case{VerificationKind::kUserBackup, "kUserVerificationFailed", "kSaveAnyway"}}) {
        seen_.alerts.clear();
        answers_ = {2};
        Handle(kind);
        ASSERT_EQ(seen_.alerts.size(), 1u);
        // Puts the document's name in place of the two characters "^1" of the translated text. If
        // a translation lacked them, `find` would give `npos` and `replace` would throw
        // `std::out_of_range` rather than let a wrong text be compared.
        EXPECT_EQ(seen_.alerts[0], ZqString(question).Translated().GetUTF8String().replace(
                                       ZqString(question).Translated().GetUTF8String().find("^1"), 2, "Plan.tysd")
                                       + " [" + ZqString("kRepair").Translated().GetUTF8String() + "] ["
                                       + ZqString(second).Translated().GetUTF8String() + "]");
    }
    EXPECT_FALSE(seen_.closed) << "declining closes nothing";
    EXPECT_EQ(LastRecord(), RecoveryFlags::kBackupsFound | RecoveryFlags::kRepairDeclined);
    EXPECT_EQ(analytics_["FailureStep"], "UserConsentForDocRecovery");
    EXPECT_EQ(analytics_["OverallStatus"], "Failed");
    // 0 is also the fallback for a key without an entry, so this accepts a handling that removes
    // the value as well as one that resets it.
    EXPECT_EQ(GetSessionShortValue(kDocumentVerificationKey, 0), 0) << "the handling has ended";
}

TEST_F(DocumentRecoveryTest, OnlyAFailedSaveOrConversionWhoseBackupFailedToVerifyIsExplainedFromTheSession)
{
    const auto info = FromSession<IDocumentErrorInfo>();
    ASSERT_TRUE(info);
    struct Case {
        ErrorCode code;
        DocumentErrorKind kind;
        bool explained;
    };
    // Code and kind must both fit. `kSaveFailed` with a failed temporary backup is explained; the
    // same code with `kReadOnly` isn't, nor is the same kind with `kOpenFailed` or `kSuccess`.
    for (const auto& [code, kind, explained] :
         {Case{DocumentErrors::kSaveFailed, DocumentErrorKind::kTemporaryBackupFailed, true},
          Case{DocumentErrors::kSaveAsFailed, DocumentErrorKind::kUserBackupFailed, true},
          Case{DocumentErrors::kSaveFailed, DocumentErrorKind::kReadOnly, false},
          Case{DocumentErrors::kOpenFailed, DocumentErrorKind::kTemporaryBackupFailed, false},
          Case{kSuccess, DocumentErrorKind::kTemporaryBackupFailed, false}}) {
        SCOPED_TRACE(testing::Message() << code << " " << static_cast<int32_t>(kind));
        seen_.alerts.clear();
        answers_ = {2};
        info->SetErrorInfo({.kind = kind, .document = document_.get(), .workflowId = "SaveDocument"});
        ErrorUtils::ZqSetGlobalErrorCode(code);
        EXPECT_EQ(utils_->CheckSessionErrorForVerification(), explained);
        EXPECT_EQ(seen_.alerts.size(), explained ? 1u : 0u) << "the repair is offered";
        // The information must be gone exactly when the failure was explained. Otherwise it stays,
        // together with the error code, so the failure is still open to other handling.
        EXPECT_EQ(info->GetErrorInfo() == nullptr, explained) << "what was explained is forgotten";
        EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), explained ? kSuccess : code);
    }
    // The last case wasn't explained and left its information behind. Clearing it gives a fitting
    // error code with nothing known beside it.
    info->ClearErrorInfo();
    ErrorUtils::ZqSetGlobalErrorCode(DocumentErrors::kSaveFailed);
    EXPECT_FALSE(utils_->CheckSessionErrorForVerification()) << "nothing known";
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
}

TEST_F(DocumentRecoveryTest, AFailedSchedulingAfterTheCloseStillReachesTheClosedDocumentsDatabase)
{
    // No recovery command in this program: scheduling fails once the damaged document has closed.
    const ExpectedAssertions expected{"the recovery command was not scheduled"};
    // No answer is queued, so the user agrees, the close succeeds and the database held by `seen_`
    // is let go. The handling must keep its own reference until it has recorded the outcome, or
    // the second half of the record would be false.
    Handle(VerificationKind::kTemporaryBackup);
    EXPECT_TRUE(seen_.closed);
    EXPECT_EQ(seen_.openDataBase, nullptr);
    ASSERT_EQ(seen_.records.size(), 1u);
    EXPECT_TRUE(seen_.records[0].second) << "the record reached a database that had gone";
    EXPECT_EQ(seen_.records[0].first, RecoveryFlags::kBackupsFound | RecoveryFlags::kRepairAgreed
                                          | RecoveryFlags::kClosed | RecoveryFlags::kScheduleFailed);
    EXPECT_EQ(analytics_["FailureStep"], "ScheduleVerifierBasedRecoveryCmd");
    EXPECT_EQ(analytics_["CloseActiveDocument"], "Yes");
    EXPECT_TRUE(analytics_.contains("UserTimeTakenToOptForDocRecoveryInMilliSeconds"));
    EXPECT_TRUE(Logged("Document_Verifier|CloseActiveDocument|Yes_TempFile|workflow-7|1"));
    ASSERT_FALSE(seen_.groups.empty());
    EXPECT_EQ(*seen_.groups.back().Find("OverallStatus"), "Failed");
}

TEST_F(DocumentRecoveryTest, AMissingBackupIsReportedAndTheDocumentStaysOpen)
{
    // The temporary backup is named but not written, while the user backup exists. One absent file
    // stops the repair, even though the check that failed was that of the other one.
    seen_.backups = {.temporary = TyFile(folder_.Path() / "gone.recovery"), .user = Backup("Plan.tysd")};
    Handle(VerificationKind::kUserBackup);
    EXPECT_FALSE(seen_.closed);
    ASSERT_EQ(seen_.alerts.size(), 2u);
    EXPECT_EQ(seen_.alerts[1], ZqString("kFileInaccessibleError").Translated().GetUTF8String());
    EXPECT_EQ(kinds_[1], CAlert::Kind::kInformation);
    EXPECT_EQ(analytics_["GetBackupFilesForRestoration"], "TempBackup_DoesNotExist");
    // Neither `kClosed` nor `kCloseFailed` is set: the files are looked for before the close, so
    // the user doesn't lose the open document to a repair that can't run.
    EXPECT_EQ(LastRecord(), RecoveryFlags::kBackupsFound | RecoveryFlags::kRepairAgreed);
}

TEST_F(DocumentRecoveryTest, EachStepIsAWorkflowEventAndWhatIsKnownGoesAsOneGroupAtStartAndAtTheEnd)
{
    answers_ = {2};
    Handle(VerificationKind::kTemporaryBackup);
    // A stage reports "Before" and then its outcome, joined to the kind of backup, as in
    // "No_TempFile". Declining ends the list at the consent, with no step for closing or
    // scheduling.
    EXPECT_EQ(seen_.steps, (std::vector<std::string>{
                               "Document_Verifier|OverallStatus|Initiated_TempFile|workflow-7|1",
                               "Document_Verifier|GetBackupFilesForRestoration|Before_TempFile|workflow-7|1",
                               "Document_Verifier|GetBackupFilesForRestoration|Yes_TempFile|workflow-7|1",
                               "Document_Verifier|UserConsentForDocRecovery|Before_TempFile|workflow-7|1",
                               "Document_Verifier|UserConsentForDocRecovery|No_TempFile|workflow-7|1",
                           }));
    EXPECT_TRUE(seen_.events.empty()) << "no single events beside the steps and groups";
    using Data = std::vector<std::pair<std::string, std::string>>;
    ASSERT_EQ(seen_.groups.size(), 2u);
    for (const TelemetryRecord& group : seen_.groups) {
        EXPECT_EQ(group.kind, TelemetryRecord::Kind::kGroup);
        EXPECT_EQ(group.category, "Document_Verifier");
        EXPECT_EQ(group.subcategory, "Workflow");
        EXPECT_EQ(group.subtype, "Document_Verifier_Recovery");
    }
    // The opening group has this one entry. The status is overwritten later, so the closing group
    // holds "Failed" in its place and not both values.
    EXPECT_EQ(seen_.groups[0].data, (Data{{"OverallStatus", "Initiated"}}));
    // In key order.
    EXPECT_EQ(seen_.groups[1].data, (Data{{"FailureStep", "UserConsentForDocRecovery"},
                                          {"GetBackupFilesForRestoration", "Yes"},
                                          {"OverallStatus", "Failed"},
                                          {"UserConsentForDocRecovery", "No"}}));
}

TEST_F(DocumentRecoveryTest, WithoutBackupsOrADocumentNothingIsAsked)
{
    {
        // Set up before the call that raises the assertion and ended with its block, so the
        // message is tied to this call and not to the next one.
        const ExpectedAssertions expected{"temp back up file and user backup file are empty"};
        seen_.backups = {};
        Handle(VerificationKind::kTemporaryBackup);
        EXPECT_EQ(LastRecord(), RecoveryFlags::kNoBackupNamed);
    }
    {
        const ExpectedAssertions expected{"ActiveDocumentPresentation not found"};
        utils_->HandleVerificationFailed(nullptr, VerificationKind::kTemporaryBackup, "workflow-7", analytics_);
    }
    EXPECT_TRUE(seen_.alerts.empty());
    EXPECT_FALSE(seen_.closed);
}

TEST_F(DocumentRecoveryTest, ACloseThatFailsEndsTheRepairWithoutLoggingWhileStatisticsAreOff)
{
    // The close is refused and the statistics are off in the same run. The flags are recorded even
    // so, since they go through the document's recovery state and not through the logger.
    seen_.closeSucceeds = false;
    seen_.logging = false;
    Handle(VerificationKind::kTemporaryBackup);
    EXPECT_EQ(LastRecord(), RecoveryFlags::kBackupsFound | RecoveryFlags::kRepairAgreed | RecoveryFlags::kCloseFailed);
    EXPECT_TRUE(seen_.steps.empty());
    EXPECT_TRUE(seen_.groups.empty());
    EXPECT_FALSE(analytics_.contains("FailureStep")) << "the statistics are off";
}

TEST_F(DocumentRecoveryTest, ARecoveredDocumentIsNamedApartAndTheDeclinedSaveIsRecorded)
{
    answers_ = {2};
    // The name handed in ends in "TYSD", yet the document becomes "Plan_recovered.tysd": the
    // extension is recognised in capitals and replaced in lower case, not kept as part of the
    // name. The alert still shows the name as given.
    utils_->OfferToSaveRecoveredDocument(*document_, ZqString::Literal("Plan.TYSD"), "workflow-7", true,
                                         VerificationKind::kUserBackup, analytics_);
    EXPECT_EQ(document_->GetName().GetUTF8String(), "Plan_recovered.tysd");
    ASSERT_EQ(seen_.alerts.size(), 1u);
    EXPECT_NE(seen_.alerts[0].find("Plan.TYSD"), std::string::npos) << seen_.alerts[0];
    EXPECT_EQ(analytics_["UserSuggestedToSave"], "No");
    EXPECT_EQ(InterfacePtr<IDataBasePrivate>(document_.get())->GetRecoveryFlags(), RecoveryFlags::kSaveDeclined);
    EXPECT_EQ(seen_.steps,
              (std::vector<std::string>{"Document_Verifier|UserSuggestedToSave|Before_UserFile|workflow-7|1",
                                        "Document_Verifier|UserSuggestedToSave|No_UserFile|workflow-7|1"}));
}

TEST_F(DocumentRecoveryTest, ADocumentRestoredUnderANumberedNameKeepsIt)
{
    // Restored beside an earlier recovery's file, the document takes its own file's name; any other file, as a backup
    // opened where it lies, gives way to the recovered name.
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"Plan_recovered 2.tysd", "Plan_recovered 2.tysd"}, {"Plan_recovered 12.tysd", "Plan_recovered 12.tysd"},
        {"Plan_recovered.tysd", "Plan_recovered.tysd"},     {"Plan_recovered x.tysd", "Plan_recovered.tysd"},
        {"Plan_recovered 2.pdf", "Plan_recovered.tysd"},    {"Plan backup.tysd", "Plan_recovered.tysd"},
    };
    // A number after "_recovered " keeps the file's name, with one digit or two. "x" is no number,
    // "pdf" is another extension and "Plan backup" lacks the suffix, so these fall back to
    // "Plan_recovered.tysd".
    for (const auto& [file, name] : cases) {
        const std::shared_ptr<IDataBase> opened = DBUtils::CreateDataBase({"TEST"});
        opened->SetRootUID(opened->NewUID(kTestDocumentBoss));
        ASSERT_EQ(opened->SaveAs(TyFile(folder_.Path() / file)), kSuccess);
        const InterfacePtr<IDocument> document(UIDRef(opened.get(), opened->GetRootUID()));
        answers_ = {2};
        utils_->OfferToSaveRecoveredDocument(*document, ZqString::Literal("Plan.tysd"), {}, false,
                                             VerificationKind::kTemporaryBackup, analytics_);
        EXPECT_EQ(document->GetName().GetUTF8String(), name) << file;
    }
}

TEST_F(DocumentRecoveryTest, OnlyADocumentRecoveredOutsideACheckOfItsBackupsIsMarkedRecovered)
{
    for (const bool verifierWorkflow : {true, false}) {
        SCOPED_TRACE(verifierWorkflow ? "repaired after a check" : "recovered from an earlier run's copy");
        // Both turns use one document, so a mark left by the first could otherwise pass for the
        // result of the second.
        ASSERT_TRUE(SetData<IRecoveredDocumentFlag>(document_.get(), std::int16_t{0}));
        answers_ = {2};
        utils_->OfferToSaveRecoveredDocument(*document_, ZqString::Literal("Plan.tysd"), {}, verifierWorkflow,
                                             VerificationKind::kTemporaryBackup, analytics_);
        // With `verifierWorkflow` true the mark stays at 0, as the repair followed a failed check.
        // With false the document came from an earlier run's copy and the mark becomes 1.
        EXPECT_EQ(GetData<IRecoveredDocumentFlag>(document_.get()), verifierWorkflow ? 0 : 1);
    }
}

TEST_F(DocumentRecoveryTest, TheSaveOfARecoveredDocumentIsRecordedAsItWent)
{
    // The recovered document is in a file of the recovered name, which the save-as proposes again.
    const TyFile recovered(folder_.Path() / "Plan_recovered.tysd");
    const TyFile elsewhere(folder_.Path() / "Plan final.tysd");
    enum class Choice { kSameFile, kAnotherFile, kCancel, kError };
    // The menu action reads `choice` and `dataBase` by reference when it is performed, so each
    // case sets both before the offer. `dataBase` owns nothing and is good for the current turn
    // only.
    Choice choice = Choice::kCancel;
    IDataBase* dataBase = nullptr;
    ApplicationMenus menus;
    // Plays the user's part in the save-as. For `kCancel` it does nothing, neither writing a file
    // nor setting an error code, so a cancelled save has to be recognised by the absence of both.
    ASSERT_EQ(menus.actions.AddAction({.id = ActionID{261},
                                       .name = u"Save &As...",
                                       .perform =
                                           [&] {
                                               if (choice == Choice::kSameFile)
                                                   EXPECT_EQ(dataBase->SaveAs(recovered), kSuccess);
                                               else if (choice == Choice::kAnotherFile)
                                                   EXPECT_EQ(dataBase->SaveAs(elsewhere), kSuccess);
                                               else if (choice == Choice::kError)
                                                   ErrorUtils::ZqSetGlobalErrorCode(kFileWriteError);
                                           }}),
              kSuccess);

    const struct {
        Choice choice;
        std::string status;
        uint32_t flag;
    } cases[] = {
        {Choice::kSameFile, "Yes", RecoveryFlags::kSaved},
        {Choice::kAnotherFile, "Yes", RecoveryFlags::kSaved},
        {Choice::kCancel, "No", RecoveryFlags::kSaveCancelled},
        {Choice::kError, "Error: " + std::to_string(static_cast<int32_t>(kFileWriteError)), RecoveryFlags::kSaveFailed},
    };
    for (const auto& [chosen, status, flag] : cases) {
        const std::shared_ptr<IDataBase> opened = DBUtils::CreateDataBase({"TEST"});
        opened->SetRootUID(opened->NewUID(kTestDocumentBoss));
        // The document already lies in the file that the save-as proposes. Saving there again
        // leaves the path unchanged, so the path alone can't tell `kSameFile` from `kCancel`; with
        // the time of writing set back an hour, a new write stands out even where file times are
        // coarse.
        ASSERT_EQ(opened->SaveAs(recovered), kSuccess);
        // The file was written well before the user saves it again.
        std::filesystem::last_write_time(recovered.GetPath(),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        const InterfacePtr<IDocument> document(UIDRef(opened.get(), opened->GetRootUID()));
        dataBase = opened.get();
        choice = chosen;
        analytics_.clear();
        utils_->OfferToSaveRecoveredDocument(*document, ZqString::Literal("Plan.tysd"), "workflow-7", true,
                                             VerificationKind::kTemporaryBackup, analytics_);
        EXPECT_EQ(analytics_["UserSuggestedToSave"], "Yes") << status;
        EXPECT_EQ(analytics_["UserSavingRecoveredDoc"], status);
        // Each turn has a new object whose flags start at 0, so just two bits are expected: that
        // the user chose to save, and how the save went.
        EXPECT_EQ(InterfacePtr<IDataBasePrivate>(document.get())->GetRecoveryFlags(), RecoveryFlags::kSaveChosen | flag)
            << status;
        EXPECT_EQ(GetSessionShortValue(TessarySessionDataStoreKeyType{52}, 0), 0) << "the save-as has ended";
        // `kError` leaves its code in the global state, where it could pass for a failure of a
        // later case or test.
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    }
}

} // namespace

namespace {

/// The sixtieths of a second that the group reports under `key`, or -1 when it has none.
int32_t ReportedSixtieths(const TelemetryRecord& group, std::string_view key)
{
    // -1 lies below the bounds that the test checks, so an entry that isn't there fails the lower
    // bound instead of looking like a quick check. Text that doesn't begin with a number makes
    // `std::stoi` throw.
    const std::string* value = group.Find(key);
    return value ? std::stoi(*value) : -1;
}

TEST_F(DocumentRecoveryTest, ASaveFailureTimesTheDocumentsChecksBeforeItWarns)
{
    // Has to be in place before the checks run, since `ValidateDocument` advances the clock. The
    // test doesn't wait out the second and a half.
    const display::VirtualTime time;
    // This program has no dialogs: each warning that would follow the checks reports that instead.
    constexpr char kNoDialog[] = "Couldn't open kWarningWithDontShowCancelDialogRsrcID dialog.";
    // One message for each of the three warnings below, including the one without a document.
    const ExpectedAssertions expected{kNoDialog, kNoDialog, kNoDialog};
    seen_.objectsCheck = std::chrono::milliseconds(1000);
    seen_.textCheck = std::chrono::milliseconds(500);
    DocumentErrorContext context{.code = ErrorCode{3590},
                                 .kind = DocumentErrorKind::kReadOnly,
                                 .documentName = ZqString::Literal("Plan"),
                                 .document = document_.get()};
    utils_->ShowDocumentCorruptionAlert(context);
    using Validation = IDocumentHandlerUtils::Validation;
    EXPECT_EQ(seen_.validations, (std::vector<Validation>{Validation::kObjects, Validation::kText}));
    // Both durations go in one group, the objects' first.
    ASSERT_EQ(seen_.groups.size(), 1u);
    const TelemetryRecord& group = seen_.groups.front();
    EXPECT_EQ(group.kind, TelemetryRecord::Kind::kGroup);
    EXPECT_EQ(group.category, "Document Corruption");
    EXPECT_EQ(group.subcategory, "DocCorruptionValidation");
    EXPECT_EQ(group.subtype, "DocCorruptionValidation");
    ASSERT_EQ(group.data.size(), 2u);
    EXPECT_EQ(group.data[0].first, "TimeInUIDValidation");
    EXPECT_EQ(group.data[1].first, "TimeInTextValidation");
    // Each clock reading is cut to sixtieths before the two are taken apart, so a second counts 59 or 60 of them.
    EXPECT_GE(ReportedSixtieths(group, "TimeInUIDValidation"), 59);
    // 1000 ms are 60 sixtieths and 500 ms are 30, so the upper bounds are the nominal spans and
    // the lower ones allow for one sixtieth lost in the cutting.
    EXPECT_LE(ReportedSixtieths(group, "TimeInUIDValidation"), 60);
    EXPECT_GE(ReportedSixtieths(group, "TimeInTextValidation"), 29);
    EXPECT_LE(ReportedSixtieths(group, "TimeInTextValidation"), 30);
    EXPECT_TRUE(seen_.events.empty()) << "no single events beside the group";

    // Without statistics the checks still run, and nothing is reported; an open failure, with no document, runs none.
    seen_.groups.clear();
    seen_.validations.clear();
    seen_.logging = false;
    utils_->ShowDocumentCorruptionAlert(context);
    EXPECT_EQ(seen_.validations.size(), 2u);
    EXPECT_TRUE(seen_.events.empty());
    EXPECT_TRUE(seen_.groups.empty());
    // `validations` isn't cleared before this call, so a count that is still 2 shows that neither
    // check ran again.
    context.document = nullptr;
    utils_->ShowDocumentCorruptionAlert(context);
    EXPECT_EQ(seen_.validations.size(), 2u);
}

TEST_F(DocumentRecoveryTest, WithTheBackgroundInterchangeExportOnTheWarningTellsWhereTheDocumentWasExported)
{
    // The export log is looked for below the profile folder, so the folder is set and the
    // subfolders are made before `log` writes the file there.
    FileUtils::SetProfileFolder(TyFile(folder_.Path()));
    const auto exports = folder_.Path() / "Caches" / "SPTYMLExport";
    std::filesystem::create_directories(exports);
    const auto byName = Backup("by-name.tyml");
    const auto byIdentifier = Backup("by-id.tyml");
    const auto log = [&](const std::string& entries) {
        EXPECT_EQ(StreamUtil::WriteFile(TyFile(exports / "DocIDToFileNameMap.json"), entries), kSuccess);
    };
    const auto entry = [](const char* identifier, const char* name, const TyFile& package) {
        return std::string(R"({"docID":")") + identifier + R"(","docName":")" + name + R"(","TYMLFilePath":")"
               + package.GetPath().string() + R"("})";
    };
    const auto warn = [&] {
        seen_.alerts.clear();
        seen_.events.clear();
        DocumentErrorContext context{
            .code = DocumentErrors::kSaveFailed, .kind = DocumentErrorKind::kReadOnly, .document = document_.get()};
        utils_->ShowDocumentCorruptionAlert(context);
    };
    const auto told = [](const TyFile& package) {
        return "Error occurred while opening file: empty. Please try to open saved backup file: "
               + package.GetPath().string() + ".";
    };
    // Beside what the program says of the warning dialog that it has no view for.
    const auto exported = [this] {
        std::vector<std::string> alerts;
        for (const auto& alert : seen_.alerts)
            if (alert.starts_with("Error occurred while opening file"))
                alerts.push_back(alert);
        return alerts;
    };
    constexpr char kNoDialog[] = "Couldn't open kWarningWithDontShowCancelDialogRsrcID dialog.";
    // Both entries could match: the first by the name "empty", which stands for a document without
    // a file, the second by the identifier "doc-1". The name match comes earlier in the log, so
    // being told of `byIdentifier` shows that the identifier takes precedence.
    log("[" + entry("other", "empty", byName) + "," + entry("doc-1", "elsewhere", byIdentifier) + "]");
    {
        // Off unless both the flag and the cookie are there.
        const ExpectedAssertions expected{kNoDialog};
        TyFeatureManager::SetFeature("ENABLE_SUBPROCESS_TYML_EXPORT", {});
        warn();
        EXPECT_TRUE(exported().empty());
    }
    CookiesManager::GetInstance()->SetCookiePresent(61, true);
    {
        const ExpectedAssertions expected{kNoDialog};
        warn();
        EXPECT_EQ(exported(), std::vector{told(byIdentifier)});
        EXPECT_EQ(seen_.events,
                  std::vector<std::string>{"TYMLSubProcessAlertShown|TYMLSubProcessAlertShownDuringDocCorrupt|doc-1"});
    }
    {
        // A document the log does not know by its identifier is looked up by its file, "empty" without one.
        const ExpectedAssertions expected{kNoDialog, "doc ID not found in the log file"};
        log("[" + entry("other", "empty", byName) + "]");
        warn();
        EXPECT_EQ(exported(), std::vector{told(byName)});
    }
    {
        // A text that can't be read as a log counts as one without entries. Both lookups are
        // tried, by identifier and then by name, and each raises its own assertion.
        const ExpectedAssertions expected{kNoDialog, "doc ID not found in the log file",
                                          "doc name not found in the log file"};
        log("not a log");
        warn();
        EXPECT_TRUE(exported().empty());
    }
    {
        // A package that is gone is not offered.
        const ExpectedAssertions expected{kNoDialog};
        // The identifier matches, so no lookup assertion is expected; what is absent is the file
        // on disk. No event is logged either, so the event goes with the message shown and not
        // with the entry found.
        log("[" + entry("doc-1", "empty", TyFile(exports / "gone.tyml")) + "]");
        warn();
        EXPECT_TRUE(exported().empty());
        EXPECT_TRUE(seen_.events.empty());
    }
    // Cookies and features are held outside the fixture, so without this later tests would run
    // with the export switched on.
    CookiesManager::GetInstance()->ClearCookies();
    TyFeatureManager::ClearFeatures();
}

} // namespace
