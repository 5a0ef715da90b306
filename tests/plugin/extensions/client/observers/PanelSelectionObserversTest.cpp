/*
 * Checks what two selection observers send to their panels when the selection or the front
 * document changes. A scene object owned by the fixture describes the document, frames, caret and
 * media; test doubles registered with the object model answer the observers' questions from it and
 * write what they receive back into it. They reach it through global pointers that are valid only
 * while a fixture exists. A test alters the scene, notifies the observer, then takes the recorded
 * messages, which empties the record for the next step. Observers remember earlier reports, so the
 * order of steps within a test matters.
 */
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentKey.h"
#include "hostlib/document/IPageItemKindTests.h"
#include "hostlib/extensions/IMediaPanelUtils.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/generative/IGenerativeFeatureUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/IMediaSuite.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionForwardingUtils.h"
#include "hostlib/selection/ITextSelectionSuite.h"
#include "hostlib/selection/IViewSelection.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/selection/SelectionMessage.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "plugin/extensions/client/GenAIPanelSelectionObserver.h"
#include "plugin/extensions/client/MediaPanelSelectionObserver.h"
#include "plugin/generative/api/IZekGenAIUtils.h"
#include "tests/support/StubCSBSelection.h"
#include "tests/support/StubSelectionManager.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The front view of a document, or none, whose selection holds some frames of known kinds, a caret or a film.

enum class Kind { kEmptyFrame, kPicture, kText, kOther };

struct Media {
    // Zero means that nothing with media is selected: TestSelection then reports the media suite
    // as disabled.
    std::int32_t kind = 0;
    std::u16string path;
    std::set<ZqIID> attributes;
    // A plain number, so that a row can also use a value the observer has no name for, such as 7.
    std::int32_t poster = 0;
};

struct Scene {
    bool hasDocument = true;
    // The value is arbitrary. A test changes it to make the same document object pass for another
    // document.
    std::int32_t documentKey = 7;
    std::shared_ptr<IDataBase> dataBase = DBUtils::CreateDataBase({"TEST"});
    // A frame missing from this map counts as kOther.
    std::map<UID, Kind> kinds;
    // Must stay below dataBase, since its initialiser uses the database and members are built in
    // declaration order.
    UIDList items{dataBase.get()};
    bool caret = false;
    bool hasMediaSuite = true;
    Media media;
    bool mediaPanelLoaded = true;
    /// Events and commands sent to extensions, as "extension type payload", and the media panel's messages.
    std::vector<std::string> events;
    std::vector<std::string> mediaMessages;
    int selectionsTakingGeneration = 0;
    int forwarded = 0;
};

// The object model creates the doubles, so they cannot be handed the fixture. They find its scene
// here; it is null outside a PanelObserverTest.
Scene* gScene = nullptr;

Scene& TheScene()
{
    // There is no null check, so a double may be called only while a fixture is alive.
    return *gScene;
}

class TestController final : public CZqUnknown<IZekController> {
public:
    using CZqUnknown::CZqUnknown;

    void ExecuteCommand(std::string_view extension, std::string_view command,
                        const std::optional<std::string>& payload) override
    {
        // The payload is optional, and without one no trailing space is added. A command "c" for
        // "x" gives "x c", and with the payload "{}" it gives "x c {}".
        TheScene().events.push_back(std::string(extension) + " " + std::string(command)
                                    + (payload ? " " + *payload : std::string()));
    }
    bool IsExtensionLoaded(std::string_view extension, bool) const override
    {
        // Only the media panel's state can be switched; other extensions count as loaded.
        return extension != kMediaPanelExtension || TheScene().mediaPanelLoaded;
    }
    std::string& GetExtensionVersion(std::string& version, std::string_view) const override { return version; }
    void DispatchExtensionEvent(std::string_view extension, std::string_view type, const std::string& payload) override
    {
        TheScene().events.push_back(std::string(extension) + " " + std::string(type) + " " + payload);
    }
    void HideHomeScreen() override { }
};

class TestMediaPanel final : public CZqUnknown<IMediaPanelUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void UpdateMediaPanel(const std::u16string& path, const std::string& type, const std::string& data) override
    {
        // Path and data are separated by bars even when the path is empty, which is why messages
        // without media read like "NoDocUpdate||false".
        TheScene().mediaMessages.push_back(type + "|" + ZqString::Literal(path).GetUTF8String() + "|" + data);
    }
};

class TestKinds final : public CZqUnknown<IPageItemKindTests> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsExcluded(const UIDRef&) const override { return false; }
    bool IsPictureFrame(const UIDRef& item) const override { return KindOf(item) == Kind::kPicture; }
    bool IsEmptyGraphicFrame(const UIDRef& item) const override { return KindOf(item) == Kind::kEmptyFrame; }
    bool IsTextFrame(const UIDRef& item) const override { return KindOf(item) == Kind::kText; }

private:
    static Kind KindOf(const UIDRef& item)
    {
        // Looks up by UID alone and ignores the database, which is enough because a scene has just
        // one.
        const auto found = TheScene().kinds.find(item.GetUID());
        return found == TheScene().kinds.end() ? Kind::kOther : found->second;
    }
};

class TestFeatures final : public CZqUnknown<IGenerativeFeatureUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void NoteContextBarHidden() override { }
    void NoteEffectOffered() override { }
    void NoteSelectionTakesGeneration() override { ++TheScene().selectionsTakingGeneration; }
};

class TestForwarding final : public CZqUnknown<ISelectionForwardingUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void ForwardSelectionChanged(const SelectionMessage*) override { ++TheScene().forwarded; }
    void ForwardSelectionAttributeChanged(const SelectionMessage*) override { ++TheScene().forwarded; }
};

class TestLayoutItems final : public CZqUnknown<ISelectionDataSuitePrivate> {
public:
    using CZqUnknown::CZqUnknown;

    // Fills the caller's rectangle and returns it in one step.
    ZqRect GetBounds(ZqRect& bounds, const IZqUnknown*) const override { return bounds = kEmptyRect; }
    void GetItems(UIDList& items) const override { items = TheScene().items; }
};

class TestText final : public CZqUnknown<ITextSelectionSuite> {
public:
    using CZqUnknown::CZqUnknown;

    ClassID GetCSBClass() const override { return kTextCSBBoss; }
    ErrorCode SelectTextRange(const UIDRef&, const TextRange&, int32_t, const TextRange&) override { return kFailure; }
    bool GetTextTarget(UIDRef& story, TextRange& range) const override
    {
        // The target is fixed. Whether there is a caret at all is settled in TestSelection, which
        // hands out this object only while the scene has one.
        story = UIDRef(TheScene().dataBase.get(), UID{1});
        range = {3, 3};
        return true;
    }
};

class TestMediaSuite final : public CZqUnknown<IMediaSuite> {
public:
    using CZqUnknown::CZqUnknown;

    // The scene keeps plain integers; the cast turns them into the suite's own type without
    // checking the range.
    MediaKind GetMediaKind() const override { return static_cast<MediaKind>(TheScene().media.kind); }
    std::u16string GetMediaPath() const override { return TheScene().media.path; }
    bool GetMediaAttribute(ZqIID attribute) const override { return TheScene().media.attributes.contains(attribute); }
    std::int32_t GetPosterKind() const override { return TheScene().media.poster; }
};

// These classes have IDs of their own, so they do not replace the host's. QueryCSB maps the host's
// IDs to them.
constexpr auto kLayoutCSB = IdFromName<ClassID>("PanelObserverTestLayoutCSB");
constexpr auto kTextCSB = IdFromName<ClassID>("PanelObserverTestTextCSB");
const BossClass kLayoutCSBClass{kLayoutCSB, {Implementation<StubCSBSelection>(), Implementation<TestLayoutItems>()}};
// TestText is registered under the suite's alternate interface ID, so a query by that ID is what
// finds it.
const BossClass kTextCSBClass{
    kTextCSB, {Implementation<StubCSBSelection>(), Implementation<TestText>(ITextSelectionSuite::kAlternateIID)}};

class TestSelection final : public StubSelectionManager {
public:
    using StubSelectionManager::StubSelectionManager;

    // Depends on the media kind alone, not on whether the selection object really has the suite.
    // With kBareSelectionBoss the answer can be true while the interface is missing.
    bool IsSuiteEnabled(ZqIID suite) const override { return suite == IMediaSuite::kIID && TheScene().media.kind; }
    bool SelectionExists(ClassID csb, ExistsKind) const override { return csb == kTextCSBBoss && TheScene().caret; }
    // The layout part is there even when no frame is selected, as its list is then merely empty.
    // The text part exists only with a caret.
    InterfacePtr<ICSBSelection> QueryCSB(ClassID csb) const override
    {
        if (csb == kLayoutCSBBoss)
            return CreateObject<ICSBSelection>(kLayoutCSB);
        if (csb == kTextCSBBoss && TheScene().caret)
            return CreateObject<ICSBSelection>(kTextCSB);
        return {};
    }
};

constexpr auto kSelectionBoss = IdFromName<ClassID>("PanelObserverTestSelection");
const BossClass kSelectionClass{kSelectionBoss, {Implementation<TestSelection>(), Implementation<TestMediaSuite>()}};
/// A selection of a kind that has no media.
constexpr auto kBareSelectionBoss = IdFromName<ClassID>("PanelObserverTestBareSelection");
// The same selection manager without IMediaSuite, used to see what the observer does when the
// interface cannot be had.
const BossClass kBareSelectionClass{kBareSelectionBoss, {Implementation<TestSelection>()}};

class TestView final : public CZqUnknown<IViewSelection> {
public:
    using CZqUnknown::CZqUnknown;

    void Initialize(IDataBase*) override { }
    void Shutdown() override { }
    bool IsInitialized() const override { return true; }
    // Ignores hasMediaSuite; that flag affects only the selection that TestContext gives.
    InterfacePtr<ISelectionManager> QuerySelectionManager() const override
    {
        return CreateObject<ISelectionManager>(kSelectionBoss);
    }
    ClassID GetSelectionBossClass() const override { return kSelectionBoss; }
};

class TestDocument final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;

    ZqString GetName() const override { return "Media"; }
    void SetName(const ZqString&) override { }
    bool IsModified() const override { return false; }
};

class TestKey final : public CZqUnknown<IDocumentKey> {
public:
    using CZqUnknown::CZqUnknown;

    int32_t GetDocumentKey() const override { return TheScene().documentKey; }
};

constexpr auto kViewBoss = IdFromName<ClassID>("PanelObserverTestView");
constexpr auto kDocumentBoss = IdFromName<ClassID>("PanelObserverTestDocument");
const BossClass kViewClass{kViewBoss, {Implementation<TestView>()}};
const BossClass kDocumentClass{kDocumentBoss, {Implementation<TestDocument>(), Implementation<TestKey>()}};

/// The view and its document live as long as the test's object model.
struct Front {
    // The class has no document interface; the view is kept as a plain object and found through
    // its IViewSelection interface.
    InterfacePtr<IZqUnknown> view = CreateObject<IZqUnknown>(kViewBoss, IViewSelection::kIID);
    InterfacePtr<IDocument> document = CreateObject<IDocument>(kDocumentBoss);
};
// Like gScene, set by the fixture. TestContext and TestFront dereference it as soon as the scene
// has a document.
Front* gFront = nullptr;

class TestContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;

    // Returns a plain pointer; Front keeps the reference that holds the object alive.
    IZqUnknown* GetContextView() const override { return TheScene().hasDocument ? gFront->view.get() : nullptr; }
    IDocument* GetContextDocument() const override { return TheScene().hasDocument ? gFront->document.get() : nullptr; }
    InterfacePtr<ISelectionManager> GetContextSelection() const override
    {
        if (!TheScene().hasDocument)
            return {};
        // Makes a new selection object on each call. That loses nothing, because its state is in
        // the scene.
        return CreateObject<ISelectionManager>(TheScene().hasMediaSuite ? kSelectionBoss : kBareSelectionBoss);
    }
    ZqRect GetContextViewBounds() const override { return {}; }
    ZqRect PasteboardToWindow(const ZqRect& rect) const override { return rect; }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }
};

class TestFront final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // Reads the same flag as TestContext, so the two ways of asking for the front document cannot
    // disagree.
    const IZqUnknown* GetFrontView() const override { return TheScene().hasDocument ? gFront->view.get() : nullptr; }
    const IZqUnknown* GetFrontDocument() const override
    {
        return TheScene().hasDocument ? gFront->document.get() : nullptr;
    }
};

/// With no view in front, the observer asks the application's own selection.
class TestWorkspaceSelection final : public CZqUnknown<IWorkspaceSelection> {
public:
    using CZqUnknown::CZqUnknown;

    InterfacePtr<ISelectionManager> QuerySelectionManager() override
    {
        return CreateObject<ISelectionManager>(kSelectionBoss);
    }
    void Initialize() override { }
    void Shutdown() override { }
};

// These registrations attach the doubles to the host's own classes, which is how the observers
// come upon them without being told that they are under test.
const AddIn kOnWorkspace{kSessionWorkspaceBoss, {Implementation<TestWorkspaceSelection>()}};
const AddIn kOnApplication{kApplicationBoss, {Implementation<TestController>()}};
const AddIn kOnSession{kSessionBoss, {Implementation<TestContext>()}};
const AddIn kOnUtils{kUtilsBoss,
                     {Implementation<TestMediaPanel>(), Implementation<TestKinds>(), Implementation<TestFeatures>(),
                      Implementation<TestForwarding>(), Implementation<TestFront>()}};

// Inserting true under this key stands for being inside the idle delivery. The fixture's
// destructor clears it again.
constexpr TessarySessionDataStoreKeyType kIdleDeliveryKey{129};
// Spelled as TestController joins its parts: extension, event type and payload with single spaces
// between them.
constexpr char kRefresh[] = "com.corvane.tessary.genaipanel refreshPanel {}";
constexpr char kClear[] = "com.corvane.tessary.genaipanel clearPanel {}";

class PanelObserverTest : public testing::Test {
protected:
    PanelObserverTest()
    {
        // A base constructor finishes before the members of a derived fixture are built, so both
        // globals are already set when observer_ is created.
        gScene = &scene_;
        gFront = &front_;
    }
    // The derived fixture's observer_ has been released by now, so no observer is left to ask the
    // scene. Session data and locale are process-wide and would otherwise leak into the next test.
    ~PanelObserverTest() override
    {
        TessarySessionDataManager::GetInstance().Clear();
        WLocaleSetting::SetLocale(locale_);
        gFront = nullptr;
        gScene = nullptr;
    }

    UIDRef Frame(Kind kind)
    {
        // The class given for the new UID plays no part here; what the frame counts as is decided
        // by the entry in kinds. The frame is not selected until Select is called.
        const UIDRef frame(scene_.dataBase.get(), scene_.dataBase->NewUID(kViewBoss));
        scene_.kinds[frame.GetUID()] = kind;
        return frame;
    }
    void Select(std::initializer_list<UIDRef> items)
    {
        // Replaces the whole selection, so Select({}) leaves nothing selected.
        scene_.items = UIDList(scene_.dataBase.get());
        for (const UIDRef& item : items)
            scene_.items.Append(item.GetUID());
    }
    /// The events sent since the last look.
    std::vector<std::string> TakeEvents() { return std::exchange(scene_.events, {}); }

    ExecutionContext context_;
    // Read while the fixture is built, before a test can change the locale, so that the destructor
    // can restore it.
    ZqLocaleId locale_ = WLocaleSetting::GetLocale();
    Scene scene_;
    Front front_;
};

// The generative-AI panel.

class GenAIPanelObserverTest : public PanelObserverTest {
protected:
    InterfacePtr<GenAIPanelSelectionObserver> observer_ =
        CreateObject<GenAIPanelSelectionObserver>(GenAIPanelSelectionObserver::kBoss, IObserver::kIID);
};

TEST_F(GenAIPanelObserverTest, WithoutADocumentThePanelIsClearedOnEachChange)
{
    scene_.hasDocument = false;
    // Clearing is not held back as a repeat: two changes without a document give two events.
    observer_->HandleSelectionChanged(nullptr);
    observer_->HandleSelectionChanged(nullptr);
    EXPECT_THAT(TakeEvents(), ElementsAre(kClear, kClear));

    // The two changes that the panel's own edit makes send nothing, not even the clearing.
    Utils<IZekGenAIUtils>()->SetRefreshSuppression(true);
    observer_->HandleSelectionChanged(nullptr);
    observer_->HandleSelectionChanged(nullptr);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // The suppression was used up by the two changes before, so the third gets through without
    // anyone switching it off.
    observer_->HandleSelectionChanged(nullptr);
    EXPECT_THAT(TakeEvents(), ElementsAre(kClear));
}

TEST_F(GenAIPanelObserverTest, RefreshesOnlyWhenWhatItReportedMayHaveChanged)
{
    // Nothing eligible: the first report is news, the same again is not.
    Select({Frame(Kind::kOther)});
    observer_->HandleSelectionChanged(nullptr);
    EXPECT_THAT(TakeEvents(), ElementsAre(kRefresh));
    // The observer remembers its last report. Each step below starts from the state the previous
    // one left, so the steps cannot be reordered freely.
    observer_->HandleSelectionChanged(nullptr);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // An eligible frame refreshes on every change, and its going once more.
    const UIDRef picture = Frame(Kind::kPicture);
    Select({picture});
    // An unchanged eligible frame still refreshes both times, because its content may have changed
    // even if the selection did not.
    observer_->HandleSelectionChanged(nullptr);
    observer_->HandleSelectionChanged(nullptr);
    EXPECT_THAT(TakeEvents(), ElementsAre(kRefresh, kRefresh));
    Select({});
    // Only the first of these two changes is news, as it goes from a picture to nothing. The
    // second repeats "nothing eligible" and stays silent.
    observer_->HandleSelectionChanged(nullptr);
    observer_->HandleSelectionChanged(nullptr);
    EXPECT_THAT(TakeEvents(), ElementsAre(kRefresh));

    // Another document in front.
    scene_.documentKey = 8;
    // The selection is as empty as before, but the key went from 7 to 8, so one refresh is due.
    // The second change finds 8 already reported.
    observer_->HandleSelectionChanged(nullptr);
    observer_->HandleSelectionChanged(nullptr);
    EXPECT_THAT(TakeEvents(), ElementsAre(kRefresh));

    // Two eligible frames are not one.
    Select({picture, Frame(Kind::kText)});
    // Two eligible frames are treated as nothing eligible. That is also what was last reported for
    // this document, so no event follows.
    observer_->HandleSelectionChanged(nullptr);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(GenAIPanelObserverTest, TellsTheHostOfChangesAndOfSelectionsThatTakeGeneration)
{
    Select({Frame(Kind::kPicture)});
    observer_->HandleSelectionChanged(nullptr);
    Select({Frame(Kind::kEmptyFrame)});
    observer_->HandleSelectionChanged(nullptr);
    // The empty frame is still selected here; it is the caret that raises the count. Over the
    // three changes it goes 1, 1, 2, while every change is forwarded.
    scene_.caret = true;
    observer_->HandleSelectionChanged(nullptr);
    EXPECT_EQ(scene_.forwarded, 3);
    // The picture frame and the caret, not the empty frame.
    EXPECT_EQ(scene_.selectionsTakingGeneration, 2);
}

TEST_F(GenAIPanelObserverTest, AttributeChangesCountOnlyDuringTheIdleDelivery)
{
    Select({Frame(Kind::kPicture)});
    // Outside the idle delivery an attribute change is dropped entirely: the panel gets no event
    // and the host no forwarded message.
    observer_->HandleSelectionAttributeChanged(nullptr);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(scene_.forwarded, 0);

    TessarySessionDataManager::GetInstance().Insert(kIdleDeliveryKey, true);
    observer_->HandleSelectionAttributeChanged(nullptr);
    EXPECT_THAT(TakeEvents(), ElementsAre(kRefresh));
    EXPECT_EQ(scene_.forwarded, 1);
}

// The media panel.

class MediaPanelObserverTest : public PanelObserverTest {
protected:
    // Returns the messages recorded so far and leaves the list empty, so each expectation covers
    // only what came after the previous look.
    std::vector<std::string> Messages() { return std::exchange(scene_.mediaMessages, {}); }
    /// As when another view comes to the front: the observer follows the front selection and hears a change of it.
    void Changed() { observer_->Update(IActiveContext::kContextViewChanged, nullptr, IActiveContext::kIID, nullptr); }
    /// As the selection tells of a change of what is selected.
    void AttributesChanged()
    {
        // The message lives on the stack, so the observer may use it only during the Update call.
        SelectionMessage message(SelectionMessage::Type::kSelectionAttributesChanged);
        observer_->Update(kLayoutSelectionBoss, nullptr, kSelectionMessageProtocol, &message);
    }

    InterfacePtr<MediaPanelSelectionObserver> observer_ =
        CreateObject<MediaPanelSelectionObserver>(MediaPanelSelectionObserver::kBoss, IObserver::kIID);
};

TEST_F(MediaPanelObserverTest, TellsWhatTheSelectionHolds)
{
    struct Row {
        const char* name;
        Media media;
        // Combined with 0x0100 below to form the locale: 3 gives 0x0103, 0 gives 0x0100.
        std::uint16_t localeVariant;
        const char* message;
    };
    // After the path comes the data. In the first row both play flags give "true,true", poster 2
    // gives "FromMedia" and locale variant 3 the closing "true". Poster 0 becomes "None", 3
    // "ProxyImage", and the unknown 7 an empty field, not an error. Sounds carry one flag more
    // than films, for being hidden when inactive.
    const Row rows[] = {
        {"a film, poster from the media, both flags",
         {IMediaSuite::kVideo, u"/m/dunes.mp4", {IMediaSuite::kPlayOnPageLoad, IMediaSuite::kPlaysInLoop}, 2},
         3,
         "VideoUpdate|/m/dunes.mp4|,true,true,FromMedia,true"},
        {"a film from an address",
         {IMediaSuite::kVideoFromURL, u"/m/clip.mov", {}, 3},
         0,
         "VideoUpdate|/m/clip.mov|,false,false,ProxyImage,false"},
        {"a sound with a poster of no known kind",
         {IMediaSuite::kSound, u"/m/wind.mp3", {}, 7},
         0,
         "AudioUpdate|/m/wind.mp3|,false,false,,false,false"},
        {"a sound hidden when inactive",
         {IMediaSuite::kSoundFromURL, u"/m/rain.wav", {IMediaSuite::kHiddenWhenInactive}, 0},
         3,
         "AudioUpdate|/m/rain.wav|,false,false,None,true,true"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WLocaleSetting::SetLocale({static_cast<std::uint16_t>(0x0100 | row.localeVariant), UILanguage::kEnglishUS});
        // Overwrites the media as a whole, so no attribute or poster survives from the previous
        // row.
        scene_.media = row.media;
        Changed();
        // Exactly one message per row; taking it also empties the record for the next one.
        EXPECT_THAT(Messages(), ElementsAre(row.message));
    }
}

TEST_F(MediaPanelObserverTest, WithoutMediaTheMessageSaysWhatElseIsSelected)
{
    // With variant 0 the flag that closes each message is false, as in the table test. The scene's
    // media kind stays 0, so the observer has to describe the other selection.
    WLocaleSetting::SetLocale({0x0100, UILanguage::kEnglishUS});
    const UIDRef empty = Frame(Kind::kEmptyFrame);
    Select({empty});
    Changed();
    // Both frames are empty graphic frames, yet two of them no longer count as an empty frame and
    // are reported as a multiple selection.
    Select({empty, Frame(Kind::kEmptyFrame)});
    Changed();
    // A single text frame gets the same message as several frames, since only an empty graphic
    // frame has one of its own.
    Select({Frame(Kind::kText)});
    Changed();
    scene_.hasDocument = false;
    Changed();
    // Taken once at the end, so the order of the four messages is checked too.
    EXPECT_THAT(Messages(), ElementsAre("EmptyGraphicFrameUpdate||false", "DocWithNoOrMultipleSelection||false",
                                        "DocWithNoOrMultipleSelection||false", "NoDocUpdate||false"));
}

TEST_F(MediaPanelObserverTest, SaysNothingWithoutItsPanelOrOutsideTheIdleDelivery)
{
    scene_.media = {IMediaSuite::kVideo, u"/m/dunes.mp4", {}, 1};
    // The media is set and would be reported, so the silence is due to the panel alone.
    scene_.mediaPanelLoaded = false;
    Changed();
    EXPECT_THAT(Messages(), IsEmpty());

    scene_.mediaPanelLoaded = true;
    // The suite still reports itself enabled, since the media kind is set, but the interface is
    // missing. The observer has to cope with that and say nothing.
    scene_.hasMediaSuite = false;
    Changed();
    EXPECT_THAT(Messages(), IsEmpty());

    scene_.hasMediaSuite = true;
    Changed();
    EXPECT_EQ(Messages().size(), 1U);
    // A change of view was reported without the key, but a message about changed attributes needs
    // it. The same call is silent here and heard after the insertion below.
    AttributesChanged();
    EXPECT_THAT(Messages(), IsEmpty());
    TessarySessionDataManager::GetInstance().Insert(kIdleDeliveryKey, true);
    AttributesChanged();
    EXPECT_EQ(Messages().size(), 1U);
}

} // namespace
