/*
 * Drives the picker's callbacks through the host API that the helper registers, and checks what
 * reaches the document, the session data and the local cloud. A numbered action, text or boolean
 * goes in through Act(), Text() or Boolean(); the helper then acts on stubs, which record the
 * saves, closes and workspace paths they are handed. Much of that state is global (session keys,
 * TheFront(), TheDocument(), TheSaves(), LocalCloud), so the fixtures put it back when a test
 * ends. ZekCdoSaveFileTest adds a database, so that the document has a file to lose or keep, and
 * ZekCdoOpenTest adds a connected store with scripted alert answers.
 */
#include "plugin/clouddocs/documents/ZekCdoClientHelper.h"
#include "host/services/CloudStore.h"
#include "host/services/LocalCloud.h"
#include "host/services/LocalExtensions.h"
#include "host/services/LocalSharing.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/document/IStyleLists.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/application/GoToURLUtils.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/zek/host/ClientHostAPI.h"
#include "plugin/extensions/client/api/IZekCdoClientHelper.h"
#include "plugin/shell/FrontisPlugin.h"
#include "tests/plugin/clouddocs/FrontDocumentScene.h"
#include "tests/support/CountingCloseAllCmd.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/clouddocs/CloudID.h"
#include "hostlib/clouddocs/CloudServiceSettings.h"
#include "hostlib/clouddocs/PendingCloudWorkflowUtils.h"
#include "hostlib/clouddocs/REVODivuvaz.h"
#include <filesystem>
#include <fstream>

namespace {

using namespace cdokeys;
using testing::ElementsAre;

using front_document_scene::TestDocument;
using front_document_scene::TestFront;
using front_document_scene::TheDocument;
using front_document_scene::TheFront;

/// The workspace of the test's document, when it has one.
UIDRef gDocumentWorkspace;

// Sits on the document's boss and answers whatever gDocumentWorkspace holds at the time of the
// call, so a test can give the document a workspace after the document has been created.
class TestDocumentWorkspace final : public CZqUnknown<IDocumentWorkspace> {
public:
    using CZqUnknown::CZqUnknown;
    // A default UIDRef, the value outside the workspace test, means that the document has no
    // workspace.
    UIDRef GetWorkspaceRef() const override { return gDocumentWorkspace; }
};

// Both implementations belong to one boss, so the object that the fixture creates as an IDocument
// can also be asked for its IDocumentWorkspace.
const BossClass kDocumentClass{kDocumentBoss,
                               {Implementation<TestDocument>(), Implementation<TestDocumentWorkspace>()}};

/// The view in front shows the front document.
class TestActiveContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;
    IZqUnknown* GetContextView() const override { return nullptr; }
    // An empty title stands for having no document in front, even though TheDocument() still holds
    // one. The workspace test uses this to move a path from the document's workspace to the
    // session's.
    IDocument* GetContextDocument() const override { return TheFront().title.empty() ? nullptr : TheDocument().get(); }
    InterfacePtr<ISelectionManager> GetContextSelection() const override { return {}; }
    ZqRect GetContextViewBounds() const override { return {}; }
    ZqRect PasteboardToWindow(const ZqRect& rect) const override { return rect; }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }
};
const AddIn kOnSessionForContext{kSessionBoss, {Implementation<TestActiveContext>()}};

/// What the workspace utility of pending codes 1021 and 1022 was handed.
struct WorkspaceHand {
    // Borrowed, and compared by address with interface pointers that the test itself holds.
    IZqUnknown* workspace;
    std::string path;
    std::int32_t mode;
};
// The fixture does not clear this list, so the test that reads it empties it before each of its
// cases.
std::vector<WorkspaceHand> gWorkspaceHands;

class TestWorkspacePaths final : public CZqUnknown<IPendingWorkspacePathUtils> {
public:
    using CZqUnknown::CZqUnknown;
    void TakePath(IZqUnknown* workspace, const std::string& path, std::int32_t mode) override
    {
        // The path is copied, while the workspace stays a plain pointer that is good for as long
        // as the test's database and session are.
        gWorkspaceHands.push_back({workspace, path, mode});
    }
};

/// The host's saves, as far as the picker's flows reach them: each answers what the test gave it, and is counted.
struct Saves {
    // The results default to success, so a test names just the one it wants to fail. Assigning a
    // fresh Saves resets the counters along with the results.
    ErrorCode frontSave = kSuccess;
    ErrorCode cloudSave = kSuccess;
    int frontSaves = 0;
    // Counts copies saved on the computer. Copies sent to the cloud appear in cloudSaves instead,
    // with kSaveCopyMode.
    int copies = 0;
    int closes = 0;
    /// Where the picker's saves to the cloud went, and with which mode.
    std::vector<std::pair<std::string, std::int32_t>> cloudSaves;
    /// What a copy saved to the cloud leaves there, as the host's save would.
    std::function<void(const TyFile&)> onCloudCopy;
};

// One object shared by the stub and the tests. Assigning {} to it also drops onCloudCopy, which
// matters because that callback may capture locals of the test that set it.
Saves& TheSaves()
{
    static Saves saves;
    return saves;
}

// Stands in for the host's document handling without touching a document or a file. Closing is
// merely counted, so the front document is still there afterwards and a case can go on to use it.
class TestDocumentFiles final : public CZqUnknown<IDocumentHandlerUtils> {
public:
    using CZqUnknown::CZqUnknown;
    bool CloseDocument(IDocument&) override
    {
        ++TheSaves().closes;
        return true;
    }
    bool ValidateDocument(IDocument&, Validation) override { return true; }
    bool CloseAllDocuments(bool, bool) override { return true; }
    ErrorCode SaveFrontDocument() override
    {
        ++TheSaves().frontSaves;
        return TheSaves().frontSave;
    }
    ErrorCode SaveACopyOfFrontDocument() override
    {
        ++TheSaves().copies;
        return kSuccess;
    }
    // The save is recorded before the result is given, so a save that fails is counted as well.
    // Nothing is written to the file; a test that needs content in the cloud puts it there through
    // onCloudCopy.
    ErrorCode SaveDocumentTo(IDocument&, const TyFile& file, std::int32_t mode, bool, std::int32_t) override
    {
        TheSaves().cloudSaves.emplace_back(file.GetPath().string(), mode);
        // The callback is checked first because calling an empty std::function throws. It runs for
        // copies and not for kSaveAsMode.
        if (mode == kSaveCopyMode && TheSaves().onCloudCopy)
            TheSaves().onCloudCopy(file);
        return TheSaves().cloudSave;
    }
};
const AddIn kOnUtils{
    kUtilsBoss,
    {Implementation<TestFront>(), Implementation<TestDocumentFiles>(), Implementation<TestWorkspacePaths>()}};

// Common ground for the tests: a plug-in session, a temporary profile, a document in front and the
// helper with its callbacks registered. It derives from the main-loop fixture, whose loop_ lets
// the tests wait for answers that come later.
class ZekCdoClientHelperTest : public MainLoopTest {
protected:
    ZekCdoClientHelperTest()
    {
        GetPlugIn()->LoadFactories(kFrontisPluginID, &context_.Session());
        // The profile is this test's own folder. The tests also build their local files and the
        // store's "Cloud" folder inside it, so nothing carries over from one test to the next on
        // disk.
        FileUtils::SetProfileFolder(TyFile(profile_.Path()));
        LocalCloud::Instance().Reset();
        TheDocument() = CreateObject<IDocument>(kDocumentBoss);
        helper_ = FromApplication<IZekCdoClientHelper>();
        // A constructor cannot use the ASSERT macros, which return from the function. A missing
        // helper is therefore passed over here and reported by the ASSERT_TRUE(helper_) of the
        // first test.
        if (helper_)
            helper_->RegisterHostApi();
        // host_ is a copy of the registered callbacks, so it has to be taken after
        // RegisterHostApi() has filled them in.
        host_ = lumoclouddoc::CDHostApi::GetCdoClientHostAPIObject();
    }

    ~ZekCdoClientHelperTest() override
    {
        // The helper and the document go while context_ is still alive, since members are
        // destroyed after this body. TheDocument() is global and would otherwise outlive the
        // session.
        helper_.reset();
        TheDocument().reset();
        TheFront() = {};
        TheSaves() = {};
        LocalCloud::Instance().Reset();
        // The session data is a singleton, so a key left behind would steer the next test. A
        // pending code of 1014, for example, would divert the next opened path to a workflow.
        for (const auto key : {kPendingWorkflow, kCloseAfterSave, kCloseAllAfterSave, kOtherState, kSaveFileName,
                               kSaveDialogActive, kPlaceButtonLabel, kPickerState, kSaveAsReopened, kOpenRequests})
            Session().Remove(key);
    }

    static TessarySessionDataManager& Session() { return TessarySessionDataManager::GetInstance(); }

    // The braces turn a plain number into the callback type, so a test can also ask for kinds that
    // have no answer, such as 12.
    std::string Text(std::int32_t kind) { return host_.text(lumozekhost::cdo::StringReturnCallbackType{kind}); }
    bool Boolean(std::int32_t kind) { return host_.boolean(lumozekhost::cdo::BoolReturnCallbackType{kind}); }
    // The argument's meaning depends on the kind: for 0 it is a target in the cloud, for 2 a file
    // name on the computer, for 4 a JSON list of the selected assets. Kinds 1, 3 and 6 are sent
    // without one.
    void Act(std::int32_t kind, const std::string& argument = {}, bool flag = false)
    {
        host_.action(lumozekhost::cdo::ActionToPerformType{kind}, argument, flag);
    }

    // Declared first and so destroyed last of these members, which keeps the folder in place while
    // the helper and the session shut down.
    TempFolder profile_;
    ExecutionContext context_;
    InterfacePtr<IZekCdoClientHelper> helper_;
    lumozekhost::cdo::ClientHostAPIInfo host_;
};

// The helper has to register with two host APIs: the one host_ was copied from in the fixture and
// the one in lumozekhost::cdo. Checking host_ alone would miss a registration left out on the
// other side.
TEST_F(ZekCdoClientHelperTest, RegistersItsCallbacksWithBothSides)
{
    ASSERT_TRUE(helper_);
    ASSERT_TRUE(host_.action && host_.text && host_.promiseText && host_.boolean);
    EXPECT_TRUE(lumozekhost::cdo::GetCdoClientHostAPIObject().text);
    // get() waits until the promise is kept, so a refusal has to fulfil it too. Kind 3 has a plain
    // text, the front document's title, but its promised form gives the fixed refusal.
    EXPECT_EQ(host_.promiseText(lumozekhost::cdo::StringReturnCallbackType{3})->get_future().get(),
              "UnSupported Result");
}

// Walks through the queries that read session keys and the front document. Keys that are absent
// have to give the defaults, so the order matters: each default is checked before its key is
// inserted.
TEST_F(ZekCdoClientHelperTest, AnswersTheSessionsQueries)
{
    struct Case {
        std::int32_t pending;
        std::int16_t reopened;
        bool savingForShare;
        std::string shareState1027;
    };
    // The rows separate two answers. Boolean 1 is true for the pending code 1029 or for a set
    // kSaveAsReopened, whatever the code; text 11 is "true" for 1027 alone, so its neighbour 1028
    // must give "false".
    for (const Case& item : {Case{0, 0, false, "false"}, Case{1027, 0, false, "true"}, Case{1028, 0, false, "false"},
                             Case{1029, 0, true, "false"}, Case{0, 1, true, "false"}}) {
        Session().Insert(kPendingWorkflow, item.pending);
        Session().Insert(kSaveAsReopened, item.reopened);
        EXPECT_EQ(Boolean(1), item.savingForShare) << item.pending;
        EXPECT_EQ(Text(11), item.shareState1027) << item.pending;
    }
    EXPECT_EQ(Text(8), "Place");
    // A stored label takes the place of the default "Place", and unlike the stored file name it is
    // not tested for being used up.
    Session().Insert(kPlaceButtonLabel, ZqString::Literal("Relink"));
    EXPECT_EQ(Text(8), "Relink");
    EXPECT_EQ(Text(7), "false");
    Session().Insert(kSaveDialogActive, std::int16_t{1});
    EXPECT_EQ(Text(7), "true");
    EXPECT_EQ(Text(9), "cdo-tessary-2");
    EXPECT_EQ(Text(2), "");
    EXPECT_EQ(Text(3), "");
    // Setting the title is enough to put a document in front for the stubs. Before this line text
    // 3 is empty instead of failing.
    TheFront().title = "Flyer.tysd";
    EXPECT_EQ(Text(3), "Flyer.tysd");
    EXPECT_EQ(Text(6), "[]");
    // Asked on the main thread, the main-thread queries answer at once instead of waiting for it.
    EXPECT_EQ(Text(4), "false");
    // Checks the shape alone, a hyphen at index 2, as the rest of the text may differ. substr
    // throws if the text has fewer than two characters, which also fails the test.
    EXPECT_EQ(Text(10).substr(2, 1), "-");

    // Has to exist before the calls below, because these unsupported kinds raise assertions as
    // well as answering. It stays in force until the test ends.
    const ExpectedAssertions expected{"StringReturnCallbackType", "BoolReturnCallbackType", "IntegerReturnCallbackType",
                                      "Not Implemented"};
    EXPECT_EQ(Text(12), "UnSupported Result");
    EXPECT_FALSE(Boolean(2));
    Act(12);
    Act(8);
}

// Text 5 picks its name in steps: the stored name if there is one, else the title of the document
// in front, else "Untitled-1". A pending copy then adds the copy text to the title.
TEST_F(ZekCdoClientHelperTest, SuggestsTheStoredNameOnceAndElseTheDocumentsWithItsCopyText)
{
    EXPECT_EQ(Text(5), "Untitled-1");
    Session().Insert(kSaveFileName, ZqString::Literal("Chosen.tysd"));
    TheFront().title = "Flyer";
    // Reading the stored name uses it up. The first call gives "Chosen.tysd"; the second finds the
    // key empty and falls back to the title "Flyer".
    EXPECT_EQ(Text(5), "Chosen.tysd");
    EXPECT_EQ(Text(5), "Flyer");

    // A copy: the copy text goes before the cloud's extension, or at the end of a name without one.
    Session().Insert(kPendingWorkflow, kSaveACopy);
    // The expected text comes from the same string key, so the test does not depend on how the
    // copy text is translated.
    const std::string copyText = ZqString::Key(std::string_view("kAppendCopyToFileName")).Translated().GetUTF8String();
    EXPECT_EQ(Text(5), "Flyer" + copyText);
    // The extension starts at the last dot: "Flyer.v2.tysd" splits into "Flyer.v2" and ".tysd",
    // and the copy text goes between them.
    TheFront() = {.title = "Flyer.v2.tysd", .cloud = {.reference = "cloud:Flyer.v2.tysd"}};
    EXPECT_EQ(Text(5), "Flyer.v2" + copyText + ".tysd");
    TheFront() = {.title = "Flyer", .cloud = {.reference = "cloud:Flyer"}};
    // A cloud document is expected to have an extension, so this name raises an assertion. The
    // answer is still usable, with the copy text at the end.
    const ExpectedAssertions expected{"File extension is empty"};
    EXPECT_EQ(Text(5), "Flyer" + copyText);
}

TEST_F(ZekCdoClientHelperTest, OpensNothingThroughAnEmptyHandleOfTheCloud)
{
    LocalCloud::Instance().UseStore(TyFile((profile_.Path() / "Cloud").string()));
    // The session has its cloud access, but no library behind it.
    LocalCloud::Instance().connected = false;
    // Makes sure that the test reaches the case it is about. Without a holder in the session the
    // open could stop earlier, and the empty list below would prove nothing about an empty handle.
    ASSERT_TRUE(FromSession<CloudAssetManagerHolder>());
    Act(4, R"([{"uri": "cloud:Flyer.tysd"}])");
    EXPECT_TRUE(LocalCloud::Instance().opened.empty());
}

// A selection is a JSON array of objects with a text "uri". Whatever does not fit is skipped
// without an error, and the flag tells whether a reference was found.
TEST_F(ZekCdoClientHelperTest, ReadsOnlyTheReferencesOfASelection)
{
    // Covers an empty list, text that is not JSON, an object in place of the list, members with a
    // numeric or absent "uri" or that are not objects, and a byte 0xFF, which cannot occur in
    // UTF-8. The last one is no raw string because it needs the \xff escape.
    for (const std::string& selection : std::vector<std::string>{
             "[]", "not json", R"({"uri": "x"})", R"([{"uri": 4}, {"id": "x"}, 7])", "[{\"uri\": \"cloud:\xff\"}]"}) {
        std::vector<std::string> uris;
        // Starts as true, so that the check below fails if the parser leaves the flag untouched.
        bool generated = true;
        ZekCdoClientHelper::ParseSelectedAssets(selection, uris, &generated);
        EXPECT_TRUE(uris.empty()) << selection;
        EXPECT_FALSE(generated) << selection;
    }
    std::vector<std::string> uris;
    // The flag is optional, hence the null pointer. References come out in the order of the
    // selection, and other members such as "name" are ignored.
    ZekCdoClientHelper::ParseSelectedAssets(R"([{"uri": "cloud:A"}, {"uri": "cloud:B", "name": "B"}])", uris, nullptr);
    EXPECT_THAT(uris, ElementsAre("cloud:A", "cloud:B"));
}

// Bounds the nesting that the parser accepts. The reference itself lies near the top in each case,
// so a count of 0 shows that a selection which is too deep is refused as a whole and not read up
// to the limit.
TEST_F(ZekCdoClientHelperTest, ASelectionIsReadTo500LevelsAndNoDeeper)
{
    // The list itself is the first level; a member beside the reference takes the selection down to `depth`.
    struct Case {
        int depth;
        std::size_t references;
    };
    for (const Case item : {Case{2, 1}, Case{500, 1}, Case{501, 0}}) {
        SCOPED_TRACE(item.depth);
        // The outer list uses one level, so depth 2 gives one inner pair, [{"uri": "cloud:A"},
        // []], and depth 501 gives 500 inner pairs, one level too many.
        const auto inner = static_cast<std::size_t>(item.depth - 1);
        const std::string selection =
            R"([{"uri": "cloud:A"}, )" + std::string(inner, '[') + std::string(inner, ']') + "]";
        std::vector<std::string> uris;
        ZekCdoClientHelper::ParseSelectedAssets(selection, uris, nullptr);
        EXPECT_EQ(uris.size(), item.references);
    }
}

TEST_F(ZekCdoClientHelperTest, AConflictIsPutToTheUserWithNeitherVersionAsTheDefault)
{
    std::vector<CAlert::Request> asked;
    const auto previous = CAlert::SetDialogPresenter([&asked](const CAlert::Request& request) {
        asked.push_back(request);
        // Buttons are answered by numbers from 1 while the vector counts from 0, so 2 is
        // buttons[1] and not the kAcceptRemoteString button checked below.
        return CAlert::Answer{.button = 2};
    });
    const auto asset = std::make_shared<nbx::assets_v2::CorvaneAsset>();
    asset->syncState = 2;
    ZekCdoClientHelper::CheckConflict("/cloud/Flyer.tysd", asset);
    // The former presenter comes back before the first ASSERT, which may leave the test early. The
    // lambda refers to the local list and must not stay installed after it.
    CAlert::SetDialogPresenter(previous);
    ASSERT_EQ(asked.size(), 1u);
    // Pressing Return must not choose between the two versions, as either choice gives up the
    // other one.
    EXPECT_EQ(asked[0].defaultButton, CAlert::kNoDefaultButton);
    ASSERT_EQ(asked[0].buttons.size(), 2u);
    EXPECT_EQ(asked[0].buttons[0].GetUTF8String(),
              ZqString::Key(std::string_view("kAcceptRemoteString")).Translated().GetUTF8String());
}

// Code 1014 leads to the utility "132101" with mode 13. ZekCdoOpenTest relies on this same route
// to learn which paths would have been opened.
TEST_F(ZekCdoClientHelperTest, APendingWorkflowTakesTheDownloadedPathOnce)
{
    Session().Insert(kPendingWorkflow, std::int32_t{1014});
    EXPECT_TRUE(ZekCdoClientHelper::HandPathToPendingWorkflow("/cloud/Card.tysd"));
    ASSERT_EQ(LocalCloud::Instance().handed.size(), 1u);
    EXPECT_EQ(LocalCloud::Instance().handed[0].utility, "132101");
    EXPECT_EQ(LocalCloud::Instance().handed[0].path, "/cloud/Card.tysd");
    EXPECT_EQ(LocalCloud::Instance().handed[0].mode, 13);
    // Handing the path over sets the code to 0. That is why the second call, with the same path,
    // answers false and the caller has to deal with the path itself.
    EXPECT_EQ(GetSessionIntValue(kPendingWorkflow), 0);
    EXPECT_FALSE(ZekCdoClientHelper::HandPathToPendingWorkflow("/cloud/Card.tysd"));

    // Codes without a continuation, and the share states, are no pending workflow: they stay.
    for (const std::int32_t code : {1005, 1027}) {
        Session().Insert(kPendingWorkflow, code);
        EXPECT_FALSE(ZekCdoClientHelper::HandPathToPendingWorkflow("/cloud/Card.tysd")) << code;
        EXPECT_EQ(GetSessionIntValue(kPendingWorkflow), code);
    }
    // Still the one entry from code 1014: neither the repeated call nor the two codes above handed
    // anything over.
    EXPECT_EQ(LocalCloud::Instance().handed.size(), 1u);
}

// Codes 1021 and 1022 share one utility and differ in the mode, 0 and 1. With a document in front
// the path goes to that document's workspace, otherwise to the session's.
TEST_F(ZekCdoClientHelperTest, TheWorkspaceWorkflowsTakeTheWorkspaceOfTheDocumentInFront)
{
    // gDocumentWorkspace keeps a plain pointer to this database, so the database has to live until
    // the reference is cleared at the end of the test.
    const std::shared_ptr<IDataBase> dataBase = DBUtils::CreateDataBase({"TEST"});
    gDocumentWorkspace = UIDRef(dataBase.get(), dataBase->NewUID(kWorkspaceBoss));
    const InterfacePtr<IPreferenceWorkspace> documents(gDocumentWorkspace);
    const InterfacePtr<IPreferenceWorkspace> sessions = FromWorkspace<IPreferenceWorkspace>();
    // Both pointers serve as expected values. If one were null, a null workspace handed over by
    // the helper would count as a match.
    ASSERT_TRUE(documents && sessions);
    struct Case {
        std::int32_t code;
        std::string front;
        IZqUnknown* workspace;
        std::int32_t mode;
    };
    // The third row repeats code 1021 without a title, so the front document alone decides between
    // the two workspaces.
    for (const Case& item : {Case{1021, "Flyer.tysd", documents.get(), 0}, Case{1022, "Flyer.tysd", documents.get(), 1},
                             Case{1021, "", sessions.get(), 0}}) {
        gWorkspaceHands.clear();
        TheFront().title = item.front;
        // Inserted for each row, because a successful hand-over clears the code.
        Session().Insert(kPendingWorkflow, item.code);
        EXPECT_TRUE(ZekCdoClientHelper::HandPathToPendingWorkflow("/cloud/Grid.tysd")) << item.code;
        ASSERT_EQ(gWorkspaceHands.size(), 1u) << item.code;
        EXPECT_EQ(gWorkspaceHands[0].workspace, item.workspace) << item.code << item.front;
        EXPECT_EQ(gWorkspaceHands[0].path, "/cloud/Grid.tysd");
        EXPECT_EQ(gWorkspaceHands[0].mode, item.mode);
    }
    // The database goes away with this test, and a reference left here would point to nothing for
    // the next document.
    gDocumentWorkspace = {};
}

// Action 1 leaves the cloud picker for the computer. The waiting workflow 1023 is continued with
// an empty path, since no file has been chosen yet, and its code is cleared.
TEST_F(ZekCdoClientHelperTest, TurningToTheComputerContinuesTheTextWorkflowHere)
{
    Session().Insert(kPendingWorkflow, std::int32_t{1023});
    {
        // No menus in this test to perform an action with.
        const ExpectedAssertions expected{"iActionMgr"};
        // The inner block ends the expectation right after the action, so an assertion raised
        // later in the test would not be covered by it.
        Act(1);
    }
    ASSERT_EQ(LocalCloud::Instance().handed.size(), 1u);
    EXPECT_EQ(LocalCloud::Instance().handed[0].utility, "119589");
    EXPECT_EQ(LocalCloud::Instance().handed[0].path, "");
    EXPECT_EQ(GetSessionIntValue(kPendingWorkflow), 0);
}

// Action 2 saves on the computer. A close that waited for the save happens only on success;
// otherwise its key keeps the value 4. Cancelling also counts as an abandoned save, while a
// failure does not.
TEST_F(ZekCdoClientHelperTest, AComputerSaveThatFailsClosesNothingThatWaitedForIt)
{
    TheFront().title = "Flyer.tysd";
    struct Case {
        ErrorCode result;
        int closes;
        std::int32_t closeKeyAfter;
        int abandoned;
    };
    for (const Case& item : {Case{kSuccess, 1, 0, 0}, Case{kCancel, 0, 4, 1}, Case{kFailure, 0, 4, 0}}) {
        TheSaves() = {.frontSave = item.result};
        LocalCloud::Instance().savesAbandoned = 0;
        // Set again in each round, because the successful first one clears it.
        Session().Insert(kCloseAfterSave, std::int32_t{4});
        Act(2, "Flyer.tysd");
        EXPECT_EQ(TheSaves().frontSaves, 1) << item.result;
        EXPECT_EQ(TheSaves().closes, item.closes) << item.result;
        EXPECT_EQ(GetSessionIntValue(kCloseAfterSave), item.closeKeyAfter) << item.result;
        EXPECT_EQ(LocalCloud::Instance().savesAbandoned, item.abandoned) << item.result;
    }
}

// kSaveACopy turns action 2 into a copy and is used up by it. If the code stayed, the second
// action would make another copy in place of saving the document.
TEST_F(ZekCdoClientHelperTest, ACopySavedOnTheComputerLeavesTheNextSaveAnOrdinaryOne)
{
    TheFront().title = "Flyer.tysd";
    Session().Insert(kPendingWorkflow, kSaveACopy);
    Act(2, "Flyer copy.tysd");
    EXPECT_EQ(TheSaves().copies, 1);
    EXPECT_EQ(GetSessionIntValue(kPendingWorkflow), 0);
    Act(2, "Flyer.tysd");
    EXPECT_EQ(TheSaves().copies, 1);
    // One front save in total: it came from the second action, so the copy did not save the
    // document along the way.
    EXPECT_EQ(TheSaves().frontSaves, 1);
}

// A target may begin with "projects:", a digit and more text up to the first ">". That part is cut
// off and the rest is the name to save under, which may contain further ">" signs.
TEST_F(ZekCdoClientHelperTest, SavesToTheNameThatTheTargetGivesAfterItsProjectPart)
{
    TheFront().title = "Flyer.tysd";
    std::vector<std::string> alerts;
    const auto previous = CAlert::SetDialogPresenter([&alerts](const CAlert::Request& request) {
        alerts.push_back(request.message.GetUTF8String());
        return CAlert::Answer{.button = 1};
    });
    struct Case {
        std::string target;
        std::string saved;
    };
    // In "projects:1Team>Folder>Name" the first ">" ends the project part and leaves
    // "Folder>Name". Without any ">" the text is kept whole, and so is a "projects:" that does not
    // come first. No digit after the colon, as in "projects:x" or "projects:", means refusal.
    for (const Case& item : {Case{"projects:0>Name", "Name"}, Case{"projects:1Team>Folder>Name", "Folder>Name"},
                             Case{"projects:0", "projects:0"}, Case{"Folder>projects:0>Name", "Folder>projects:0>Name"},
                             Case{"projects:x>Name", ""}, Case{"projects:", ""}}) {
        TheSaves() = {};
        alerts.clear();
        // Starts at 2 so that the two outcomes differ: a save that was carried out sets the state
        // to 1, a refused target leaves it at 2.
        Session().Insert(kPickerState, std::int32_t{2});
        Act(0, item.target);
        if (item.saved.empty()) {
            // Not a place in the cloud: said so, and nothing is saved.
            EXPECT_TRUE(TheSaves().cloudSaves.empty()) << item.target;
            EXPECT_EQ(alerts.size(), 1u) << item.target;
            EXPECT_EQ(GetSessionIntValue(kPickerState), 2) << item.target;
            continue;
        }
        ASSERT_EQ(TheSaves().cloudSaves.size(), 1u) << item.target;
        EXPECT_EQ(TheSaves().cloudSaves[0].first, item.saved);
        EXPECT_EQ(TheSaves().cloudSaves[0].second, IDocumentHandlerUtils::kSaveAsMode);
        EXPECT_EQ(GetSessionIntValue(kPickerState), 1) << item.target;
        EXPECT_TRUE(alerts.empty()) << item.target;
    }
    EXPECT_TRUE(LocalCloud::Instance().autoSaveEnabled);
    CAlert::SetDialogPresenter(previous);
}

// Two keys mark a save made for a share: the pending kSaveForSharing and the kSaveAsReopened flag.
// Both must be cleared whatever the save gives, or the next ordinary save would open the sheet
// again.
TEST_F(ZekCdoClientHelperTest, ASaveForSharingResumesTheShareAndOpensItsSheetAgain)
{
    TheFront().title = "Flyer.tysd";
    LocalSharing::Instance().Reset();
    // The sheet made way for the save; whether or not the cloud took it, the share goes on.
    for (const ErrorCode result : {kSuccess, kFailure}) {
        TheSaves() = {.cloudSave = result};
        LocalSharing::Instance().Reset();
        Session().Insert(kPendingWorkflow, kSaveForSharing);
        Session().Insert(kSaveAsReopened, std::int16_t{1});
        Act(0, "projects:0>Flyer");
        EXPECT_EQ(TheSaves().cloudSaves.size(), 1u) << result;
        EXPECT_TRUE(LocalSharing::Instance().shareStateSet) << result;
        EXPECT_EQ(LocalSharing::Instance().sheetOpenings, 1) << result;
        EXPECT_TRUE(LocalSharing::Instance().sheetShown) << result;
        EXPECT_EQ(GetSessionIntValue(kPendingWorkflow), 0) << result;
        EXPECT_EQ(GetSessionShortValue(kSaveAsReopened), 0) << result;
        // The global error code is shared by the process, so it is set back to success before the
        // next round and the ordinary save that follows.
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    }
    // An ordinary save resumes nothing.
    LocalSharing::Instance().Reset();
    // The loop has left both keys at 0, which is what makes this save an ordinary one.
    Act(0, "projects:0>Flyer");
    EXPECT_EQ(LocalSharing::Instance().sheetOpenings, 0);
    EXPECT_FALSE(LocalSharing::Instance().shareStateSet);
    LocalSharing::Instance().Reset();
}

// A share aimed at a project is stopped before any save. The alert carries the help page from the
// settings as its link, and its two buttons decide whether the share waits for another place or
// ends.
TEST_F(ZekCdoClientHelperTest, AShareThatCannotGoIntoAProjectSaysWhereToLearnMoreAndSavesNothing)
{
    TheFront().title = "Flyer.tysd";
    CloudServiceSettings settings;
    settings.liveEditingLearnMorePage = "https://help.example/live";
    SetCloudServiceSettings(settings);
    std::vector<CAlert::Request> asked;
    // Captured by reference, so the installed presenter answers with the button of the current
    // row.
    std::int32_t choice = 1;
    const auto previous = CAlert::SetDialogPresenter([&](const CAlert::Request& request) {
        asked.push_back(request);
        return CAlert::Answer{.button = choice};
    });
    struct Case {
        std::int32_t button;
        std::int16_t reopenedAfter;
        std::int32_t pendingAfter;
        std::size_t pickers;
    };
    // Save goes back to the picker for a place outside the projects; Cancel gives the share up.
    for (const Case& item : {Case{1, 1, kSaveForSharing, 1}, Case{2, 0, 0, 0}}) {
        asked.clear();
        choice = item.button;
        // Cleared in each round, so the count below covers just the picker that this alert brought
        // back.
        LocalExtensions::Instance().surfacesShown.clear();
        Session().Insert(kPendingWorkflow, kSaveForSharing);
        Act(0, "projects:1Team>Flyer");
        ASSERT_EQ(asked.size(), 1u) << item.button;
        EXPECT_EQ(asked[0].linkAddress, "https://help.example/live");
        EXPECT_EQ(asked[0].message.GetUTF8String(),
                  ZqString::Key(std::string_view("kTysdlProjectSaveError")).Translated().GetUTF8String());
        EXPECT_EQ(asked[0].buttons.size(), 2u);
        EXPECT_TRUE(TheSaves().cloudSaves.empty()) << item.button;
        EXPECT_EQ(GetSessionShortValue(kSaveAsReopened), item.reopenedAfter) << item.button;
        EXPECT_EQ(GetSessionIntValue(kPendingWorkflow), item.pendingAfter) << item.button;
        EXPECT_EQ(std::ranges::count(LocalExtensions::Instance().surfacesShown, "saveAsDocumentPicker"),
                  std::ptrdiff_t(item.pickers))
            << item.button;
    }
    CAlert::SetDialogPresenter(previous);
    SetCloudServiceSettings({});
}

// Action 6 has to clear the stored name, the pending code and the reopened flag together. A
// leftover would be applied to the next use of the picker, such as the name "x" being suggested
// for another document.
TEST_F(ZekCdoClientHelperTest, ResettingThePickerClearsItsStateAndIsAcknowledged)
{
    Session().Insert(kPendingWorkflow, std::int32_t{1014});
    Session().Insert(kSaveFileName, ZqString::Literal("x"));
    Session().Insert(kSaveAsReopened, std::int16_t{1});
    Act(6);
    EXPECT_EQ(GetSessionIntValue(kPickerState), 2);
    EXPECT_EQ(GetSessionIntValue(kPendingWorkflow), 0);
    EXPECT_EQ(GetSessionShortValue(kSaveAsReopened), 0);
    EXPECT_TRUE(GetSessionZqStringValue(kSaveFileName).IsEmpty());
    Act(3);
    // With no picker open, an open request runs at once and sends no notice of its own.
    Act(4, "not json");
    // The list holds the notices in order: 6 for the reset and 3 for the action after it. Action 4
    // adds none.
    EXPECT_THAT(LocalCloud::Instance().actionsPerformed, ElementsAre(6, 3));
}

// Shows when a save takes the way through a temporary copy: for a live document in any case, and
// for an ordinary one when the save is for sharing.
TEST_F(ZekCdoClientHelperTest, ALiveDocumentGoesToTheCloudThroughATemporaryCopyAsAnOrdinaryOneOnlyWhenShared)
{
    TheFront().title = "Flyer.tysd";
    const std::string live(CloudStore::kLiveDocumentMediaType);
    const std::string ordinary(CloudStore::kDocumentMediaType);
    struct Case {
        std::string mediaType;
        std::int32_t pending;
        bool throughCopy;
    };
    for (const Case& item : {Case{live, 0, true}, Case{ordinary, kSaveForSharing, true}, Case{ordinary, 0, false}}) {
        TheSaves() = {};
        // The asset is stored under the front document's title. The media type entered here is
        // what makes the document live or ordinary.
        LocalCloud::Instance().assets["Flyer.tysd"].mediaType = item.mediaType;
        Session().Insert(kPendingWorkflow, item.pending);
        Act(0, "projects:0>Flyer");
        const auto& saves = TheSaves().cloudSaves;
        // Through a copy there are two saves, the temporary file at index 0 and the target at
        // index 1; otherwise the target is the single entry.
        ASSERT_EQ(saves.size(), item.throughCopy ? 2u : 1u) << item.mediaType << item.pending;
        if (item.throughCopy) {
            // A copy first, to a file of its own that is gone again once the save is over.
            const std::filesystem::path copy(saves[0].first);
            // The name is checked by its beginning, as the rest of it is made up for each save.
            EXPECT_TRUE(copy.filename().string().starts_with("Tessary_SaveAs_")) << copy;
            EXPECT_EQ(copy.extension(), ".tysd");
            EXPECT_EQ(saves[0].second, IDocumentHandlerUtils::kSaveCopyMode);
            EXPECT_FALSE(std::filesystem::exists(copy)) << copy;
        }
        // The last entry is the same both ways: the target's name with kSaveAsMode, so the detour
        // does not change where the document ends up.
        EXPECT_EQ(saves.back(), std::make_pair(std::string("Flyer"), IDocumentHandlerUtils::kSaveAsMode));
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    }
}

// kCloseAllAfterSave makes a finished save close all the documents. The close is left to the
// command queue, and the key is cleared at once so that a second save does not schedule it again.
TEST_F(ZekCdoClientHelperTest, ASaveThatEveryDocumentWaitedForClosesThemAllOnce)
{
    TheFront().title = "Flyer.tysd";
    // The count is static and lasts for the whole process, so it starts from 0 here.
    CountingCloseAllCmd::done = 0;
    Session().Insert(kCloseAllAfterSave, std::int32_t{5});
    Act(2, "Flyer.tysd");
    EXPECT_EQ(GetSessionIntValue(kCloseAllAfterSave), 0);
    EXPECT_EQ(CountingCloseAllCmd::done, 0) << "scheduled, not done inside the picker's callback";
    // Runs the queue by hand; until then the scheduled close has not been counted.
    EXPECT_EQ(CmdUtils::ProcessScheduledCommands(), kSuccess);
    EXPECT_EQ(CountingCloseAllCmd::done, 1);
    Act(2, "Flyer.tysd");
    EXPECT_EQ(CmdUtils::ProcessScheduledCommands(), kSuccess);
    // Still 1 after another save and another run of the queue, because the key was 0 by then.
    EXPECT_EQ(CountingCloseAllCmd::done, 1);
}

/// The front document in a database of its own, so that it has a file to lose.
class ZekCdoSaveFileTest : public ZekCdoClientHelperTest {
protected:
    // The base constructor has already put a document without a database in front. It is replaced
    // here by one that is the root of dataBase_, through which the tests set and read the
    // document's file.
    ZekCdoSaveFileTest()
    {
        const UID root = dataBase_->NewUID(kDocumentBoss);
        dataBase_->SetRootUID(root);
        TheDocument() = InterfacePtr<IDocument>(UIDRef(dataBase_.get(), root));
        TheFront().title = "Flyer.tysd";
        // The conflict's bar opens at once, in the plug-in's progress dialog.
        if (const auto dialogs = FromApplication<IDialogManager>())
            dialogs->AddResourceFolder(kFrontisPluginID, "feedback");
    }
    // The document lives in dataBase_, which is destroyed right after this body and before the
    // base class's destructor runs. Leaving the release to the base would come too late.
    ~ZekCdoSaveFileTest() override { TheDocument().reset(); }

    /// The profile's cloud, connected, holding "Flyer.tysd" from the profile's file of that name, which it also
    /// downloads as the open flow does; whether all of that went through.
    [[nodiscard]] bool DownloadFlyer()
    {
        // The store must be in use before anything is saved to it, and the connection is switched
        // on explicitly so that the download can go through.
        LocalCloud::Instance().UseStore(TyFile((profile_.Path() / "Cloud").string()));
        LocalCloud::Instance().connected = true;
        // The stream is a temporary and closes at the end of the statement, so the content is on
        // disk before the store reads the file.
        std::ofstream(local_.GetPath()) << "flyer";
        const auto access = FromSession<CloudAssetManagerHolder>();
        // Without access to the cloud the condition ends early and nothing is saved. The caller
        // learns of either failure through the result.
        if (!access || !LocalCloud::Instance().Store()->Save({.name = "Flyer.tysd", .from = local_}).Succeeded())
            return false;
        bool downloaded = false;
        // The flag is read straight after the call, so the answer is true only when the library
        // has already called back by then.
        access->DownloadAssets(
            {"cloud:Flyer.tysd"}, [&](const std::string&, bool ok) { downloaded = ok; }, 2);
        return downloaded;
    }

    std::shared_ptr<IDataBase> dataBase_ = DBUtils::CreateDataBase({"TEST"});
    const TyFile local_{(profile_.Path() / "Flyer.tysd").string()};
};

// The two rows show both ends of one step. A save that the cloud took leaves the document without
// a file and lets the waiting close happen; a failed save gives the former path back and closes
// nothing.
TEST_F(ZekCdoSaveFileTest, ACloudSaveThatFailsGivesTheDocumentItsFileBack)
{
    const TyFile former((profile_.Path() / "Flyer.tysd").string());
    struct Case {
        ErrorCode result;
        bool keepsFile;
        int closes;
    };
    for (const Case& item : {Case{kSuccess, false, 1}, Case{kFailure, true, 0}}) {
        TheSaves() = {.cloudSave = item.result};
        // Set in each round, since the successful save takes the file away.
        dataBase_->SetSysFile(former);
        // A close waits for the save, and must not come of one that failed.
        Session().Insert(kOtherState, std::int32_t{1});
        Session().Insert(kCloseAfterSave, std::int32_t{4});
        Session().Insert(kPickerState, std::int32_t{2});
        Act(0, "projects:0>Flyer");
        ASSERT_EQ(TheSaves().cloudSaves.size(), 1u) << item.result;
        // The cloud keeps the document from now on: it has no file of its own here, unless the cloud did not take it.
        EXPECT_EQ(dataBase_->GetSysFile().GetPath(), item.keepsFile ? former.GetPath() : std::filesystem::path())
            << item.result;
        EXPECT_EQ(TheSaves().closes, item.closes) << item.result;
        // The picker's state becomes 1 after a failure too: the picker is done with the request
        // whatever the save gave.
        EXPECT_EQ(GetSessionIntValue(kPickerState), 1) << item.result;
        EXPECT_TRUE(LocalCloud::Instance().autoSaveEnabled) << item.result;
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    }
}

TEST_F(ZekCdoSaveFileTest, ACopyOfADocumentWhoseNameLacksItsFilesExtensionTakesTheCopyTextAtTheEnd)
{
    // A template's file: the extension of a document's file is not in its name.
    dataBase_->SetSysFile(TyFile((profile_.Path() / "Flyer.tyst").string()));
    TheFront().title = "Flyer.tyst";
    // There is no cloud reference here, so the document's file is what the name is compared with.
    // The name keeps ".tyst" in front of the copy text, and no assertion is expected.
    Session().Insert(kPendingWorkflow, kSaveACopy);
    const std::string copyText = ZqString::Key(std::string_view("kAppendCopyToFileName")).Translated().GetUTF8String();
    EXPECT_EQ(Text(5), "Flyer.tyst" + copyText);
}

// Saving a document in conflict goes through the cloud's library and not through an ordinary save.
// The conflict flag, the file and the reference may change only once the library reports success.
TEST_F(ZekCdoSaveFileTest, AConflictEndsOnlyWhenTheCloudHasTakenItsSave)
{
    ASSERT_TRUE(DownloadFlyer());
    CloudStore& store = *LocalCloud::Instance().Store();
    const auto access = FromSession<CloudAssetManagerHolder>();
    std::vector<std::string> alerts;
    const auto previous = CAlert::SetDialogPresenter([&alerts](const CAlert::Request& request) {
        alerts.push_back(request.message.GetUTF8String());
        return CAlert::Answer{.button = 1};
    });

    struct Case {
        std::string reference;
        std::vector<std::string> usersPresent;
        bool resolved;
        std::string alert;
    };
    // The cloud answers a refusal because someone is in the document with the asset as it still is.
    for (const Case& item : {Case{"cloud:Elsewhere.tysd", {}, false, "Your version could not be saved"},
                             Case{"cloud:Flyer.tysd", {"Ann Lee"}, false, "Ann Lee is working in this document now"},
                             Case{"cloud:Flyer.tysd", {}, true, ""}}) {
        // Puts the asset back in conflict and sets who is present, so that each row starts from
        // the same state.
        store.Update("cloud:Flyer.tysd", [&](auto& asset) {
            asset.syncState = CloudStore::kInConflict;
            asset.usersPresent = item.usersPresent;
        });
        alerts.clear();
        TheFront().cloud = {.reference = item.reference, .guid = "1", .inConflict = true};
        // Gives the document its file again, so that a refused save has something to restore.
        dataBase_->SetSysFile(local_);
        Act(0, "projects:0>Flyer");
        // The library answers on its own time: until then the document is still in conflict.
        EXPECT_TRUE(TheFront().cloud.inConflict) << item.reference;
        (void)loop_->RunUntil([] { return !TheFront().cloud.inConflict; },
                              std::chrono::milliseconds(item.resolved ? 5000 : 300));
        EXPECT_EQ(TheFront().cloud.inConflict, !item.resolved) << item.reference;
        EXPECT_EQ(store.Find("cloud:Flyer.tysd")->InConflict(), !item.resolved) << item.reference;
        // The host hears of the copy that the cloud took, and of no other.
        EXPECT_EQ(LocalCloud::Instance().copies.size(), item.resolved ? 1u : 0u) << item.reference;
        if (!item.resolved) {
            // A save that the cloud did not take leaves the document with the file it had, and says why.
            EXPECT_EQ(dataBase_->GetSysFile().GetPath(), local_.GetPath()) << item.reference;
            ASSERT_EQ(alerts.size(), 1u) << item.reference;
            EXPECT_THAT(alerts[0], testing::StartsWith(item.alert));
            continue;
        }
        EXPECT_TRUE(alerts.empty());
        // The document is the cloud's new copy from now on: its next save goes there.
        const auto copy = store.Find("cloud:Flyer copy.tysd");
        ASSERT_TRUE(copy);
        // The document's file is now the downloaded copy of the new asset, no longer the profile's
        // "Flyer.tysd".
        EXPECT_EQ(dataBase_->GetSysFile().GetPath(), store.DownloadFile(*copy).GetPath());
        EXPECT_EQ(TheFront().cloud.reference, "cloud:Flyer copy.tysd");
        // Name and id have to move together: the reference and the guid both belong to the copy,
        // not to the asset that was in conflict.
        EXPECT_EQ(TheFront().cloud.guid, copy->id);
        EXPECT_THAT(LocalCloud::Instance().copies, ElementsAre("cloud:Flyer copy.tysd"));
    }
    CAlert::SetDialogPresenter(previous);
}

// With no connection the conflict save cannot start. File, reference and conflict flag stay as
// they were, no ordinary save is tried in its place, and just the picker's state moves on to 1.
TEST_F(ZekCdoSaveFileTest, AConflictSaveWithoutTheCloudLeavesTheDocumentAsItWas)
{
    LocalCloud::Instance().connected = false;
    TheFront().cloud = {.reference = "cloud:Flyer.tysd", .guid = "1", .inConflict = true};
    dataBase_->SetSysFile(local_);
    Act(0, "projects:0>Flyer");
    EXPECT_EQ(dataBase_->GetSysFile().GetPath(), local_.GetPath());
    EXPECT_TRUE(TheFront().cloud.inConflict);
    EXPECT_EQ(TheFront().cloud.reference, "cloud:Flyer.tysd");
    EXPECT_TRUE(TheSaves().cloudSaves.empty());
    EXPECT_TRUE(LocalCloud::Instance().copies.empty());
    EXPECT_EQ(GetSessionIntValue(kPickerState), 1);
}

// Saving a copy must leave the document's own file and reference alone. The pending code is used
// up by it, so the save that follows goes out with kSaveAsMode.
TEST_F(ZekCdoSaveFileTest, APickerSaveOfACopySavesOnlyTheCopyAndTheNextSaveIsAnOrdinaryOne)
{
    LocalCloud::Instance().UseStore(TyFile((profile_.Path() / "Cloud").string()));
    CloudStore& store = *LocalCloud::Instance().Store();
    std::ofstream(local_.GetPath()) << "flyer";
    struct Case {
        std::string reference;
        int frontSaves;
        std::size_t copiesHanded;
    };
    // A document on this computer is saved first, and the host hears of its copy in the cloud by the copy's name; a
    // cloud document's copy is the cloud's own affair.
    for (const Case& item : {Case{"", 1, 1}, Case{"cloud:Flyer.tysd", 0, 0}}) {
        // Acts as the host's save would: it puts an asset with the copy's name in the store, where
        // the copy can then be found by name. It captures the local store, and the fixture drops
        // it when the test ends.
        TheSaves() = {.onCloudCopy = [&](const TyFile& file) {
            (void)store.Save({.name = file.GetPath().filename().string(), .from = local_});
        }};
        LocalCloud::Instance().copies.clear();
        TheFront().cloud = {.reference = item.reference};
        dataBase_->SetSysFile(local_);
        Session().Insert(kPendingWorkflow, kSaveACopy);
        Act(0, "projects:0>Flyer copy.tysd");
        ASSERT_EQ(TheSaves().cloudSaves.size(), 1u) << item.reference;
        EXPECT_EQ(TheSaves().cloudSaves[0],
                  std::make_pair(std::string("Flyer copy.tysd"), IDocumentHandlerUtils::kSaveCopyMode));
        // The document on the computer is saved once before its copy is made; the cloud document
        // is not saved on the computer at all.
        EXPECT_EQ(TheSaves().frontSaves, item.frontSaves) << item.reference;
        EXPECT_EQ(LocalCloud::Instance().copies.size(), item.copiesHanded) << item.reference;
        // The document keeps its file and its place: only the copy went to the cloud.
        EXPECT_EQ(dataBase_->GetSysFile().GetPath(), local_.GetPath()) << item.reference;
        EXPECT_EQ(TheFront().cloud.reference, item.reference);
        EXPECT_EQ(GetSessionIntValue(kPendingWorkflow), 0) << item.reference;

        Act(0, "projects:0>Flyer");
        ASSERT_EQ(TheSaves().cloudSaves.size(), 2u) << item.reference;
        // Two entries in all: the copy from before and this save under "Flyer", with the other
        // mode.
        EXPECT_EQ(TheSaves().cloudSaves[1], std::make_pair(std::string("Flyer"), IDocumentHandlerUtils::kSaveAsMode));
    }
}

/// Opening from the picker, against the local store. The path of what would open goes to the workflow that waits for
/// a document (1014), where the test finds it; the alerts are answered as the test says, and kept.
class ZekCdoOpenTest : public ZekCdoClientHelperTest {
protected:
    // The base constructor has reset the local cloud, so the store and the connection are set up
    // afterwards. Both the page opener and the alert presenter are replaced, so a test opens no
    // browser and shows no dialog.
    ZekCdoOpenTest()
    {
        LocalCloud::Instance().UseStore(TyFile((profile_.Path() / "Cloud").string()));
        LocalCloud::Instance().connected = true;
        CloudServiceSettings settings;
        settings.production.webAppOrigin = "https://app.example";
        SetCloudServiceSettings(settings);
        previousOpener_ = GoToURLUtils::SetOpener(
            [this](const std::string& url, bool external) { pages_.emplace_back(url, external); });
        previous_ = CAlert::SetDialogPresenter([this](const CAlert::Request& request) {
            asked_.push_back(request);
            // Answers are used up in order. Once there are none left the answer is 2, which in the
            // browser prompt means Continue, so a test that expects a refusal has to supply its
            // own answer.
            const std::int32_t answer = answers_.empty() ? 2 : answers_.front();
            if (!answers_.empty())
                answers_.erase(answers_.begin());
            return CAlert::Answer{.button = answer};
        });
        // An opened path uses this code up. A test that opens in several rounds therefore inserts
        // it again before each one.
        Session().Insert(kPendingWorkflow, std::int32_t{1014});
    }
    ~ZekCdoOpenTest() override
    {
        // The opener and the presenter both hold this fixture's pointer, so they are taken out
        // before the members they write to are destroyed.
        CAlert::SetDialogPresenter(previous_);
        GoToURLUtils::SetOpener(previousOpener_);
        SetCloudServiceSettings({});
    }

    /// A document in the store, as the change leaves it; answers its reference.
    std::string Add(const std::string& name, const std::function<void(CloudStore::Asset&)>& change)
    {
        const TyFile file((profile_.Path() / name).string());
        // The file's content is its name, and the stream closes with the statement, before the
        // store reads the file.
        std::ofstream(file.GetPath()) << name;
        CloudStore& store = *LocalCloud::Instance().Store();
        EXPECT_TRUE(store.Save({.name = name, .from = file}).Succeeded());
        const std::string reference = "cloud:" + name;
        // The change comes after the save, because it is applied to the asset that the store made
        // from the file.
        EXPECT_EQ(store.Update(reference, change), CloudStore::Error::kNone);
        return reference;
    }

    // Sends the references as the picker does: {"a", "b"} becomes [{"uri": "a"}, {"uri": "b"}].
    // They go in without escaping, and at least one is needed for valid JSON. The loop then runs
    // for 100 milliseconds, so that answers arriving later than the call are seen as well.
    void Open(const std::vector<std::string>& references)
    {
        std::string selection;
        for (const std::string& reference : references)
            selection += (selection.empty() ? R"([{"uri": ")" : R"(, {"uri": ")") + reference + R"("})";
        Act(4, selection + "]");
        (void)loop_->RunUntil([] { return false; }, std::chrono::milliseconds(100));
    }

    /// The paths that were opened.
    static std::vector<std::string> Opened()
    {
        std::vector<std::string> paths;
        // Other workflows hand over paths too, so just the utility behind code 1014 is counted as
        // opening.
        for (const auto& handed : LocalCloud::Instance().handed)
            if (handed.utility == "132101")
                paths.push_back(handed.path);
        return paths;
    }

    // Hides the base's Text(std::int32_t) in this class: here a key goes in and its translation
    // comes out.
    static std::string Text(const char* key)
    {
        return ZqString::Key(std::string_view(key)).Translated().GetUTF8String();
    }

    std::vector<CAlert::Request> asked_;
    std::vector<std::int32_t> answers_;
    CAlert::DialogPresenter previous_;
    /// The web pages opened, and whether in the user's own browser.
    std::vector<std::pair<std::string, bool>> pages_;
    GoToURLUtils::Opener previousOpener_;
};

// Both forms of text have to lead to the same asset: its cloud reference and the path of the
// downloaded copy. When the lookup is not possible the id stays empty and the name is taken from
// the end of the text.
TEST_F(ZekCdoOpenTest, AnAssetIsKnownByItsReferenceOrByThePathOfItsCopyHere)
{
    const std::string reference = Add("Card.tysd", [](CloudStore::Asset&) {});
    CloudStore& store = *LocalCloud::Instance().Store();
    // The copy has to be downloaded first, as its path is the second text tried below.
    ASSERT_TRUE(store.Download(reference).Succeeded());
    const CloudStore::Asset asset = *store.Find(reference);
    for (const std::string& text : {reference, store.DownloadFile(asset).GetPath().string()}) {
        const CloudID::AssetRef known(text);
        EXPECT_EQ(known.GetCloudId(), asset.id) << text;
        EXPECT_EQ(known.GetName(), "Card.tysd") << text;
    }
    // What the cloud does not know, or cannot be asked, is known by its text alone.
    const CloudID::AssetRef unknown("cloud:Missing.tysd");
    EXPECT_EQ(unknown.GetCloudId(), "");
    EXPECT_EQ(unknown.GetName(), "Missing.tysd");
    LocalCloud::Instance().connected = false;
    // The same reference had an id above. Without the connection it has none, so an empty id does
    // not mean that the asset is gone.
    EXPECT_EQ(CloudID::AssetRef(reference).GetCloudId(), "");
    EXPECT_EQ(CloudID::AssetRef("/copies/Away.tysd").GetName(), "Away.tysd");
}

// The decision must come before the download, so the test looks at the alerts and the page opened
// as well as at the store's downloads folder, which has to be absent or empty.
TEST_F(ZekCdoOpenTest, ALiveDocumentThatOnlyTheBrowserOpensIsOfferedThereAndNeverDownloaded)
{
    const auto live = [](CloudStore::Asset& asset) {
        asset.mediaType = std::string(CloudStore::kLiveDocumentMediaType);
        // Together with the live media type this leaves the browser as the one place to open the
        // document.
        asset.openInApplication = false;
    };
    const std::string first = Add("Board.tysd", live);
    const std::string second = Add("Notes.tysd", live);
    const std::string firstId = LocalCloud::Instance().Store()->Find(first)->id;
    // Continue for the first, Cancel for the second: one prompt each, and only the first goes to the browser.
    answers_ = {2, 1};
    Open({first, second});
    ASSERT_EQ(asked_.size(), 2u);
    for (const CAlert::Request& request : asked_) {
        EXPECT_EQ(request.message.GetUTF8String(), Text("kOpenFileInBrowser"));
        ASSERT_EQ(request.buttons.size(), 2u);
        EXPECT_EQ(request.buttons[1].GetUTF8String(), Text("kContinue"));
        EXPECT_EQ(request.defaultButton, 2);
    }
    // The address is the app origin from the settings, then "/id/" and the asset's id; true means
    // that the page goes to the user's own browser.
    EXPECT_THAT(pages_, ElementsAre(std::make_pair("https://app.example/id/" + firstId, true)));
    EXPECT_TRUE(Opened().empty());
    const auto downloads = profile_.Path() / "Cloud" / "downloads";
    EXPECT_TRUE(!std::filesystem::exists(downloads) || std::filesystem::is_empty(downloads));
}

TEST_F(ZekCdoOpenTest, ALiveDocumentOfANewerFormatStaysClosedAndMayAskForTheUpdate)
{
    struct Case {
        std::int32_t level;
        std::int32_t answer;
        bool opens;
        std::size_t messages;
    };
    // Level 2 opens with no question; level 3 asks, and Update Now asks the companion application for its page.
    for (const Case& item : {Case{2, 0, true, 0}, Case{3, 1, false, 1}, Case{3, 2, false, 0}}) {
        asked_.clear();
        LocalCloud::Instance().handed.clear();
        LocalCloud::Instance().messages.clear();
        // The round with level 2 opens its document and so uses up the code.
        Session().Insert(kPendingWorkflow, std::int32_t{1014});
        // Level and answer make the names differ, "Level3-1.tysd" and "Level3-2.tysd" for
        // instance, so no round meets the asset of another.
        const std::string name = "Level" + std::to_string(item.level) + "-" + std::to_string(item.answer) + ".tysd";
        const std::string reference = Add(name, [&](CloudStore::Asset& asset) {
            asset.mediaType = std::string(CloudStore::kLiveDocumentMediaType);
            asset.versionLevel = item.level;
        });
        // The 0 of the first row is not asked for, as level 2 raises no alert. The assignment
        // replaces it before the next round.
        answers_ = {item.answer};
        Open({reference});
        EXPECT_EQ(Opened().size(), item.opens ? 1u : 0u) << name;
        EXPECT_EQ(asked_.size(), item.opens ? 0u : 1u) << name;
        if (!asked_.empty()) {
            EXPECT_EQ(asked_[0].buttons[0].GetUTF8String(), Text("kUpdateAppNow"));
            // The alert has to name the document, which tells the user which of several selected
            // files is too new.
            EXPECT_NE(asked_[0].message.GetUTF8String().find(name), std::string::npos) << name;
        }
        ASSERT_EQ(LocalCloud::Instance().messages.size(), item.messages) << name;
        if (item.messages > 0) {
            EXPECT_EQ(LocalCloud::Instance().messages[0].type, "qvrn.app.deepLink.request");
            EXPECT_EQ(LocalCloud::Instance().messages[0].target, "QVRN");
            EXPECT_NE(LocalCloud::Instance().messages[0].payload.find("<path>/apps/updates</path>"), std::string::npos);
        }
    }
}

TEST_F(ZekCdoOpenTest, AConflictThatAnotherUserHoldsSaysWhoInsteadOfOpening)
{
    const std::string reference = Add("Shared.tysd", [](CloudStore::Asset& asset) {
        asset.syncState = CloudStore::kInConflict;
        asset.usersPresent = {"Ana Lima", "Bo Berg"};
    });
    // Answers the first alert with the remote version. Even that choice does not open the document
    // while someone else is in it, and the second alert says so.
    answers_ = {1};
    Open({reference});
    ASSERT_EQ(asked_.size(), 2u);
    EXPECT_EQ(asked_[0].buttons[0].GetUTF8String(), Text("kAcceptRemoteString"));
    // The first user who is there, in both places of the message.
    const std::string said = asked_[1].message.GetUTF8String();
    const std::size_t at = said.find("Ana Lima");
    ASSERT_NE(at, std::string::npos) << said;
    // Searches again from behind the first hit, so that a single mention would not pass for both.
    EXPECT_NE(said.find("Ana Lima", at + 1), std::string::npos) << said;
    EXPECT_EQ(said.find("Bo Berg"), std::string::npos) << said;
    ASSERT_EQ(asked_[1].buttons.size(), 1u);
    EXPECT_TRUE(Opened().empty());
}

// The value 5 of kOpenRequests holds opens back. The held request must have no side effect either,
// which is why the picker mode in the preferences is compared as well as the alerts and the opened
// paths.
TEST_F(ZekCdoOpenTest, WhileOpenRequestsAreHeldAnOpenDoesNothingAtAll)
{
    const std::string reference = Add("Held.tysd", [](CloudStore::Asset& asset) {
        asset.mediaType = std::string(CloudStore::kLiveDocumentMediaType);
        asset.openInApplication = false;
    });
    const auto prefs = FromWorkspace<ICloudDocumentPrefs>();
    ASSERT_TRUE(prefs);
    const std::int32_t pickerMode = prefs->Get().pickerMode;
    Session().Insert(kOpenRequests, std::int32_t{5});
    // One reference would raise the browser prompt and the other is not in the store, so an open
    // that got through would have something to react to.
    Open({reference, "cloud:Other.tysd"});
    EXPECT_TRUE(asked_.empty());
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(prefs->Get().pickerMode, pickerMode);
    // Any other value lets it through: the same request asks about the browser.
    Session().Insert(kOpenRequests, std::int32_t{1});
    // Cancels the browser prompt: the test needs the question as proof that the request got
    // through, not the page.
    answers_ = {1};
    Open({reference});
    EXPECT_EQ(asked_.size(), 1u);
}

TEST_F(ZekCdoSaveFileTest, TheSaveLocationIsRememberedOnlyWhenAskedAndItsFirstChoiceIsLogged)
{
    const auto prefs = FromWorkspace<ICloudDocumentPrefs>();
    ASSERT_TRUE(prefs);
    // The labels of the "do-not-show-again" events logged.
    const auto logged = [] {
        std::vector<std::string> labels;
        for (const TySDMEvent& event : SDMUsageLoggingManager::GetInstance().Events())
            if (event.GetSubcategory() == "New Document"
                && std::ranges::count(event.GetData(),
                                      std::pair<std::string, std::string>("event.value", "do-not-show-again")))
                labels.push_back(event.GetWorkflow());
        return labels;
    };
    const TyFile saved((profile_.Path() / "Flyer.tysd").string());
    struct Case {
        TyFile file;
        std::string label;
    };
    // An empty file stands for a document that has not been saved yet and gives "save"; one with a
    // path gives "save-as". The path alone decides, and no file is written here.
    for (const Case& item : {Case{TyFile(), "save"}, Case{saved, "save-as"}}) {
        SDMUsageLoggingManager::GetInstance().Clear();
        // Starts each row as if no location had been chosen. Otherwise the second row would find
        // the choice of the first, and nothing would be logged.
        ICloudDocumentPrefs::Prefs never = prefs->Get();
        never.saveLocation = ICloudDocumentPrefs::kNeverChosen;
        never.savePromptSuppressed = false;
        SetCloudDocumentPrefs(never);
        dataBase_->SetSysFile(item.file);

        // Not asked to remember, or asked while the host's own save dialog decides: nothing changes.
        bool remember = false;
        ZekCdoClientHelper::RecordSaveLocationChoice(&remember, ICloudDocumentPrefs::kCloud);
        remember = true;
        // While this flag is set even a request to remember is ignored, so the preferences and the
        // log are checked once for both calls.
        Session().Insert(kSaveDialogActive, std::int16_t{1});
        ZekCdoClientHelper::RecordSaveLocationChoice(&remember, ICloudDocumentPrefs::kCloud);
        EXPECT_EQ(prefs->Get().saveLocation, ICloudDocumentPrefs::kNeverChosen) << item.label;
        EXPECT_FALSE(prefs->Get().savePromptSuppressed) << item.label;
        EXPECT_TRUE(logged().empty()) << item.label;

        Session().Insert(kSaveDialogActive, std::int16_t{0});
        ZekCdoClientHelper::RecordSaveLocationChoice(&remember, ICloudDocumentPrefs::kCloud);
        EXPECT_EQ(prefs->Get().saveLocation, ICloudDocumentPrefs::kCloud) << item.label;
        EXPECT_TRUE(prefs->Get().savePromptSuppressed) << item.label;
        // Only the first choice is logged, labelled by whether the document was saved before.
        ZekCdoClientHelper::RecordSaveLocationChoice(&remember, ICloudDocumentPrefs::kComputer);
        // The second choice still changes the preference; it is the log alone that stops after the
        // first.
        EXPECT_EQ(prefs->Get().saveLocation, ICloudDocumentPrefs::kComputer) << item.label;
        EXPECT_EQ(logged(), std::vector<std::string>{item.label});
    }
}

// With three parts after the project part, the first one names the conflict copy and the others
// say where it belongs. A name without an extension takes the document's ".tysd"; ".tysdl" and
// ".tysdc" are kept as given.
TEST_F(ZekCdoSaveFileTest, AConflictCopyTakesTheNameThatAThreePartTargetGivesWithTheDocumentsExtension)
{
    ASSERT_TRUE(DownloadFlyer());
    CloudStore& store = *LocalCloud::Instance().Store();

    struct Case {
        std::string target;
        std::string copy;
    };
    // "Copy>Team>Folder" gives "Copy.tysd". In the last row an empty part follows the name, and
    // the copy is still called "Plan.tysdc".
    for (const Case& item :
         {Case{"projects:0>Copy>Team>Folder", "Copy.tysd"}, Case{"projects:0>Board.tysdl>Team>Folder", "Board.tysdl"},
          Case{"projects:0>Plan.tysdc>>Team>Folder", "Plan.tysdc"}}) {
        // The round before has resolved the conflict and moved the front document to its copy, so
        // the asset, the reference and the file are all set back to the beginning.
        store.Update("cloud:Flyer.tysd", [](auto& asset) { asset.syncState = CloudStore::kInConflict; });
        TheFront().cloud = {.reference = "cloud:Flyer.tysd", .guid = "1", .inConflict = true};
        dataBase_->SetSysFile(local_);
        Act(0, item.target);
        // The copy is made on the library's own time. The loop runs until the conflict ends, for
        // five seconds at the most, and only then is the store searched for the copy.
        EXPECT_TRUE(loop_->RunUntil([] { return !TheFront().cloud.inConflict; }, std::chrono::seconds(5)))
            << item.target;
        EXPECT_TRUE(store.Find("cloud:" + item.copy).has_value()) << item.target;
    }
}

} // namespace
