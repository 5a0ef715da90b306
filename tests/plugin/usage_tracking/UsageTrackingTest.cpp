/*
 * Checks how actions on page items are counted per item and document, and when the counts leave as
 * telemetry groups. The tests make documents and frames through the fixture, log actions on them,
 * and then flush directly, run the idle task by hand, send the close signal or bring another
 * document to the front. The results are read in two places: the groups that reached the shared
 * usage record, and the counts the logger still holds. What the next idle run is to send is kept
 * in values on the session, which FlushEverything and FlushTarget read.
 */
#include "plugin/usage_tracking/ContextualUIDLoggingIdleTask.h"
#include "plugin/usage_tracking/ContextualUIDUsageLogger.h"
#include "plugin/usage_tracking/UsageTrackingIds.h"
#include "tests/plugin/usage_tracking/TestUsageLog.h"

#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentIdentifier.h"
#include "hostlib/document/IDocumentSignalInfo.h"
#include "hostlib/document/IFrameKind.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/ISelectionSessionService.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/services/ISignalSender.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Action = IContextualUIDUsageLogger::Action;

class TestDocument final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;

    ZqString GetName() const override { return ZqString::Literal("Doc"); }
    void SetName(const ZqString&) override { }
    bool IsModified() const override { return false; }
};

class TestIdentifier final : public CZqUnknown<IDocumentIdentifier> {
public:
    using CZqUnknown::CZqUnknown;

    ZqString GetIdentifier() const override { return ZqString::Literal("doc-1"); }
};

/// A frame of the kind that the test gives it.
class TestFrameKind final : public CZqUnknown<IFrameKind> {
public:
    using CZqUnknown::CZqUnknown;

    int32_t GetFrameKind() const override { return kind; }

    int32_t kind = kGraphicFrame;
};

/// Knows its parent only.
class TestHierarchy final : public CZqUnknown<IPageItemHierarchy> {
public:
    using CZqUnknown::CZqUnknown;

    UID GetParentUID() const override { return parent; }
    int32_t GetChildCount() const override { return 0; }
    UID GetChildUID(int32_t) const override { return kInvalidUID; }
    int32_t GetChildIndex(UID) const override { return -1; }
    void AddChild(UID, int32_t) override { }
    void RemoveChild(UID) override { }

    // NewContent sets this to the frame's UID. Left at its default, the item counts as being in no
    // frame.
    UID parent{};
};

class TestSignalInfo final : public CZqUnknown<IDocumentSignalInfo> {
public:
    using CZqUnknown::CZqUnknown;

    UIDRef GetDocument() const override { return document_; }
    void SetDocument(const UIDRef& document) override { document_ = document; }

private:
    UIDRef document_;
};

/// The document in front is the one that the test puts there.
class TestActiveContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;

    IZqUnknown* GetContextView() const override { return nullptr; }
    IDocument* GetContextDocument() const override { return front; }
    InterfacePtr<ISelectionManager> GetContextSelection() const override { return {}; }
    ZqRect GetContextViewBounds() const override { return {}; }
    ZqRect PasteboardToWindow(const ZqRect& rect) const override { return rect; }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }

    // Static, because the session makes the object itself and a test has no pointer to it. A test
    // that sets this must clear it, since the fixture does not.
    static inline IDocument* front = nullptr;
};

constexpr auto kTestSignalBoss = IdFromName<ClassID>("TestUsageCloseSignalBoss");
// Built on kSignalBoss, which gives it the sender, and adds the document information that the
// close signal carries.
const BossClass kTestSignal{kTestSignalBoss, kSignalBoss, {Implementation<TestSignalInfo>()}};
constexpr auto kTestDocumentBoss = IdFromName<ClassID>("TestUsageDocumentBoss");
constexpr auto kTestFrameBoss = IdFromName<ClassID>("TestUsageFrameBoss");
constexpr auto kTestContentBoss = IdFromName<ClassID>("TestUsageContentBoss");
const BossClass kTestDocument{kTestDocumentBoss, {Implementation<TestDocument>(), Implementation<TestIdentifier>()}};
const BossClass kTestFrame{kTestFrameBoss, {Implementation<TestFrameKind>(), Implementation<TestHierarchy>()}};
// Has a parent but no frame kind, so the logger has to look at the parent to find out what kind of
// frame the item belongs to.
const BossClass kTestContent{kTestContentBoss, {Implementation<TestHierarchy>()}};
// The session gets the usage log and the active context here; UsageTrackingUIUtilsTest fetches its
// logger from the session and adds none itself.
const AddIn kUsageOnSession{kSessionBoss, {Implementation<TestUsageLog>(), Implementation<TestActiveContext>()}};

class UsageTrackingTest : public testing::Test {
protected:
    UsageTrackingTest() { Usage() = {}; }
    ~UsageTrackingTest() override
    {
        context_.ReleaseObjects();
        Usage() = {};
    }

    /// A new open document.
    IDataBase* NewDocument()
    {
        // The fixture keeps the owner, and the plain pointer handed out stays good as the list
        // grows, because it points to the database and not into the list.
        auto& dataBase = dataBases_.emplace_back(DBUtils::CreateDataBase({"TEST"}));
        dataBase->SetRootUID(dataBase->NewUID(kTestDocumentBoss));
        return dataBase.get();
    }

    static UIDRef NewFrame(IDataBase* document, int32_t kind = IFrameKind::kGraphicFrame)
    {
        const UIDRef frame(document, document->NewUID(kTestFrameBoss));
        // The kind is written on the implementation itself; the cast holds because kTestFrameBoss
        // has no other implementation of IFrameKind.
        static_cast<TestFrameKind*>(InterfacePtr<IFrameKind>(frame).get())->kind = kind;
        return frame;
    }

    /// What a frame holds: an item whose parent is the frame.
    static UIDRef NewContent(const UIDRef& frame)
    {
        const UIDRef content(frame.GetDataBase(), frame.GetDataBase()->NewUID(kTestContentBoss));
        static_cast<TestHierarchy*>(InterfacePtr<IPageItemHierarchy>(content).get())->parent = frame.GetUID();
        return content;
    }

    [[nodiscard]] static bool FlushEverything() { return FromSession<IBooleanValue>(kUsageFlushEverythingIID)->Get(); }
    [[nodiscard]] static UIDRef FlushTarget()
    {
        return FromSession<IObjectReferenceValue>(kUsageFlushTargetIID)->Get();
    }

    // Runs the task once and at once, without the idle manager, and returns the delay or wait that
    // the task asks for. With no outOfTime function the run is not cut short.
    uint32_t RunIdleTask(uint32_t flags = 0, const IdleInterruption& outOfTime = {}) const
    {
        return task_->RunTask(flags, outOfTime);
    }

    static std::string Text(UID uid) { return "uid:" + std::to_string(ToNumber(uid)); }

    // Must stay ahead of the interfaces below: they are fetched from its session while the fixture
    // is built, and are released before it.
    ExecutionContext context_;
    std::vector<std::shared_ptr<IDataBase>> dataBases_;
    InterfacePtr<IContextualUIDUsageLogger> logger_ = FromSession<IContextualUIDUsageLogger>();
    // The same object as logger_, seen as its class, for the counts of held documents and items.
    ContextualUIDUsageLogger& held_ = static_cast<ContextualUIDUsageLogger&>(*logger_);
    InterfacePtr<IIdleTask> task_ = FromSession<IIdleTask>(kUsageLoggingIdleTaskIID);
};

TEST_F(UsageTrackingTest, AnItemsCountsGoOutAsOneGroupInTheOrderOfTheActionCodes)
{
    IDataBase* document = NewDocument();
    const UIDRef frame = NewFrame(document);
    // Codes 12 and -1 have no name of their own. Sorted by code the counts run -1, scale, resize,
    // 12, so the two unknown ones stand at either end and are not added together.
    for (const int32_t action :
         std::initializer_list<int32_t>{Action::kResize, Action::kScale, Action::kResize, 12, -1})
        EXPECT_TRUE(logger_->LogItemAction(action, frame));
    EXPECT_THAT(Usage().groups, IsEmpty());

    logger_->FlushDocument(document);
    ASSERT_EQ(Usage().groups.size(), 1u);
    const TelemetryRecord& sent = Usage().groups[0];
    EXPECT_EQ(sent.category, Text(frame.GetUID()));
    EXPECT_EQ(sent.subcategory, "docId:doc-1");
    EXPECT_EQ(sent.subtype, "pageItemActionsGroup");
    EXPECT_THAT(sent.data, ElementsAre(Pair("frameType", "graphicFrame"), Pair("unknown", "1"), Pair("scale", "1"),
                                       Pair("resize", "2"), Pair("unknown", "1")));
    EXPECT_EQ(held_.DocumentCount(), 0u);
}

TEST_F(UsageTrackingTest, TheContentOfAGraphicFrameIsReportedWithItsFrame)
{
    IDataBase* document = NewDocument();
    const UIDRef frame = NewFrame(document);
    const UIDRef picture = NewContent(frame);
    EXPECT_TRUE(logger_->LogItemAction(Action::kRotate, picture));
    logger_->FlushItem(picture);
    ASSERT_EQ(Usage().groups.size(), 1u);
    EXPECT_EQ(Usage().groups[0].category, Text(picture.GetUID()));
    // The action belongs to the picture, so the picture's UID is the category; the frame appears
    // only as parentUID and behind the prefix contentOf.
    EXPECT_THAT(Usage().groups[0].data, ElementsAre(Pair("parentUID", Text(frame.GetUID())),
                                                    Pair("frameType", "contentOf:graphicFrame"), Pair("rotate", "1")));
}

TEST_F(UsageTrackingTest, OnlyGraphicFramesAndTheirContentAreCounted)
{
    IDataBase* document = NewDocument();
    const UIDRef text = NewFrame(document, IFrameKind::kTextFrame);
    EXPECT_FALSE(logger_->LogItemAction(Action::kScale, text));
    EXPECT_FALSE(logger_->LogItemAction(Action::kScale, NewContent(text)));
    // An item that is no frame, in no frame.
    EXPECT_FALSE(logger_->LogItemAction(Action::kScale, UIDRef(document, document->NewUID(kTestContentBoss))));
    EXPECT_EQ(held_.DocumentCount(), 0u);
}

TEST_F(UsageTrackingTest, ASingleActionScopeCountsItsFirstCallOnlyEvenWhenThatWasRejected)
{
    IDataBase* document = NewDocument();
    const UIDRef frame = NewFrame(document);
    logger_->BeginSingleLogScope();
    // The rejected text frame uses up the scope, so the graphic frame after it is turned down as
    // well, although it would count outside the scope.
    EXPECT_FALSE(logger_->LogItemAction(Action::kScale, NewFrame(document, IFrameKind::kTextFrame)));
    EXPECT_FALSE(logger_->LogItemAction(Action::kScale, frame));
    logger_->EndSingleLogScope();
    EXPECT_TRUE(logger_->LogItemAction(Action::kScale, frame));
    EXPECT_EQ(held_.ItemCount(document), 1u);
}

TEST_F(UsageTrackingTest, ARecordForAThirdDocumentHasTheNextIdleRunSendEverything)
{
    std::vector<UIDRef> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(NewFrame(NewDocument()));
    logger_->LogItemAction(Action::kScale, frames[0]);
    logger_->LogItemAction(Action::kScale, frames[1]);
    EXPECT_FALSE(FlushEverything());
    logger_->LogItemAction(Action::kScale, frames[2]);
    EXPECT_TRUE(FlushEverything());

    // The run sends one group for each of the three frames, clears the flag and asks to be called
    // again after its normal interval.
    EXPECT_EQ(RunIdleTask(), ContextualUIDLoggingIdleTask::kInterval);
    EXPECT_EQ(Usage().groups.size(), 3u);
    EXPECT_FALSE(FlushEverything());
    EXPECT_EQ(held_.DocumentCount(), 0u);
}

TEST_F(UsageTrackingTest, TheTenthItemOfADocumentMakesItTheNextToBeSent)
{
    IDataBase* busy = NewDocument();
    IDataBase* quiet = NewDocument();
    logger_->LogItemAction(Action::kScale, NewFrame(quiet));
    for (int i = 0; i < 9; ++i)
        logger_->LogItemAction(Action::kTranslate, NewFrame(busy));
    // Nine items in the busy document do not set a target, and the one in the quiet document is
    // not added to them.
    EXPECT_EQ(FlushTarget(), kInvalidUIDRef);
    logger_->LogItemAction(Action::kTranslate, NewFrame(busy));
    // An invalid UID beside the database means the whole document.
    EXPECT_EQ(FlushTarget(), UIDRef(busy, kInvalidUID));

    RunIdleTask();
    // Only the ten items of the target go; the quiet document keeps its one for a later run.
    EXPECT_EQ(Usage().groups.size(), 10u);
    EXPECT_EQ(held_.ItemCount(busy), 0u);
    EXPECT_EQ(held_.ItemCount(quiet), 1u);
    EXPECT_EQ(FlushTarget(), kInvalidUIDRef);
}

TEST_F(UsageTrackingTest, AnItemWithTwentyKindsOfActionIsSentAlone)
{
    IDataBase* document = NewDocument();
    const UIDRef other = NewFrame(document);
    const UIDRef frame = NewFrame(document);
    logger_->LogItemAction(Action::kScale, other);
    // Codes 0 to 19 give twenty different kinds on one item, and the target then names that item
    // and not its document.
    for (int32_t action = 0; action < 20; ++action)
        logger_->LogItemAction(action, frame);
    EXPECT_EQ(FlushTarget(), frame);

    RunIdleTask();
    ASSERT_EQ(Usage().groups.size(), 1u);
    EXPECT_EQ(Usage().groups[0].category, Text(frame.GetUID()));
    EXPECT_EQ(held_.ItemCount(document), 1u);
}

TEST_F(UsageTrackingTest, AnIdleRunSendsWhatTheIdleTimeAllowsAndWaitsWhileAMenuIsUp)
{
    IDataBase* document = NewDocument();
    for (int i = 0; i < 3; ++i)
        logger_->LogItemAction(Action::kScale, NewFrame(document));

    // With a menu up the task sends nothing and waits for the flags to change instead of for a
    // time.
    EXPECT_EQ(RunIdleTask(IIdleTaskManager::kMenuUp), IIdleTask::kOnFlagChange);
    EXPECT_THAT(Usage().groups, IsEmpty());

    int asked = 0;
    // The first question is answered no and the second yes. Two groups are out by then, so an item
    // is sent before the question is put, and even a short run gets something done.
    RunIdleTask(0, [&asked] { return ++asked > 1; });
    EXPECT_EQ(Usage().groups.size(), 2u);
    EXPECT_EQ(held_.ItemCount(document), 1u);
    RunIdleTask();
    EXPECT_EQ(Usage().groups.size(), 3u);
    EXPECT_EQ(held_.DocumentCount(), 0u);
}

TEST_F(UsageTrackingTest, WithTrackingOffNothingIsCountedOrSentAndWhatIsHeldWaits)
{
    IDataBase* document = NewDocument();
    const UIDRef frame = NewFrame(document);
    logger_->LogItemAction(Action::kScale, frame);
    Usage().on = false;
    EXPECT_FALSE(logger_->LogItemAction(Action::kScale, frame));
    // Even a full flush sends nothing while the log is off, and the count stays held rather than
    // being lost.
    logger_->FlushAll();
    EXPECT_THAT(Usage().groups, IsEmpty());
    EXPECT_EQ(held_.ItemCount(document), 1u);

    Usage().on = true;
    // Disabling first sends what is held, then turns down new actions although the log itself is
    // on.
    logger_->DisableLogging();
    EXPECT_EQ(Usage().groups.size(), 1u);
    EXPECT_FALSE(logger_->LogItemAction(Action::kScale, frame));
    logger_->EnableLogging();
    EXPECT_TRUE(logger_->LogItemAction(Action::kScale, frame));
}

TEST_F(UsageTrackingTest, AClosingDocumentLeavesNothingBehindEvenWithTrackingOff)
{
    IDataBase* closing = NewDocument();
    IDataBase* staying = NewDocument();
    // Ten items make the closing document the flush target, so that its closing has both counts
    // and a target to clear.
    for (int i = 0; i < 10; ++i)
        logger_->LogItemAction(Action::kScale, NewFrame(closing));
    logger_->LogItemAction(Action::kScale, NewFrame(staying));
    ASSERT_EQ(FlushTarget(), UIDRef(closing, kInvalidUID));

    Usage().on = false;
    // The log is off, so nothing can be sent; the counts are discarded, because they refer to a
    // database that is about to go.
    logger_->DocumentClosing(closing);
    EXPECT_EQ(held_.ItemCount(closing), 0u);
    EXPECT_EQ(FlushTarget(), kInvalidUIDRef);
    // Lets go of the closing document's database, which was made first; a record or target still
    // pointing to it would now dangle.
    dataBases_.erase(dataBases_.begin());

    // Later runs send only what is still there.
    Usage().on = true;
    RunIdleTask();
    ASSERT_EQ(Usage().groups.size(), 1u);
    EXPECT_EQ(held_.DocumentCount(), 0u);
}

TEST_F(UsageTrackingTest, TheBeforeCloseSignalSendsTheDocumentsCounts)
{
    IDataBase* document = NewDocument();
    logger_->LogItemAction(Action::kResize, NewFrame(document));
    logger_->LogItemAction(Action::kResize, NewFrame(document));

    const auto signal = CreateObject<ISignalSender>(kTestSignalBoss);
    ASSERT_TRUE(signal);
    InterfacePtr<IDocumentSignalInfo>(signal.get())->SetDocument(UIDRef(document, document->GetRootUID()));
    signal->Signal(kBeforeCloseDocSignal);

    EXPECT_EQ(Usage().groups.size(), 2u);
    EXPECT_EQ(held_.DocumentCount(), 0u);
}

TEST_F(UsageTrackingTest, WhileTheSelectionRunsADocumentsCountsGoOutAsAnotherComesToTheFront)
{
    IDataBase* first = NewDocument();
    IDataBase* second = NewDocument();
    const auto front = [](IDataBase* document) {
        // Set before the notification, so that observers asking for the front document get the new
        // one.
        TestActiveContext::front = InterfacePtr<IDocument>(UIDRef(document, document->GetRootUID())).get();
        FromSession<ISubject>()->Change(IActiveContext::kContextViewChanged, IActiveContext::kIID);
    };
    const InterfacePtr<ISelectionSessionService> service(GetExecutionContextSession(), kUsageSelectionObserverIID);
    ASSERT_TRUE(service);
    front(first);
    service->Start();
    EXPECT_TRUE(FromSession<IIdleTaskManager>()->HasTask(task_.get()));

    logger_->LogItemAction(Action::kScale, NewFrame(first));
    logger_->LogItemAction(Action::kScale, NewFrame(second));
    // The same document coming to the front again sends nothing; a change to another one sends the
    // counts of the document left behind.
    front(first);
    EXPECT_THAT(Usage().groups, IsEmpty());
    front(second);
    ASSERT_EQ(Usage().groups.size(), 1u);
    EXPECT_EQ(held_.ItemCount(first), 0u);

    // At the end what is left goes out, and the task stops.
    service->Stop();
    EXPECT_EQ(Usage().groups.size(), 2u);
    EXPECT_FALSE(FromSession<IIdleTaskManager>()->HasTask(task_.get()));
    TestActiveContext::front = nullptr;
}

} // namespace
