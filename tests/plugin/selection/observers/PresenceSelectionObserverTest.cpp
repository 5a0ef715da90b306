/*
 * Checks what PresenceSelectionObserver tells a presence service about the selection of a shared
 * document. The doubles for the roster and the sink sit on the session boss and write to one
 * static log, where the roster also keeps the completion callbacks, so a test plays the service's
 * answer by calling them. One group of tests calls SelectionChanged directly; the other starts the
 * session's service and drives it through the view in front and the frames of ObserverTest.
 */
#include "plugin/selection/observers/PresenceSelectionObserver.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/presence/IPresenceRoster.h"
#include "hostlib/presence/IPresenceSelectionSink.h"
#include "hostlib/selection/ISelectionSessionService.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "tests/plugin/selection/observers/ObserverFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the service and the sink were told.
struct PresenceLog {
    std::vector<std::string> calls;
    std::vector<IPresenceRoster::DeltaDone> pending;
    bool available = true;
    bool shared = true;
};

// Static because the doubles are made by the object model and hold no reference to a fixture. Both
// fixtures put it back to its defaults before and after a test.
PresenceLog& Log()
{
    static PresenceLog log;
    return log;
}

class TestRoster final : public CZqUnknown<IPresenceRoster> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsAvailable() const override { return Log().available; }
    bool IsShared(const IDocument*) const override { return Log().shared; }
    ZqString GetCloudID(const IDocument*) const override { return "abc"; }
    // Keeps the callback instead of calling it, so the order and the result of the answers are the
    // test's choice. SendEmptySelection drops its callback, so no answer follows an empty
    // selection.
    void SendSelectionDelta(const ZqString&, const ZqString& deltaKey, DeltaDone done) override
    {
        Log().calls.push_back("delta " + deltaKey.GetUTF8String());
        Log().pending.push_back(std::move(done));
    }
    void SendEmptySelection(const IDocument*, DeltaDone) override { Log().calls.push_back("empty"); }
    void ResetSelection(const IDocument*) override { Log().calls.push_back("reset"); }
};

class TestSink final : public CZqUnknown<IPresenceSelectionSink> {
public:
    using CZqUnknown::CZqUnknown;

    void SendSelection(const IDocument*, const UIDList& items) override
    {
        Log().calls.push_back("publish " + std::to_string(items.Length()));
    }
};

class TestDocument final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;

    ZqString GetName() const override { return "Shared"; }
    void SetName(const ZqString&) override { }
    bool IsModified() const override { return false; }
};

constexpr auto kSharedDocumentBoss = IdFromName<ClassID>("TestSharedDocumentBoss");
constexpr auto kSharedItemBoss = IdFromName<ClassID>("TestSharedItemBoss");
constexpr auto kPresenceObserverBoss = IdFromName<ClassID>("TestPresenceObserverBoss");
const BossClass kSharedDocument{kSharedDocumentBoss, {Implementation<TestDocument>()}};
const BossClass kSharedItem{kSharedItemBoss, {kSubjectImpl}};
const BossClass kPresenceObserver{kPresenceObserverBoss, {Implementation<PresenceSelectionObserver>(IObserver::kIID)}};
const AddIn kPresence{kSessionBoss, {Implementation<TestRoster>(), Implementation<TestSink>()}};

class PresenceSelectionObserverTest : public testing::Test {
protected:
    PresenceSelectionObserverTest() { Log() = {}; }
    // Runs before the members are destroyed, so the kept callbacks go while the observer still
    // exists.
    ~PresenceSelectionObserverTest() override { Log() = {}; }

    ExecutionContext context_;
    // Declared before the document and the item, whose initialisers allocate their UIDs in it.
    std::shared_ptr<IDataBase> dataBase_ = DBUtils::CreateDataBase({"TEST"});
    InterfacePtr<IDocument> document_{UIDRef(dataBase_.get(), dataBase_->NewUID(kSharedDocumentBoss))};
    UIDRef item_{dataBase_.get(), dataBase_->NewUID(kSharedItemBoss)};
    InterfacePtr<PresenceSelectionObserver> observer_ =
        CreateObject<PresenceSelectionObserver>(kPresenceObserverBoss, IObserver::kIID);
};

TEST_F(PresenceSelectionObserverTest, TheDeltaKeyJoinsTheCloudIdentifierAndTheItemsUID)
{
    observer_->SelectionChanged(document_, UIDRef(dataBase_.get(), UID{4711}), false);
    EXPECT_THAT(Log().calls, ElementsAre("delta abc:4711"));
}

// Each of the two conditions is switched off alone, the first with an item and the second without
// one, so the empty selection is held back as well.
TEST_F(PresenceSelectionObserverTest, NothingIsToldUnlessTheDocumentIsShared)
{
    Log().shared = false;
    observer_->SelectionChanged(document_, item_, false);
    Log().shared = true;
    Log().available = false;
    observer_->SelectionChanged(document_, {}, false);
    EXPECT_THAT(Log().calls, IsEmpty());
}

TEST_F(PresenceSelectionObserverTest, NoItemIsToldAsAnEmptySelectionUnlessTheViewKeepsOne)
{
    // The last argument says that the view keeps a selection; with true, the missing item has to
    // stay untold.
    observer_->SelectionChanged(document_, {}, true);
    EXPECT_THAT(Log().calls, IsEmpty());
    observer_->SelectionChanged(document_, {}, false);
    EXPECT_THAT(Log().calls, ElementsAre("empty"));
}

TEST_F(PresenceSelectionObserverTest, TheServicesAnswerPublishesTheItemOrResets)
{
    observer_->SelectionChanged(document_, item_, false);
    observer_->SelectionChanged(document_, item_, false);
    ASSERT_EQ(Log().pending.size(), 2u);
    // So far the log has two deltas and nothing published. A positive answer publishes the one
    // item, hence "publish 1"; a negative one resets.
    Log().pending[0](true);
    Log().pending[1](false);
    EXPECT_THAT(Log().calls,
                ElementsAre(testing::StartsWith("delta"), testing::StartsWith("delta"), "publish 1", "reset"));
}

TEST_F(PresenceSelectionObserverTest, AnAnswerAfterTheDocumentClosedDoesNothing)
{
    observer_->SelectionChanged(document_, item_, false);
    observer_->SelectionChanged(document_, item_, false);
    ASSERT_EQ(Log().pending.size(), 2u);
    // The callbacks outlive the document: its reference, the released objects and the database go
    // before both answers come. The count stays at the two deltas, so neither the publishing nor
    // the resetting path may rely on the document still being there.
    document_.reset();
    context_.ReleaseObjects();
    dataBase_.reset();
    Log().pending[0](true);
    Log().pending[1](false);
    EXPECT_EQ(Log().calls.size(), 2u);
}

/// The view in front, as the tests set it: its document and its selection.
struct Front {
    // Plain pointers to objects that the fixture owns, so PresenceFollowTest clears them before
    // those objects go.
    IDocument* document = nullptr;
    ISelectionManager* selection = nullptr;
};

Front& FrontView()
{
    static Front front;
    return front;
}

class TestActiveContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;

    IZqUnknown* GetContextView() const override { return nullptr; }
    IDocument* GetContextDocument() const override { return FrontView().document; }
    InterfacePtr<ISelectionManager> GetContextSelection() const override
    {
        return InterfacePtr<ISelectionManager>::Retain(FrontView().selection);
    }
    ZqRect GetContextViewBounds() const override { return {}; }
    ZqRect PasteboardToWindow(const ZqRect& rect) const override { return rect; }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }
};

const AddIn kFrontView{kSessionBoss, {Implementation<TestActiveContext>()}};

/// The observer as the session's service runs it, over a layout view's selection of frames.
class PresenceFollowTest : public ObserverTest {
protected:
    PresenceFollowTest() { Log() = {}; }
    // Runs before the destructor of ObserverTest, so the service stops while the manager it
    // follows is alive and the front view is still set.
    ~PresenceFollowTest() override
    {
        service_->Stop();
        FrontView() = {};
        Log() = {};
    }

    /// The view of a shared document comes to the front.
    void BringToFront()
    {
        // Set before the change is announced, because a follower that then asks the active context
        // gets whatever is here.
        FrontView() = {sharedDocument_.get(), manager_.get()};
        InterfacePtr<ISubject>(GetExecutionContextSession())
            ->Change(IActiveContext::kContextViewChanged, IActiveContext::kIID);
    }

    // Selects the frames, or deselects them for an empty list, and lets the 250 ms pass after
    // which the abstract selection's observers are told.
    void Select(std::initializer_list<UID> uids)
    {
        UIDList items(document_.get());
        for (const UID uid : uids)
            items.Append(uid);
        SelectFrames(uids.size() > 0, items);
        RunIdle(std::chrono::milliseconds(250));
    }

    InterfacePtr<IDocument> sharedDocument_{UIDRef(document_.get(), document_->NewUID(kSharedDocumentBoss))};
    InterfacePtr<ISelectionSessionService> service_{GetExecutionContextSession(), kPresenceSelectionObserverIID};
};

TEST_F(PresenceFollowTest, TheStartedServiceTellsEachSelectionOfTheSharedDocumentInFront)
{
    ASSERT_TRUE(service_);
    service_->Start();
    // No view is in front yet: a selection made before one comes is nobody's business.
    Select({UID{41}});
    // Coming to the front does not tell the selection that exists already, so 41 stays out of the
    // log.
    BringToFront();
    EXPECT_THAT(Log().calls, IsEmpty());

    // Of two items the first is told: a delta for 42 and none for 43.
    Select({UID{42}, UID{43}});
    Select({});
    EXPECT_THAT(Log().calls, ElementsAre("delta abc:42", "empty"));
}

TEST_F(PresenceFollowTest, AViewOfADocumentThatIsNotSharedIsNotFollowed)
{
    Log().shared = false;
    service_->Start();
    BringToFront();
    // Sharing is asked when the view comes to the front, so turning it on afterwards changes
    // nothing for 42.
    Log().shared = true;
    Select({UID{42}});
    EXPECT_THAT(Log().calls, IsEmpty());
    // It is asked again when a view comes to the front.
    BringToFront();
    Select({UID{44}});
    EXPECT_THAT(Log().calls, ElementsAre("delta abc:44"));
}

TEST_F(PresenceFollowTest, AStoppedServiceTellsNothingAndAStartAfterwardsFollowsAgain)
{
    // The view is in front before the start, so Start has to take up the current one. The second
    // Start must not attach twice, or 42 would be told twice. 43 is selected while the service is
    // stopped and is not made up for later.
    BringToFront();
    service_->Start();
    service_->Start();
    Select({UID{42}});
    service_->Stop();
    Select({UID{43}});
    service_->Start();
    Select({UID{44}});
    EXPECT_THAT(Log().calls, ElementsAre("delta abc:42", "delta abc:44"));
}

} // namespace
