/*
 * Checks which style lists the smart-styles observer follows and which styles it passes to the
 * style-pack service. Two documents, each with its own database and workspace, and a session
 * workspace serve as places to observe. Tests of following attach the observer and announce
 * front-document changes through the session's subject; tests of handling call its lazy update
 * directly with a hand-made list of styles. The service double notes each name it is asked about
 * in a scene shared through a global pointer, and answers whether a pack holds it.
 */
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/database/SessionDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IStyleLists.h"
#include "hostlib/document/IStylePackService.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/observers/LazyNotificationData.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "plugin/extensions/client/SmartStylesPanelSelectionObserver.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two documents, each with a workspace of its own in its database, one of which may be in front; styles in the first
// one's database; and a style-pack service that notes what it is asked and holds some of the names.

struct Scene {
    // Not owned: it points into one of the fixture's documents, or is null when none is in front.
    IDocument* front = nullptr;
    std::set<std::string> packed;
    // Names in the order of asking, so a test can check the sequence and where it stopped.
    std::vector<std::string> checked;
};

// Set and reset by the fixture. The doubles use it without a null check, so they may be called
// only between those two moments.
Scene* gScene = nullptr;

class TestStyle final : public CZqUnknown<IStyleEntryData> {
public:
    using CZqUnknown::CZqUnknown;

    const StyleEntry& GetValue() const override { return value_; }
    void SetValue(const StyleEntry& value) override { value_ = value; }

private:
    StyleEntry value_;
};

class TestDocument final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;

    ZqString GetName() const override { return "Styled"; }
    void SetName(const ZqString&) override { }
    bool IsModified() const override { return false; }
};

/// The workspace is the UID after the document's.
class TestDocumentWorkspace final : public CZqUnknown<IDocumentWorkspace> {
public:
    using CZqUnknown::CZqUnknown;

    UIDRef GetWorkspaceRef() const override
    {
        // Works because Document allocates the workspace straight after the document in a database
        // of its own. If the document has UID 5, the workspace is taken to be 6, so nothing may be
        // allocated between the two.
        return {::GetDataBase(this), UID{static_cast<std::uint32_t>(::GetUID(this)) + 1}};
    }
};

class TestContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;

    // The document doubles as its own view, so view and document are always both present or both
    // absent.
    IZqUnknown* GetContextView() const override { return gScene->front; }
    IDocument* GetContextDocument() const override { return gScene->front; }
    InterfacePtr<ISelectionManager> GetContextSelection() const override { return {}; }
    ZqRect GetContextViewBounds() const override { return {}; }
    ZqRect PasteboardToWindow(const ZqRect& rect) const override { return rect; }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }
};

class TestStylePacks final : public CZqUnknown<IStylePackService> {
public:
    using CZqUnknown::CZqUnknown;

    void PrepareStylePacks() override { }
    void GetStylePackText(const std::string&, std::string& answer) const override { answer.clear(); }
    bool QueryStylePack(const std::string&, std::string&) const override { return false; }
    void NewStylePack(const UIDList&) override { }
    void EditStylePack(const std::string&) override { }
    void DeleteStylePack(const std::string&) override { }
    // Notes the name before answering, so the style that ends the search is in the list as well.
    // True means that a pack holds the style and the observer need not ask further.
    bool CheckStyleChange(const StyleEntry& style) override
    {
        const std::string name = style.name.GetUTF8String();
        gScene->checked.push_back(name);
        return gScene->packed.contains(name);
    }
};

constexpr auto kTestDocumentBoss = IdFromName<ClassID>("StyleObserverTestDocument");
constexpr auto kTestWorkspaceBoss = IdFromName<ClassID>("StyleObserverTestWorkspace");
constexpr auto kTestStyleBoss = IdFromName<ClassID>("StyleObserverTestStyle");
const BossClass kDocumentClass{kTestDocumentBoss,
                               {Implementation<TestDocument>(), Implementation<TestDocumentWorkspace>()}};
// The workspace needs nothing but a subject, which is what the observer attaches to.
const BossClass kWorkspaceClass{kTestWorkspaceBoss, {kSubjectImpl}};
const BossClass kStyleClass{kTestStyleBoss, {Implementation<TestStyle>()}};
const AddIn kOnSession{kSessionBoss, {Implementation<TestContext>(), Implementation<TestStylePacks>()}};

// A protocol the observer does not handle. Its value reappears in hexadecimal in the assertion
// text expected below.
constexpr auto kOtherProtocol = ZqIID{0x1a2b};

class SmartStylesObserverTest : public testing::Test {
protected:
    // The members, observer_ included, are built before this body runs, so gScene is still null
    // during their construction.
    SmartStylesObserverTest() { gScene = &scene_; }
    ~SmartStylesObserverTest() override
    {
        // Done while the documents and the session database still exist, because members are
        // destroyed only after this body. It also runs when a test never attached or has already
        // detached.
        observer_->AutoDetach();
        gScene = nullptr;
    }

    /// A document of its own database, with its workspace.
    struct Document {
        // The order of these members matters: the database comes first, and the workspace must be
        // allocated directly after the document for GetWorkspaceRef to find it.
        std::shared_ptr<IDataBase> dataBase = DBUtils::CreateDataBase({"TEST"});
        InterfacePtr<IDocument> document = dataBase->NewObject<IDocument>(kTestDocumentBoss);
        UIDRef workspace{dataBase.get(), dataBase->NewUID(kTestWorkspaceBoss)};
    };

    static bool Observes(const UIDRef& owner, const IObserver* observer)
    {
        // An owner without a subject counts as not observed. Otherwise both the style-list and the
        // object-style protocol must be attached lazily; one alone is not enough.
        const InterfacePtr<ISubject> subject(owner);
        return subject && subject->IsAttached(observer, kStyleListProtocol, Attachment::kLazy)
               && subject->IsAttached(observer, IStyleEntryData::kIID, Attachment::kLazy);
    }
    /// The active context's announcement that another view is in front, which may show another document.
    void BringToFront(Document* document, bool documentChanged = true)
    {
        // The scene is changed before the announcement, since the observer asks for the front
        // document while it handles the message.
        scene_.front = document ? document->document.get() : nullptr;
        // The change passes a pointer to this value, so it is static and stays valid after the
        // function returns. A null pointer announces a new view without saying that the document
        // changed.
        static ZqIID changedBy = IActiveContext::kContextDocumentChanged;
        if (const auto subject = FromSession<ISubject>())
            subject->Change(IActiveContext::kContextViewChanged, IActiveContext::kIID,
                            documentChanged ? &changedBy : nullptr);
    }
    UID NewStyle(Document& document, const char* name)
    {
        const auto style = document.dataBase->NewObject<IStyleEntryData>(kTestStyleBoss);
        style->SetValue({StyleEntry::Kind::kParagraph, ZqString::Literal(name), {}});
        // The UID alone is returned: the style stays in the document's database, and the observer
        // has to look it up there.
        return ::GetUID(style.get());
    }
    void Notify(Document& document, ZqIID protocol, const std::vector<UID>& added, const std::vector<UID>& changed,
                const std::vector<UID>& deleted)
    {
        // Calls the observer directly instead of going through the subject, so a test can use this
        // without attaching first. The three lists stay apart in the data, which lets the observer
        // treat them differently.
        ListLazyNotificationData<UID> data;
        for (const UID uid : added)
            data.ItemAdded(uid);
        for (const UID uid : changed)
            data.ItemChanged(uid);
        for (const UID uid : deleted)
            data.ItemDeleted(uid);
        observer_->LazyUpdate(InterfacePtr<ISubject>(document.workspace).get(), protocol, &data);
    }

    // The order of the members is part of the set-up: the folder before the session database kept
    // in it, and both before the objects that may ask for session singletons. Destruction runs in
    // reverse, so the database is gone before its folder.
    ExecutionContext context_;
    TempFolder folder_;
    SessionDataBase session_{TyFile(folder_ / "session")};
    // The flag's value is of no interest. The comma expression makes the call run at this point of
    // member construction, after session_ exists and before observer_ and sessionWorkspace_ are
    // initialised.
    bool sessionSingletons_ =
        (context_.SetSingletonSource([this](ClassID boss) { return session_.QuerySingleton(boss); }), true);
    Scene scene_;
    Document first_;
    Document second_;
    InterfacePtr<SmartStylesPanelSelectionObserver> observer_ =
        CreateObject<SmartStylesPanelSelectionObserver>(SmartStylesPanelSelectionObserver::kBoss, IObserver::kIID);
    // Kept as a reference to compare with, as this is the owner the observer falls back to when no
    // document is in front.
    UIDRef sessionWorkspace_ = GetUIDRef(FromWorkspace<IPreferenceWorkspace>().get());
};

TEST_F(SmartStylesObserverTest, FollowsTheStyleListsOfTheDocumentInFrontOrOfTheSession)
{
    observer_->AutoAttach();
    // No document has been brought to the front yet, so attaching picks the session's workspace.
    EXPECT_EQ(observer_->GetObservedOwner(), sessionWorkspace_);
    EXPECT_TRUE(Observes(sessionWorkspace_, observer_.get()));

    BringToFront(&first_);
    EXPECT_EQ(observer_->GetObservedOwner(), first_.workspace);
    EXPECT_TRUE(Observes(first_.workspace, observer_.get()));
    // The observer moves instead of adding: it must have let go of the previous workspace, or it
    // would hear of styles that are no longer in front.
    EXPECT_FALSE(Observes(sessionWorkspace_, observer_.get()));

    // Another view of the same document, and a change that names no document, leave it where it is.
    BringToFront(&first_);
    // The second document really is in front now, but the announcement does not say that the
    // document changed, so the observer must not move.
    BringToFront(&second_, false);
    EXPECT_EQ(observer_->GetObservedOwner(), first_.workspace);

    BringToFront(&second_);
    EXPECT_FALSE(Observes(first_.workspace, observer_.get()));
    EXPECT_TRUE(Observes(second_.workspace, observer_.get()));

    // With nothing in front the observer returns to the session's workspace instead of staying
    // with the last document.
    BringToFront(nullptr);
    EXPECT_EQ(observer_->GetObservedOwner(), sessionWorkspace_);

    observer_->AutoDetach();
    // Detaching also forgets the owner. The fixture's destructor detaches once more, so a repeat
    // has to be harmless.
    EXPECT_FALSE(observer_->GetObservedOwner());
    EXPECT_FALSE(Observes(sessionWorkspace_, observer_.get()));
}

TEST_F(SmartStylesObserverTest, HandsAddedThenChangedStylesToTheServiceUntilOneMatters)
{
    const UID body = NewStyle(first_, "Body");
    const UID heading = NewStyle(first_, "Heading");
    const UID caption = NewStyle(first_, "Caption");
    // This style exists in the database like the others, so its absence from the checked names is
    // due to its being listed as deleted, not to a failed lookup.
    const UID gone = NewStyle(first_, "Gone");

    // Deleted styles are not looked at, and a UID that names no style is passed over.
    Notify(first_, kStyleListProtocol, {heading, UID{999}}, {body}, {gone});
    // Added styles come before changed ones: "Heading" was added and "Body" changed. UID 999
    // stands between them in the data and is skipped without ending the run.
    EXPECT_THAT(scene_.checked, ElementsAre("Heading", "Body"));

    // The first that a pack holds ends it; the object-style list is handled alike.
    scene_.checked.clear();
    scene_.packed = {"Caption"};
    // "Heading" is in no pack, so the search goes on. "Caption" is, so it ends there and the
    // changed "Body" is never asked about.
    Notify(first_, IStyleEntryData::kIID, {heading, caption}, {body}, {});
    EXPECT_THAT(scene_.checked, ElementsAre("Heading", "Caption"));
}

TEST_F(SmartStylesObserverTest, IgnoresNotificationsWithoutDataAndReportsOtherProtocols)
{
    const UID body = NewStyle(first_, "Body");
    // A notification without data is dropped silently; it lies outside the scope below, where an
    // assertion is expected.
    observer_->LazyUpdate(InterfacePtr<ISubject>(first_.workspace).get(), kStyleListProtocol, nullptr);
    {
        // The expectation holds for this block only, so the notification has to be sent inside it.
        // The number in brackets is kOtherProtocol in hexadecimal.
        const ExpectedAssertions expected{
            "SmartStylesPanelSelectionObserver::LazyUpdate does not support this protocal (1a2b)"};
        Notify(first_, kOtherProtocol, {body}, {}, {});
    }
    // "Body" exists and would have been checked under a known protocol, so the empty list shows
    // that neither call got as far as the service.
    EXPECT_THAT(scene_.checked, IsEmpty());
}

} // namespace
