/*
 * Runs script that calls the host by number and checks the answers, and what a restore or a revert
 * does to progress bars, stored files and alerts. The state under test sits in globals and
 * singletons: the document and front that TheDocument and TheFront hold, the local cloud and
 * identity, and the service settings. Each test fills in what it needs, and the fixture's
 * destructor puts it back. Asynchronous work advances only as the main loop turns, so tests wait
 * with RunUntil or Settle before they look at its results.
 */
#include "host/services/CloudStore.h"
#include "host/services/LocalCloud.h"
#include "host/services/LocalIdentity.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/clouddocs/CloudServiceSettings.h"
#include "hostlib/clouddocs/ICloudRevertState.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/progress/IProgressBarManager.h"
#include "hostlib/widgets/progress/RangeProgressBar.h"
#include "plugin/clouddocs/api/CloudPanelKeys.h"
#include "plugin/clouddocs/api/DocumentsAccessToken.h"
#include "plugin/clouddocs/api/TimelineHostFunctions.h"
#include "plugin/extensions/client/api/IZekClientHelper.h"
#include "plugin/shell/FrontisPlugin.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"
#include "tests/plugin/clouddocs/FrontDocumentScene.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

namespace versions = TimelineHostBindings;

// A refused request must leave no value under this key and an accepted one does leave one, which
// is how the tests tell the two apart beyond the list of restored files.
constexpr TessarySessionDataStoreKeyType kRestoreSessionKey{95};

using front_document_scene::TestDocument;
using front_document_scene::TestFront;
using front_document_scene::TestHomeScreen;
using front_document_scene::TheDocument;
using front_document_scene::TheFront;

// Lets kDocumentBoss be created in the test. Both the fixture's plain document and the root object
// of the revert test's database are of this class.
const BossClass kDocumentClass{kDocumentBoss, {Implementation<TestDocument>()}};

const AddIn kOnUtils{kUtilsBoss, {Implementation<TestFront>(), Implementation<TestHomeScreen>()}};

/// The documents open: the test's one, once it has a file.
class TestOpenDocuments final : public CZqUnknown<IOpenDocumentList> {
public:
    using CZqUnknown::CZqUnknown;
    // A document without a database counts as none, so the list stays empty until a test puts in
    // one that a database holds, as the revert test does.
    int32_t GetDocCount() const override { return TheDocument() && GetDataBase(TheDocument().get()) ? 1 : 0; }
    // The pointer is borrowed from TheDocument(), which keeps the reference. Index 0 does not look
    // at the database, so a caller has to go by GetDocCount first.
    IDocument* GetNthDoc(int32_t index) const override { return index == 0 ? TheDocument().get() : nullptr; }
};
const AddIn kOnApplication{kApplicationBoss, {Implementation<TestOpenDocuments>()}};

/// The version history's script calls the host through `host`, as the panel does, against the local services.
class TimelineTest : public front_document_scene::MainLoopScriptFixture {
protected:
    TimelineTest()
    {
        // context_ exists by now, since members are initialised before this body runs. The
        // factories go into its session before the first object is created below.
        GetPlugIn()->LoadFactories(kFrontisPluginID, &context_->Session());
        FileUtils::SetProfileFolder(TyFile(profile_.Path()));
        TheDocument() = CreateObject<IDocument>(kDocumentBoss);
        helper_ = FromApplication<IZekClientHelper>();
        if (helper_)
            helper_->Init();
        // Progress bars that open at once show the plug-in's progress dialog.
        if (const auto dialogs = FromApplication<IDialogManager>())
            dialogs->AddResourceFolder(kFrontisPluginID, "feedback");
    }
    // The body runs before the members are destroyed, so the session in context_ is still there
    // while the helper and the document are released.
    ~TimelineTest() override
    {
        helper_.reset();
        TheDocument().reset();
        TheFront() = {};
        // A download may still be writing into the store under profile_. It has to end before the
        // cloud is reset and the folder goes.
        LocalCloud::Instance().WaitForVersionDownloads();
        LocalCloud::Instance().Reset();
        LocalIdentity::Instance().Reset();
        // The data manager is a singleton, so a value left behind would break the check for an
        // absent key in whichever test runs next.
        TessarySessionDataManager::GetInstance().Remove(kRestoreSessionKey);
        SetCloudServiceSettings({});
    }

    /// The one open bar's position and task text.
    [[nodiscard]] static std::pair<int32_t, std::string> TheBar()
    {
        const auto bars = FromApplication<IProgressBarManager>();
        // With no manager, or any count of bars but one, the pair returned matches no expected
        // bar. The comparison then fails with a readable text instead of reading an entry that may
        // not exist.
        if (!bars || bars->GetTaskSetCount() != 1)
            return {-1, "no one bar"};
        int32_t current = -1;
        ZqString text;
        bars->GetTaskSetInfo(0, nullptr, nullptr, &current, &text);
        return {current, text.GetUTF8String()};
    }

    /// A cloud asset of two saved versions, in a store of the test's own.
    CloudStore::Asset AssetOfTwoVersions()
    {
        // The store lies in this test's own folder, so the versions saved here do not mix with
        // those of another test.
        LocalCloud::Instance().UseStore(TyFile(profile_.Path() / "Cloud"));
        const std::filesystem::path file = profile_.Path() / "Flyer.tysd";
        CloudStore::Result saved;
        // Two saves under one name give one asset with two versions. The order matters to the
        // callers: versions.front() is the one holding "first", versions.back() the one holding
        // "second".
        for (const char* bytes : {"first", "second"}) {
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before Save reads it.
            std::ofstream(file, std::ios::binary) << bytes;
            saved = LocalCloud::Instance().Store()->Save({.name = "Flyer.tysd", .from = TyFile(file)});
        }
        EXPECT_TRUE(saved.Succeeded());
        return saved.asset.value_or(CloudStore::Asset{});
    }

    // The extra member "other" shows that unknown members do not spoil a request. The urn is
    // pasted in without escaping, so it must hold no quote or backslash.
    static std::string RestoreRequest(const std::string& urn)
    {
        return R"({"type":"onRestoreVersion","success":true,"version":{"urn":")" + urn + R"("},"other":1})";
    }

    // A missing manager gives -1 and not 0, so a wait for "no bars left" cannot succeed just
    // because there is no manager.
    [[nodiscard]] static int32_t OpenProgressBars()
    {
        const auto bars = FromApplication<IProgressBarManager>();
        return bars ? bars->GetTaskSetCount() : -1;
    }

    // Declared first and therefore destroyed last: the helper and the session are gone before the
    // folder that holds their files.
    TempFolder profile_;
    std::unique_ptr<ExecutionContext> context_ = std::make_unique<ExecutionContext>();
    InterfacePtr<IZekClientHelper> helper_;
};

// A reply has three outcomes. A string access_token is the token itself; one that is present but a
// number or null gives an empty token; a reply without the member, or one that is no JSON object,
// gives the placeholder.
TEST_F(TimelineTest, TheTokenIsTheIdentityServicesForTheDocumentsClientOrThePlaceholder)
{
    struct Case {
        const char* reply;
        const char* token;
    };
    const Case cases[] = {
        {R"({"access_token":"t-1","token_type":"bearer"})", "t-1"},
        {R"({"access_token":5})", ""},
        {R"({"access_token":null})", ""},
        {"{}", "7070"},
        {R"({"error":"signed out"})", "7070"},
        {"[\"access_token\"]", "7070"},
        {"not JSON at all", "7070"},
        {"", "7070"},
    };
    for (const Case& item : cases)
        EXPECT_EQ(cloudclient::TokenOfReply(item.reply, "7070"), item.token) << item.reply;

    // Through the panel's call: nobody signed in gets the placeholder of the settings; a signed-in user the token
    // that the identity service gives the documents client, without "Bearer ".
    CloudServiceSettings settings;
    settings.documentsPlaceholderToken = "4321";
    settings.documentsClientId = "cdo-other-3";
    SetCloudServiceSettings(settings);
    EXPECT_EQ(Run("host.text(7)"), "4321");
    LocalIdentity::Instance().SignIn("guid-1", "token-1");
    // The token is asked for the client that the settings name.
    LocalIdentity::Instance().clientTokens["cdo-tessary-2"] = "default-client-token";
    // Both clients have a token now, so a call that ignored the setting would answer
    // "default-client-token" and fail the next check.
    LocalIdentity::Instance().clientTokens["cdo-other-3"] = "documents-token";
    EXPECT_EQ(Run("host.text(7)"), "documents-token");
    SetCloudServiceSettings({});
}

// The host looks the settings up on each call: the same script line answers the new client id
// right after SetCloudServiceSettings, with no new session in between.
TEST_F(TimelineTest, ClientIdRetentionLimitAndUserComeFromTheSettingsAndTheAccount)
{
    EXPECT_EQ(Run("host.text(4)"), "cdo-tessary-2");
    CloudServiceSettings settings;
    settings.documentsClientId = "cdo-other-3";
    SetCloudServiceSettings(settings);
    EXPECT_EQ(Run("host.text(4)"), "cdo-other-3");
    SetCloudServiceSettings({});
    // The limit comes through as decimal text without clamping, down to the smallest int32_t. That
    // one is written as a subtraction because the literal 2147483648 does not fit an int, and the
    // elements of the list must share one type.
    for (const int32_t limit : {-1, 0, 30, -2147483647 - 1}) {
        LocalIdentity::Instance().versionRetentionLimit = limit;
        EXPECT_EQ(Run("host.text(6)"), std::to_string(limit));
    }
    EXPECT_EQ(Run("host.text(8)"), "");
    LocalIdentity::Instance().SignIn("guid-7", "token-7");
    EXPECT_EQ(Run("host.text(8)"), "guid-7");
}

// The script joins both answers with a bar, so a result of just "|" proves in one call that both
// are empty.
TEST_F(TimelineTest, WithoutAFrontCloudDocumentTheStateAndMediaTypeAreEmpty)
{
    // No document.
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(5) + '|' + host.text(18)"), "|");
    // The home screen covers the document.
    TheFront() = {.title = "Flyer.tysd", .homeScreen = true};
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(5) + '|' + host.text(18)"), "|");
    // A document of this machine only.
    TheFront() = {.title = "Flyer.tysd"};
    // Declared only here: the first two cases end before the host looks at the document as a cloud
    // one, and must raise no assertion.
    const ExpectedAssertions expected{"cloudDoc"};
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(5) + '|' + host.text(18)"), "|");
}

TEST_F(TimelineTest, TheThemeIsResolvedWithTheInterfacesBrightness)
{
    const auto preferences = FromWorkspace<IUserInterfacePreferences>();
    ASSERT_TRUE(preferences);
    // The brightness has to match a named value. 0.3 lies between 0.0 and 0.5 but gets an empty
    // theme, not the name of a neighbour.
    for (const auto& [brightness, theme] :
         {std::pair{1.0, "lightest"}, {0.51, "light"}, {0.0, "darkest"}, {0.5, "dark"}, {0.3, ""}}) {
        preferences->SetUIBrightness(brightness);
        // The promise resolves after the script has returned 'asked', so Settle must run before
        // theme is read. Starting from 'unset' tells a promise that never resolved from the empty
        // theme that 0.3 gives.
        EXPECT_EQ(RunWhileTheMainLoopTurns("var theme = 'unset'; host.promise(12).then(t => { theme = t; }); 'asked'"),
                  "asked");
        Settle();
        EXPECT_EQ(Run("theme"), theme) << brightness;
    }
}

TEST_F(TimelineTest, ARangeProgressBarShowsThroughTheManagerWhileItLives)
{
    const auto bars = FromApplication<IProgressBarManager>();
    ASSERT_TRUE(bars);
    {
        // The bar lives until the end of this block, and its destruction alone takes the count
        // back from 1 to 0.
        RangeProgressBar bar(ZqString("kDownlodProgressTitleString"), 0, 100, true, false);
        bar.SetTaskText(ZqString("kVersionRevertProgress"));
        bar.SetPosition(10);
        ASSERT_EQ(bars->GetTaskSetCount(), 1);
        int32_t start = -1, end = -1, current = -1;
        ZqString text;
        bars->GetTaskSetInfo(0, &start, &end, &current, &text);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 100);
        EXPECT_EQ(current, 10);
        EXPECT_EQ(text.GetUTF8String(), "kVersionRevertProgress");
    }
    EXPECT_EQ(bars->GetTaskSetCount(), 0);
}

TEST_F(TimelineTest, ARestoreRequestThatAsksForNoVersionShowsNoBarAndHandsNothingOver)
{
    // A version that the cloud holds, so that only the request's form keeps it from being restored.
    const std::string urn = AssetOfTwoVersions().versions.front().urn;
    // The entries with an object each break one condition: the success flag, the type, a success
    // that is a string, or a version that is missing, empty or no object. An empty version asks
    // for nothing, whereas one with some other member but no urn is accepted, as a later test
    // shows.
    const std::string requests[] = {
        R"({"type":"onRestoreVersion","success":false,"version":{"urn":")" + urn + R"("}})",
        R"({"type":"onRestore","success":true,"version":{"urn":")" + urn + R"("}})",
        R"({"type":"onRestoreVersion","success":"true","version":{"urn":")" + urn + R"("}})",
        R"({"type":"onRestoreVersion","success":true})",
        R"({"type":"onRestoreVersion","success":true,"version":{}})",
        R"({"type":"onRestoreVersion","success":true,"version":")" + urn + R"("})",
        R"([1,2])",
        "not JSON",
        "",
    };
    for (const std::string& request : requests) {
        versions::RestoreVersionOnMainThread(request);
        EXPECT_EQ(OpenProgressBars(), 0) << request;
    }
    EXPECT_TRUE(LocalCloud::Instance().restored.empty());
    EXPECT_FALSE(TessarySessionDataManager::GetInstance().GetValue(kRestoreSessionKey));
    // The same version, asked for as it should be, is handed over.
    versions::RestoreVersionOnMainThread(RestoreRequest(urn));
    EXPECT_EQ(LocalCloud::Instance().restored.size(), 1u);
}

TEST_F(TimelineTest, ARestoreShowsABarFromTenThatFollowsTheDownloadUntilItEnds)
{
    const CloudStore::Asset asset = AssetOfTwoVersions();
    ASSERT_EQ(asset.versions.size(), 2U);
    const std::string urn = asset.versions.front().urn;

    // Through the panel's action, which does not wait for the main thread.
    EXPECT_EQ(Run("host.action(4, '" + RestoreRequest(urn) + "'); 'asked'"), "asked");
    // The action returns before the restore has begun, so the loop must turn until the bar is
    // there.
    ASSERT_TRUE(loop_->RunUntil([] { return OpenProgressBars() == 1; }));
    EXPECT_EQ(TheBar(), std::pair(10, std::string("kVersionRevertProgress")));
    EXPECT_EQ(GetSessionShortValue(kRestoreSessionKey, 7), 0);
    // The store counts versions from 1, so number 1 is the version that versions.front() names.
    const std::string path = LocalCloud::Instance().Store()->DownloadFile(asset, 1).GetPath().string();
    EXPECT_THAT(LocalCloud::Instance().restored, testing::ElementsAre(path));

    // The bar closes once the download has ended, and the version's file is there.
    ASSERT_TRUE(loop_->RunUntil([] { return OpenProgressBars() == 0; }));
    // Reading "first" and not "second" shows that the urn chose the version, rather than the
    // newest being taken.
    std::ifstream downloaded(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(downloaded), {}), "first");
}

TEST_F(TimelineTest, ARestoreOfAVersionWithoutUrnStillAsksAndShowsItsBarWhileTheManagerHoldsIt)
{
    AssetOfTwoVersions();
    versions::RestoreVersionOnMainThread(R"({"type":"onRestoreVersion","success":true,"version":{"name":"v"}})");
    EXPECT_EQ(TheBar(), std::pair(10, std::string("kVersionRevertProgress")));
    // The cloud knows no version of an empty urn: nothing downloads, and the bar stays as long as its callback.
    ASSERT_TRUE(LocalCloud::Instance().versionProgress);
    // Stands in for a download that reports progress: the bar moves from 10 to the 55 given here.
    LocalCloud::Instance().versionProgress(55, ZqString());
    EXPECT_EQ(TheBar().first, 55);
    LocalCloud::Instance().versionProgress = nullptr;
    EXPECT_EQ(OpenProgressBars(), 0);
}

TEST_F(TimelineTest, ARevertWithoutAnUrnOrAnOpenVersionAnswersFalse)
{
    // Three ways to fail follow: no urn at all, a urn that the cloud does not hold, and a held
    // version that is not open. Each answers with the text "false".
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(9)"), "false");
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(9, 'urn:aaid:sc:local:9;version=2')"), "false");
    // A version of the cloud's that no document shows.
    const CloudStore::Asset asset = AssetOfTwoVersions();
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(9, '" + asset.versions.back().urn + "')"), "false");
}

TEST_F(TimelineTest, GoingBackToAVersionOfAModifiedDocumentAsksFirstWithCancelTheDefault)
{
    const CloudStore::Asset asset = AssetOfTwoVersions();
    const std::string urn = asset.versions.front().urn;
    // The version is open, as the document that its database's root is.
    const std::shared_ptr<IDataBase> dataBase = DBUtils::CreateDataBase({"TEST"});
    const UID root = dataBase->NewUID(kDocumentBoss);
    dataBase->SetRootUID(root);
    // This is the path at which the store puts version 1, and it is what ties the open document to
    // the urn that the script passes.
    dataBase->SetSysFile(LocalCloud::Instance().Store()->DownloadFile(asset, 1));
    TheDocument() = InterfacePtr<IDocument>(UIDRef(dataBase.get(), root));
    TheFront().title = "Flyer.tysd";
    // Another interface of the same root object, through which the test sees the decision that the
    // script's call leaves behind.
    const InterfacePtr<ICloudRevertState> state(UIDRef(dataBase.get(), root));
    ASSERT_TRUE(state);

    std::vector<CAlert::Request> asked;
    int32_t choice = 1;
    // The presenter keeps references to asked and choice, so the previous one has to be back in
    // place before these locals go.
    const auto previous = CAlert::SetDialogPresenter([&](const CAlert::Request& request) {
        asked.push_back(request);
        return CAlert::Answer{.button = choice};
    });
    struct Case {
        bool modified;
        int32_t button;
        std::string answer;
        std::size_t alerts;
    };
    // Buttons count from 1: 1 reverts and 2 cancels. The last case also has 2 chosen, but an
    // unmodified document raises no alert, so the choice is not consulted and the answer is
    // "true".
    for (const Case& item : {Case{true, 2, "false", 1}, Case{true, 1, "true", 1}, Case{false, 2, "true", 0}}) {
        SCOPED_TRACE(testing::Message() << item.modified << item.button);
        asked.clear();
        choice = item.button;
        TheFront().modified = item.modified;
        // Starts from the opposite of the expected decision, so the check below passes only if the
        // call wrote it. For the cancelled case it is true here and must end as false.
        state->SetRevertDecision(!(item.answer == "true"));
        EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(9, '" + urn + "')"), item.answer);
        EXPECT_EQ(state->GetRevertDecision(), item.answer == "true");
        ASSERT_EQ(asked.size(), item.alerts);
        if (asked.empty())
            continue;
        EXPECT_THAT(asked[0].message.GetUTF8String(), testing::HasSubstr("Flyer.tysd"));
        ASSERT_EQ(asked[0].buttons.size(), 2u);
        EXPECT_EQ(asked[0].buttons[0].GetUTF8String(), ZqString("kRevert").Translated().GetUTF8String());
        EXPECT_EQ(asked[0].buttons[1].GetUTF8String(), ZqString("kCancelRevert").Translated().GetUTF8String());
        // Number 2 is buttons[1], the cancel button, so accepting the default or dismissing the
        // alert keeps the changes.
        EXPECT_EQ(asked[0].defaultButton, 2);
        EXPECT_EQ(asked[0].cancelButton, 2);
    }
    CAlert::SetDialogPresenter(previous);
    (void)loop_->RunUntil([] { return false; }, std::chrono::milliseconds(50));
    // The document is an object of dataBase, a local of this test. Left to the fixture's
    // destructor, it would be released after its database had gone.
    TheDocument().reset();
}

} // namespace
