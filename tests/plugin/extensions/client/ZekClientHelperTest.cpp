#include "plugin/extensions/client/ZekClientHelper.h"

#include "tests/plugin/extensions/FakeEngine.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/clouddocs/ClientHostEvents.h"
#include "hostlib/clouddocs/ShareFlowServices.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/document/IOpenDocumentCmdData.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/document/IStylePackService.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/extensions/ILearnServices.h"
#include "hostlib/extensions/IPanelCommandReceiver.h"
#include "hostlib/extensions/IPanelDialogServices.h"
#include "hostlib/extensions/ISharedIntegerValue.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/extensions/IZekEventManager.h"
#include "hostlib/extensions/IZekHomeScreenUtils.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/extensions/TutorialFeatureUtils.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/IGenerativeFeatureUtils.h"
#include "hostlib/identity/IIdentityService.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/links/ILinkImageFacts.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISecondaryUsageRecorder.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/session/application/IRecentFilesUtils.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/scaling/WDPIScalingUtils.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/core/Configuration.h"
#include "platform/lumo/core/InitializerRegistrar.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/windows/window/Windows.h"
#include "plugin/extensions/ExtensionHost.h"
#include "plugin/extensions/client/api/MainThreadHandOff.h"
#include "plugin/generative/api/ICreativeAssistantUtils.h"
#include "plugin/shell/FrontisPlugin.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"
#include "tests/platform/zek/ScriptFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/StubPanelMgr.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <future>

namespace {

namespace tessary = lumozekhost::tessary;

/// Who is signed in, and the token that each client entry of the identity service has.
struct Identity {
    bool signedIn = false;
    // Keyed by the service type that GetAccessToken is asked for. The tests use entries 17, 20, 18
    // and 6 for the token promises and 16 for the identity promise.
    std::map<std::int32_t, std::string> tokens;
    // Counts each FetchToken call, refused ones too, as it goes up before the refusal is decided;
    // the tests compare it with the number of promises to see whether they shared a request.
    int requests = 0;
    /// The service turns token requests down.
    bool refuse = false;
    /// Calls that came from another thread than the main one, which owns the user and the tokens.
    int offMainThread = 0;
};

Identity& TheIdentity()
{
    // One identity serves the whole program, since the stub is found through the object model and
    // has no link to a test. What a test puts here stays until it is assigned anew, so the tests
    // that change it set it back to a default one at their end.
    static Identity identity;
    return identity;
}

class StubIdentityService final : public CZqUnknown<IIdentityService> {
public:
    using CZqUnknown::CZqUnknown;

    std::string GetSignedInUserID() const override { return TheIdentity().signedIn ? "user" : ""; }
    bool IsStagingEnvironment() const override { return false; }
    bool IsLastUserValid() const override { return TheIdentity().signedIn; }
    std::int32_t GetUserSignInStatus() const override { return TheIdentity().signedIn ? 1 : 0; }
    bool IsEnterpriseID() const override { return false; }
    std::string GetAccessToken(std::int32_t serviceType) const override
    {
        // An entry without a token is not an error for the service; it is the helper that turns
        // the missing token into a rejection with "Auth token is empty".
        const auto found = TheIdentity().tokens.find(serviceType);
        return found == TheIdentity().tokens.end() ? "" : found->second;
    }
    /// Answers on the main loop's next turn.
    std::int32_t FetchToken(std::int32_t, TokenCallback answer) override
    {
        if (!lumocore::threads::CurrentThreadIsMainThread())
            ++TheIdentity().offMainThread;
        ++TheIdentity().requests;
        // A refusal returns 1 and never calls answer. The helper has to settle the waiting
        // promises by itself then, which the test on refused requests checks.
        if (TheIdentity().refuse)
            return 1;
        // The answer comes on a later turn, not inside this call, so a second promise can arrive
        // while the first request is still open. It carries no token: the one that a script sees
        // comes from GetAccessToken's table.
        lumocore::threads::AsyncCallFromMainThread([answer] { answer(0, "", ""); });
        return 0;
    }
    void JumpToURL(const std::string&, StatusCallback) override { }
};

const AddIn kIdentityOnUtils{kUtilsBoss, {Implementation<StubIdentityService>()}};

/// Every record that the helper registers, as the libraries hold them.
struct Registered {
    // Each member is filled by its getter when a Registered is made, so an object is a snapshot of
    // that moment. After a change of the records a new one has to be made, as the tests do by
    // writing Registered() each time.
    lumozekhost::ClientHostAPIInfo general = lumozekhost::GetClientHostAPIObject();
    tessary::ClientHostAPIInfo tessary = tessary::GetClientHostAPIObject();
    tessary::ClientHostAPIInfo cloudDoc = lumoclouddoc::CDHostApi::GetClientHostAPIObject();
    tessary::ClientHostAPIInfo cloudDocTy = lumoclouddoc::CDHostApi::GetTyClientHostAPIObject();
    lumozekhost::UIThemeInfo theme = lumozekhost::GetUIThemeInfoAPIObject();
    lumozekhost::UIThemeInfo cloudTheme = lumoclouddoc::CDSharedHostApi::GetUIThemeInfo();
    tessary::ZekScriptClientHostAPIInfo script = tessary::GetZekScriptClientHostAPIObject();

    // Empty asks that every callback is unset, and Full that every one is set. Neither is the
    // negation of the other: a record with one callback missing is neither empty nor full, and so
    // fails whichever check looks at it.
    [[nodiscard]] static bool Empty(const tessary::ClientHostAPIInfo& info)
    {
        return !info.stringReturn && !info.booleanResult && !info.integerReturn && !info.floatReturn
               && !info.actionToPerform && !info.promiseReturn && !info.promiseReturnStrArgs && !info.selkCallback;
    }
    [[nodiscard]] static bool Empty(const lumozekhost::UIThemeInfo& info)
    {
        return !info.first && !info.themeName && !info.third;
    }
    [[nodiscard]] bool AllEmpty() const
    {
        return !general.stringReturn && !general.booleanResult && !general.integerReturn && !general.actionToPerform
               && Empty(tessary) && Empty(cloudDoc) && Empty(cloudDocTy) && Empty(theme) && Empty(cloudTheme)
               && !script.runScript;
    }
    [[nodiscard]] static bool Full(const tessary::ClientHostAPIInfo& info)
    {
        return info.stringReturn && info.booleanResult && info.integerReturn && info.floatReturn && info.actionToPerform
               && info.promiseReturn && info.promiseReturnStrArgs && info.selkCallback;
    }
    [[nodiscard]] bool AllFull() const
    {
        // A full general or script record still has its reserved members unset, so a value that
        // slipped into one of them fails this too. Of the cloud theme only the name's callback is
        // asked for, while the other theme record needs its three.
        return general.stringReturn && general.booleanResult && general.integerReturn && general.actionToPerform
               && !general.reserved5 && !general.reserved6 && Full(tessary) && Full(cloudDoc) && Full(cloudDocTy)
               && theme.first && theme.themeName && theme.third && cloudTheme.themeName && !script.reserved1
               && !script.reserved2 && script.runScript;
    }
};

/// The application with its helper registered, and a panel script that calls it through the `host` object.
class ZekClientHelperTest : public ScriptFixture {
protected:
    ZekClientHelperTest()
    {
        // The factories are loaded before the helper is asked for, and the version is set before
        // Init, which passes it on to the framework's configuration as 25.3.2 with build 117. A
        // helper that is not found is left empty here, for a constructor cannot use ASSERT; the
        // first test reports it.
        GetPlugIn()->LoadFactories(kFrontisPluginID, &context_->Session());
        SetApplicationVersion({25, 3, 2, 117});
        helper_ = FromApplication<IZekClientHelper>();
        if (helper_)
            helper_->Init();
    }

    ~ZekClientHelperTest() override
    {
        // The helper goes while the execution context still exists. The home-screen status and the
        // version are kept in process-wide places that outlive the fixture, so both are put back
        // for the tests that follow.
        helper_.reset();
        TessarySessionDataManager::GetInstance().Remove(kHomeScreenStatusKey);
        SetApplicationVersion({});
    }

    /// Runs a script whose host call waits for the main thread, which turns meanwhile until the answer is there.
    std::string RunWhileTheMainLoopTurns(const std::string& source)
    {
        std::promise<std::string> answer;
        auto told = answer.get_future();
        auto ran = thread_.Call([this, source, &answer] {
            // The base's script context has to be named with its class, because this fixture's own
            // context_, the execution context, hides it.
            answer.set_value(ScriptFixture::context_->Script().Evaluate(source, "panel.js").ToString());
            loop_->Post([] {}, 0); // wakes the loop once the answer is there
        });
        // The predicate looks at the future without waiting, so the loop keeps turning and can
        // serve the closure that the script is waiting for. Should the loop give up, the failure
        // is noted and the two get() calls below still wait for the script.
        EXPECT_TRUE(
            loop_->RunUntil([&] { return told.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        // This wait must come before the function returns: the closure on the script's thread
        // refers to the local answer and still posts to the loop after it has set it.
        ran.get();
        return told.get();
    }

    /// Runs what the calls so far posted to the main thread.
    void Settle()
    {
        // The predicate never holds, so the loop turns for the whole 20 milliseconds and not
        // merely until one closure has run. That is an allowance of time, not a proof that nothing
        // is left; some tests call this twice to give their work longer.
        loop_->Post([] {}, 0);
        loop_->RunUntil([] { return false; }, std::chrono::milliseconds(20));
    }

    std::unique_ptr<ExecutionContext> context_ = std::make_unique<ExecutionContext>();
    InterfacePtr<IZekClientHelper> helper_;
};

TEST_F(ZekClientHelperTest, InitSetsTheVersionFactsAndRegistersEveryRecordInFull)
{
    ASSERT_TRUE(helper_);
    EXPECT_EQ(lumocore::config::GetClientVersion(), u"25.3.2");
    EXPECT_EQ(lumocore::config::GetClientBuildNumber(), u"117");
    EXPECT_EQ(Run("JSON.stringify(host.client())"), R"({"version":"25.3.2","build":"117"})");
    EXPECT_TRUE(Registered().AllFull());
}

TEST_F(ZekClientHelperTest, TheFrameworksInitializationRegistersTheRecordsThroughTheHostsOverride)
{
    // The fixture's Init has already filled the seven records, so they are emptied one by one
    // first. The AllEmpty check then makes sure that whatever AllFull finds later was registered
    // by InitializeAll.
    lumozekhost::SetClientHostAPIObject({});
    tessary::SetClientHostAPIObject({});
    lumoclouddoc::CDHostApi::SetClientHostAPIObject({});
    lumoclouddoc::CDHostApi::SetTyClientHostAPIObject({});
    lumozekhost::SetUIThemeInfoAPIObject({});
    lumoclouddoc::CDSharedHostApi::SetUIThemeInfo({});
    tessary::SetZekScriptClientHostAPIObject({});
    ASSERT_TRUE(Registered().AllEmpty());

    const lumocore::InitializerRegistrar* entry = lumocore::InitializerRegistrar::Find("lumozekui::tylumozekui");
    ASSERT_NE(entry, nullptr);
    EXPECT_THAT(entry->GetDependencies(), testing::ElementsAre("lumozekui", "lumozekui_custom"));
    EXPECT_EQ(entry->GetKind(), 4);
    EXPECT_TRUE(lumocore::InitializerRegistrar::InitializeAll());
    EXPECT_TRUE(Registered().AllFull());
    lumocore::InitializerRegistrar::TerminateAll();
    EXPECT_TRUE(Registered().AllFull()) << "ending the framework leaves them to the helper's own end";
}

TEST_F(ZekClientHelperTest, EachResultKindAnswersFromAScript)
{
    struct Case {
        const char* script;
        const char* answer;
    };
    // Numbers under host.general are counted apart from those directly under host;
    // general.integer(0), for one, answers what integer(1) does. The last row asks ten numbers at
    // once: join() writes nothing for undefined, so ten results without a value leave nine commas.
    const Case cases[] = {
        {"host.integer(0)", "2"},
        {"host.general.text(2)", ""},
        {"host.text(16, 'ignored')", ""},
        {"host.general.boolean(2)", "true"},
        {"host.general.boolean(3)", "false"},
        {"host.general.boolean(4)", "true"},
        {"host.boolean(11)", "true"},
        {"host.boolean(12)", "false"},
        {"host.boolean(13)", "true"},
        {"host.boolean(6, 'ignored')", "true"},
        {"typeof host.real(0)", "number"},
        {"String(host.action(16, 'x'))", "undefined"},
        {"String(host.action(27, 'ignored'))", "undefined"},
        {"String(host.general.action(5))", "undefined"},
        {"[0, 8, 10, 11, 17, 20, 21, 23, 24, 26].map(n => host.info(n, 'a', 1)).join()", ",,,,,,,,,"},
    };
    // No assertion is expected from any row. That sets these values apart from the unknown ones in
    // the next test, which give much the same neutral answers but assert.
    const ExpectedAssertions none{};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.script);
        EXPECT_EQ(Run(item.script), item.answer);
    }
}

TEST_F(ZekClientHelperTest, UnknownValuesAssertAndGiveTheNeutralResults)
{
    struct Case {
        const char* script;
        const char* answer;
        const char* assertion;
    };
    const Case cases[] = {
        {"host.text(24, 'x')", "UnSupported Result", "entry to StringReturnCallbackType"},
        {"host.text(3)", "UnSupported Result", "entry to StringReturnCallbackType"},
        {"host.text(13)", "UnSupported Result", "entry to StringReturnCallbackType"},
        {"host.text(-1)", "UnSupported Result", "entry to StringReturnCallbackType"},
        {"host.general.text(3)", "UnSupported Result", "entry to StringReturnCallbackType"},
        {"host.boolean(15, 'x')", "false", "entry to BooleanResultCallbackType"},
        {"host.boolean(21)", "false", "entry to BooleanResultCallbackType"},
        {"host.general.boolean(6)", "false", "entry to BooleanResultCallbackType"},
        {"host.integer(2)", "0", "entry to IntegerReturnCallbackType"},
        {"host.general.integer(1)", "0", "entry to IntegerReturnCallbackType"},
        {"host.real(1)", "0", "entry to FloatReturnCallbackType"},
        {"String(host.promise(19))", "undefined", "entry to TyPromiseCallBackFunction"},
        {"String(host.promise(5, 'x'))", "undefined", ""},
        {"String(host.action(3, 'x'))", "undefined", ""},
        {"String(host.action(14))", "undefined", ""},
        {"String(host.action(15))", "undefined", ""},
        {"String(host.action(48))", "undefined", ""},
        {"String(host.general.action(3))", "undefined", ""},
        {"String(host.general.action(10))", "undefined", ""},
        {"String(host.info(30))", "undefined", "entry to TySelkInfoCallBackFunction"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.script);
        // The listener lives in the inner block only, so it is gone before the list is examined.
        // Run returns after the script has ended, so no host call can still be adding to the list
        // by then.
        std::vector<lumocore::debug::Assertion> reported;
        {
            const lumocore::debug::AssertionListener listener(
                [&](const lumocore::debug::Assertion& assertion) { reported.push_back(assertion); });
            EXPECT_EQ(Run(item.script), item.answer);
        }
        // Exactly one assertion for each unknown value: none would leave the wrong call unnoticed,
        // and several would report one call more than once. ASSERT keeps reported[0] from being
        // read on an empty list.
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_THAT(reported[0].text, testing::HasSubstr(item.assertion));
        EXPECT_THAT(reported[0].file, testing::HasSubstr("ZekClientHelper"));
    }
    // The helper stays usable.
    EXPECT_EQ(Run("host.integer(0)"), "2");
}

TEST_F(ZekClientHelperTest, OpeningActionsWithAnEmptyTextAssertAndStillGoOn)
{
    struct Case {
        const char* script;
        const char* assertion;
    };
    // The openings exist under both ranges of numbers: 17, 18 and 19 assert as the general 6, 7
    // and 8 do, and 0 as 19 does.
    const Case cases[] = {
        {"host.action(0, '')", "No Preset data to open a preset document??"},
        {"host.action(17)", "No document data to open local document??"},
        {"host.action(18, '')", "No Tutorial ID to open a tutorial???"},
        {"host.action(19, '')", "No Preset data to open a preset document??"},
        {"host.general.action(6, '')", "No document data to open local document??"},
        {"host.general.action(7, '')", "No Tutorial ID to open a tutorial???"},
        {"host.general.action(8, '')", "No Preset data to open a preset document??"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.script);
        const ExpectedAssertions expected{item.assertion};
        // String() turns the missing result into the text "undefined", which also shows that the
        // call returned to the script instead of throwing.
        EXPECT_EQ(Run(std::string("String(") + item.script + ")"), "undefined");
    }
    const ExpectedAssertions none{};
    Run("host.action(0, '{}'); host.action(17, 'a'); host.general.action(7, 'b')");
}

TEST_F(ZekClientHelperTest, TheThemeNameFollowsTheBrightnessAtEachCall)
{
    const auto preferences = FromWorkspace<IUserInterfacePreferences>();
    ASSERT_TRUE(preferences);
    // Only the ends of the scale have names of their own. Between them the border lies above 0.5,
    // which is still dark, and not above 0.51, which is light; 0.51 with 1e-9 added shows that a
    // value need not match exactly.
    const std::pair<ZqReal, const char*> cases[] = {{0.51, "light"},   {0.5, "dark"},  {0.0, "darkest"},
                                                    {1.0, "lightest"}, {0.25, "dark"}, {0.51 + 1e-9, "light"}};
    for (const auto& [brightness, name] : cases) {
        SCOPED_TRACE(name);
        preferences->SetUIBrightness(brightness);
        EXPECT_EQ(Run("host.theme()"), name);
        // The cloud library's record holds a function and not a name, so it has to give the same
        // answer as the script's call for the brightness just set, though Init registered it long
        // before.
        const auto theme = lumoclouddoc::CDSharedHostApi::GetUIThemeInfo();
        EXPECT_EQ(theme.themeName(), name);
        EXPECT_EQ(theme.first(), "");
        EXPECT_EQ(theme.third(), "");
    }
}

TEST_F(ZekClientHelperTest, DestroyingTheHelperEmptiesEveryRegisteredRecord)
{
    ASSERT_TRUE(Registered().AllFull());
    helper_.reset();
    context_.reset();
    EXPECT_TRUE(Registered().AllEmpty());
    // The version facts stay.
    EXPECT_EQ(lumocore::config::GetClientVersion(), u"25.3.2");
    // A script that still calls finds no host.
    EXPECT_THAT(Run("try { host.integer(0) } catch (e) { e.name }"), "TypeError");
}

TEST_F(ZekClientHelperTest, ServiceTokenPromisesResolveWithTheTokenOrRejectWithTheReason)
{
    ASSERT_TRUE(Utils<IIdentityService>());
    // outcomes is the sorted list of the four results. In the first row the tokens are all there
    // and the promises still reject, so being signed in is checked before any token is used; in
    // the last only entry 17 has one, so promise 13 alone resolves.
    struct Case {
        bool signedIn;
        std::map<std::int32_t, std::string> tokens;
        const char* outcomes;
    };
    // Promises 13 to 16 ask for client entries 17, 20, 18 and 6.
    const Case cases[] = {
        {false,
         {{17, "a"}, {20, "b"}, {18, "c"}, {6, "d"}},
         "13 rejected User not signed in|14 rejected User not signed in|15 rejected User not signed in|"
         "16 rejected User not signed in"},
        {true, {{17, "a"}, {20, "b"}, {18, "c"}, {6, "d"}}, "13 resolved a|14 resolved b|15 resolved c|16 resolved d"},
        {true,
         {{17, "a"}},
         "13 resolved a|14 rejected Auth token is empty|15 rejected Auth token is empty|"
         "16 rejected Auth token is empty"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.outcomes);
        TheIdentity() = {item.signedIn, item.tokens};
        // The four promises may settle in any order, as each asks for itself. The outcome starts
        // with the promise's number, so sorting the texts brings them into the order of the table.
        Run(R"(
            globalThis.outcomes = [];
            for (const n of [13, 14, 15, 16])
                host.promise(n).then(v => outcomes.push(n + ' resolved ' + v),
                                     e => outcomes.push(n + ' rejected ' + e));
        )");
        ASSERT_TRUE(loop_->RunUntil([this] { return Run("outcomes.length") == "4"; }));
        EXPECT_EQ(Run("outcomes.sort().join('|')"), item.outcomes);
    }
    TheIdentity() = {};
}

TEST(SplitAtFirstLineFeed, GivesThePartAfterTheLineFeedFirst)
{
    struct Case {
        const char* text;
        const char* first;
        const char* second;
    };
    // The parts come back in reverse: the first is what follows the line feed, the second what
    // stands before it. Only the first line feed divides, so "a\nb\nc" gives "b\nc" and "a".
    const Case cases[] = {
        {"a\nb", "b", "a"}, {"ab", "", ""}, {"", "", ""}, {"a\nb\nc", "b\nc", "a"}, {"\n", "", ""}, {"a\n", "", "a"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.text);
        EXPECT_EQ(SplitAtFirstLineFeed(item.text), std::make_pair(std::string(item.first), std::string(item.second)));
    }
}

TEST(ApplicationVersion, IsReadFromItsText)
{
    // A missing part counts as 0, and a part that is no number does so without spoiling those
    // after it: "x.3" gives 0 and 3, "7" gives 7 and three zeros.
    const std::pair<const char*, ApplicationVersion> cases[] = {
        {"25.3.2", {25, 3, 2, 0}}, {"25.3.2.117", {25, 3, 2, 117}}, {"0.1.0", {0, 1, 0, 0}},
        {"7", {7, 0, 0, 0}},       {"x.3", {0, 3, 0, 0}},           {"", {0, 0, 0, 0}}};
    for (const auto& [text, version] : cases) {
        SCOPED_TRACE(text);
        const auto read = ParseApplicationVersion(text);
        EXPECT_EQ(std::tie(read.major, read.minor, read.patch, read.build),
                  std::tie(version.major, version.minor, version.patch, version.build));
    }
}

} // namespace

namespace {

// The state belongs to the whole process. A test that calls this with true has to call it with
// false before it ends, or the waits of later tests would give up early with their default
// answers.
void QuitApplication(bool quitting)
{
    using lumocore::appstatemanager::State;
    lumocore::appstatemanager::SetState(quitting ? State::kWillTerminate : State::kRunning);
}

TEST_F(ZekClientHelperTest, APromptFromTheScriptThreadGetsTheAssistantsReply)
{
    ASSERT_TRUE(Utils<ICreativeAssistantUtils>());
    // Nobody is signed in: the assistant answers at once that it could not start a session with its service.
    EXPECT_THAT(RunWhileTheMainLoopTurns("host.text(19, 'Make the title red')"),
                testing::HasSubstr("Failed to create Oraku session"));
    // No prompt has got as far as a session, so nothing is left pending when value 21 asks to
    // execute a script, and it answers with an error text in JSON instead of waiting.
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(20)"),
              R"({"status":"success","message":"Conversation cleared successfully"})");
    EXPECT_EQ(
        RunWhileTheMainLoopTurns("host.text(21)"),
        R"({"status":"support","content":"Error: No pending script found to execute.","show_copy_button":"false"})");
}

TEST_F(ZekClientHelperTest, ThePromptLimitsComeFromTheAssistantsFlag)
{
    // The flag's text holds the daily and the total limit, divided by a comma, and each is read by
    // itself. "12" leaves the total at 0, a negative number is passed on, "0x10" is not decimal
    // and 99999999999 does not fit 32 bits, so these two give 0.
    const std::pair<const char*, const char*> cases[] = {
        {"20,100", R"({"dailyLimit":20,"totalLimit":100})"}, {"0,0", R"({"dailyLimit":0,"totalLimit":0})"},
        {"-5,7", R"({"dailyLimit":-5,"totalLimit":7})"},     {"", R"({"dailyLimit":0,"totalLimit":0})"},
        {"12", R"({"dailyLimit":12,"totalLimit":0})"},       {"0x10,99999999999", R"({"dailyLimit":0,"totalLimit":0})"},
    };
    for (const auto& [settings, answer] : cases) {
        SCOPED_TRACE(settings);
        TyFeatureManager::SetFeature(FeatureFlagStatus::kCreativeAssistant, {.metaData = settings});
        EXPECT_EQ(Run("host.text(23)"), answer);
    }
    TyFeatureManager::ClearFeatures();
}

TEST_F(ZekClientHelperTest, AWaitingCallAnswersTheEmptyTextWhenTheApplicationQuits)
{
    // The main loop does not turn, so the prompt's closure never runs; quitting ends the wait within a step.
    QuitApplication(true);
    // The state is set to quitting before the call, so the wait can end after its first step; two
    // steps leave room for a slow machine. Run is needed here, as a turning loop would serve the
    // closure.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Run("host.text(19, 'hello')"), "");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2 * zekclient::kWaitStep);
    QuitApplication(false);
}

/// The generative service, which keeps the pairs of texts that panels hand it.
class PairReceiver final : public CZqUnknown<IGeneratedAssetUtils> {
public:
    using CZqUnknown::CZqUnknown;
    uint32_t GetTextToCopyState() const override { return 0; }
    void LogAnalyticsEvent(TySDMEvent event) override { Logged().push_back(std::move(event)); }
    // A static store, as the test has no hold on the instance that the object model made. The same
    // holds for the two lists below.
    static std::vector<TySDMEvent>& Logged()
    {
        static std::vector<TySDMEvent> logged;
        return logged;
    }
    void ReceivePanelTexts(const std::string& first, const std::string& second) override
    {
        Received().emplace_back(first, second);
    }
    /// Unreachable, as by default; records whether it was asked on the main thread.
    bool IsServiceReachable() const override
    {
        // Noted before the answer and without a lock: the script's thread is waiting while the
        // main thread is asked, and the test reads the list when the call has returned.
        AskedOnMainThread().push_back(lumocore::threads::CurrentThreadIsMainThread());
        return false;
    }
    static std::vector<bool>& AskedOnMainThread()
    {
        static std::vector<bool> asked;
        return asked;
    }
    static std::vector<std::pair<std::string, std::string>>& Received()
    {
        static std::vector<std::pair<std::string, std::string>> received;
        return received;
    }
};

const AddIn kPairReceiverOnUtils{kUtilsBoss, {Implementation<PairReceiver>()}};

/// The start screen's command receiver; records whether each command came on the main thread.
class CommandReceiver final : public CZqUnknown<IPanelCommandReceiver> {
public:
    using CZqUnknown::CZqUnknown;
    void ReceiveText(const std::string&) override { }
    void RunCommand() override { RanOnMainThread().push_back(lumocore::threads::CurrentThreadIsMainThread()); }
    static std::vector<bool>& RanOnMainThread()
    {
        static std::vector<bool> ran;
        return ran;
    }
};

const AddIn kCommandReceiverOnUtils{kUtilsBoss, {Implementation<CommandReceiver>()}};

TEST_F(ZekClientHelperTest, HostWorkAskedForByAPanelScriptIsDoneOnTheMainThread)
{
    // The progress button refuses any other thread with an assertion; the stand-ins record the thread.
    const ExpectedAssertions none{};
    CommandReceiver::RanOnMainThread().clear();
    PairReceiver::AskedOnMainThread().clear();
    // Five actions are sent, but just one of them may reach the command receiver, and none may
    // assert. They only post, so nothing has happened on the main thread until Settle turns its
    // loop.
    Run("host.action(7); host.action(23); host.action(24); host.action(29); host.action(30)");
    Settle();
    EXPECT_THAT(CommandReceiver::RanOnMainThread(), testing::ElementsAre(true));
    for (const char* question : {"host.boolean(16)", "host.boolean(17, 'x')", "host.boolean(18)", "host.boolean(19)"})
        EXPECT_EQ(RunWhileTheMainLoopTurns(question), "false") << question;
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(17, 'x')"), R"({"featureMode":0,"isEnabled":0})");
    // Each(true) also holds for an empty list, so a second check asks that at least one question
    // reached the service.
    EXPECT_THAT(PairReceiver::AskedOnMainThread(), testing::Each(true));
    EXPECT_THAT(PairReceiver::AskedOnMainThread(), testing::Not(testing::IsEmpty()));
}

TEST_F(ZekClientHelperTest, ActionThirtyFourForwardsTheTextAfterTheLineFeedFirst)
{
    PairReceiver::Received().clear();
    // The raw string keeps the backslash, so it is the script that makes a line feed of it. A text
    // without one is still delivered and counts as a second pair.
    Run(R"(host.action(34, "a\nb"); host.action(34, "no line feed"))");
    Settle();
    Settle();
    EXPECT_THAT(PairReceiver::Received(), testing::ElementsAre(std::pair<std::string, std::string>("b", "a"),
                                                               std::pair<std::string, std::string>("", "")));
}

TEST_F(ZekClientHelperTest, TheHostAppInfoIsTheScaleAndTheFramesSides)
{
    // Without a frame each side is empty; the scale is "%f".
    const std::string info = RunWhileTheMainLoopTurns("host.text(11)");
    // The text is the scale with six decimals, one blank and four sides divided by three commas.
    // With no frame the commas stay, so a reader can split it into the same number of parts as
    // with one.
    EXPECT_THAT(info, testing::MatchesRegex("[0-9]+\\.[0-9]{6} ,,,"));
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(10, 'pluginIcon')"), "250.000000,250.000000,250.000000,250.000000");
    {
        const ExpectedAssertions expected{"Plugins Panel Not Found"};
        EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(10, 'pluginsPanel')"), ",,,");
    }
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(10, 'elsewhere')"), "");
}

// The application menu is where the menu bar shows its "Plugins" title; without such a title its sides are empty.
TEST_F(ZekClientHelperTest, TheApplicationMenuIsThePluginsMenusTitleOnTheScreen)
{
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(10, 'appmenu')"), ",,,") << "no menus at all";
    ApplicationMenus menus;
    // Stands for a menu bar: asked for a title, it gives the title's place on the screen, or
    // nullopt when it does not show it. The number that comes back is needed to take it away
    // again.
    const int bar = menus.menus.AddTitleLocator([](std::u16string_view name) -> std::optional<RECT> {
        if (name == u"Plugins")
            return RECT{400, 10, 460, 34};
        return std::nullopt;
    });
    // The sides are written as top, bottom, left and right, not in RECT's own order: left 400, top
    // 10, right 460 and bottom 34 become 10, 34, 400, 460.
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(10, 'appmenu')"), "10.000000,34.000000,400.000000,460.000000");
    menus.menus.RemoveTitleLocator(bar);
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(10, 'appmenu')"), ",,,") << "no bar shows a Plugins menu";
}

TEST_F(ZekClientHelperTest, AMalformedExtensionListRejectsWithItsReason)
{
    // Two faults are told apart: a text that is no JSON, and JSON that is not an array of texts
    // alone. One number among the entries, as in ["png", 2], is enough to refuse the whole list.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "Unable to decode the extension list"},
        {"{}", "Invalid extension format - It should be a stringified JSON array"},
        {"[1]", "Invalid extension format - It should be a stringified JSON array"},
        {R"(["png", 2])", "Invalid extension format - It should be a stringified JSON array"},
        {"", "Unable to decode the extension list"},
    };
    for (const auto& [list, reason] : cases) {
        SCOPED_TRACE(list);
        // outcome is set back first, so that the loop below waits for this row's promise and does
        // not take the previous row's answer for it. The list stands between single quotes, so a
        // row must not hold one.
        Run(std::string("globalThis.outcome = undefined; host.promise(2, ") + "'" + list
            + "').then(v => outcome = 'resolved ' + v, e => outcome = 'rejected ' + e)");
        ASSERT_TRUE(loop_->RunUntil([this] { return Run("String(outcome)") != "undefined"; }));
        EXPECT_EQ(Run("outcome"), std::string("rejected ") + reason);
    }
}

/// Who heard the panels' events.
std::vector<ZekEvent>& Heard()
{
    static std::vector<ZekEvent> heard;
    return heard;
}

// A plain function, as listeners are added and removed by their address. The event is copied,
// because nothing here says that it lives longer than the call.
void Hear(const ZekEvent* event)
{
    Heard().push_back(*event);
}

TEST_F(ZekClientHelperTest, APanelEventReachesTheHostsListenersAndOtherJsonDoesNothing)
{
    const auto events = FromApplication<IZekEventManager>();
    ASSERT_TRUE(events);
    events->AddEventListener("picked", &Hear);
    Heard().clear();
    // data is JSON within JSON. Stringifying the record escapes it a second time and the helper
    // undoes that once, so the listener gets the inner text {"id":3} as it was written.
    Run(R"(host.action(37, JSON.stringify({appId: "TYPX", extensionId: "com.example.panel", type: "picked",
                                             data: "{\"id\":3}"})))");
    Settle();
    ASSERT_EQ(Heard().size(), 1u);
    EXPECT_EQ(Heard()[0].extensionId, "com.example.panel");
    EXPECT_EQ(Heard()[0].data, R"({"id":3})");
    // JSON that is not an object, and members of other types, name no event.
    for (const char* other : {"[1,2]", "\"picked\"", "3", "null", "not json"}) {
        SCOPED_TRACE(other);
        // These texts are refused in silence; the count of heard events, checked at the end, has
        // to stay at 1.
        Run(std::string("host.action(37, '") + other + "')");
    }
    Run(R"(host.action(37, JSON.stringify({appId: "TYPX", type: 7})))");
    Settle();
    EXPECT_EQ(Heard().size(), 1u);
    (void)events->RemoveEventListener("picked", &Hear);
}

TEST_F(ZekClientHelperTest, OverlappingIdentityRequestsShareOneRequestAndResolveInOrder)
{
    TheIdentity() = {true, {{16, "t16"}}};
    // Both calls are made in one script, while the main loop stands still, so the second comes
    // before the first can have been answered. That overlap is what makes them share the request.
    Run(R"(
        globalThis.order = [];
        host.promise(0, '').then(v => order.push('first ' + v));
        host.promise(0, '').then(v => order.push('second ' + v));
    )");
    ASSERT_TRUE(loop_->RunUntil([this] { return Run("order.length") == "2"; }));
    EXPECT_EQ(Run("order.map(o => o.split(' ')[0]).join()"), "first,second");
    EXPECT_THAT(Run("order[0]"), testing::HasSubstr("\"access_token\":\"t16\""));
    // "first " has six characters and "second " seven, so the slices leave the data alone, and
    // both promises have to carry the same.
    EXPECT_EQ(Run("order[0].slice(6)"), Run("order[1].slice(7)"));
    EXPECT_EQ(TheIdentity().requests, 1);
    EXPECT_EQ(TheIdentity().offMainThread, 0);
    TheIdentity() = {};
}

/// The start screen: whether it shows, and each time it made way for a document opened by its address.
struct StartScreen {
    bool shown = true;
    int preparedToOpen = 0;
    /// The descriptions it was asked to open or make documents of, as they were handed over.
    std::vector<std::string> presets;
    /// The text operations it was handed, as "A text".
    std::vector<std::string> textOperations;
};

StartScreen& TheStartScreen()
{
    static StartScreen screen;
    return screen;
}

class TestHomeScreen final : public CZqUnknown<IHomeScreenUtils> {
public:
    using CZqUnknown::CZqUnknown;
    ZqString GetStartExperienceWorkspaceName() const override { return ZqString::Literal("Start"); }
    void SetStartupWorkspaceName(const ZqString&) override { }
    // Another name than the start experience's, so that a test can tell which of the two the
    // helper asked for.
    ZqString GetStartupWorkspaceName() const override { return ZqString::Literal("Essentials"); }
    bool IsSpecialWorkspaceName(const ZqString&) const override { return false; }
    bool IsHomeScreenShown() const override { return TheStartScreen().shown; }
    void ShowHomeScreen(bool show) override { TheStartScreen().shown = show; }
    void PrepareToOpenDocument() override { ++TheStartScreen().preparedToOpen; }
    /// Opens a description that ends in ".tysd" as that path; makes anything else into a new document.
    bool OpenDescribedDocument(const std::string& description, std::string& opened) override
    {
        TheStartScreen().presets.push_back(description);
        const bool path = description.ends_with(".tysd");
        // True with an empty opened means that a document was made which has no path; the helper
        // then keeps the path it opened before as its document-open text.
        opened = path ? description : std::string();
        return true;
    }
    // The letters A, B and C tell the three operations apart in one list, which so keeps the order
    // across them.
    void NoteHomeScreenView(const std::string& text) override { Operate('A', text); }
    void ChooseStartupWorkspace(const std::string& text) override { Operate('B', text); }
    void OpenDocumentFromHomeScreen(const std::string& text) override { Operate('C', text); }

private:
    /// "refuse" is refused; "two" and "text" leave statuses that are no refusal.
    static void Operate(char operation, const std::string& text)
    {
        TheStartScreen().textOperations.push_back(std::string(1, operation) + " " + text);
        // The operations return nothing, so a refusal is left as a status in the session's data
        // for the helper to pick up. "two" leaves another number and "text" the text "1", to show
        // that both the value and its type have to match.
        if (text == "refuse")
            RefuseHomeScreenText();
        else if (text == "two")
            TessarySessionDataManager::GetInstance().Insert(kHomeScreenStatusKey, std::int16_t{2});
        else if (text == "text")
            TessarySessionDataManager::GetInstance().Insert(kHomeScreenStatusKey, std::string("1"));
    }
};

/// The usage groups that were opened, each with its entries as "key=value".
std::vector<std::vector<std::string>>& Groups()
{
    static std::vector<std::vector<std::string>> groups;
    return groups;
}

/// The usage log's events, as "category/name/value".
std::vector<std::string>& UsageEvents()
{
    static std::vector<std::string> events;
    return events;
}

class TestUsageLog final : public CZqUnknown<IUsageEventLogger> {
public:
    using CZqUnknown::CZqUnknown;
    bool IsEnabled() const override { return true; }
    void LogEvent(std::string_view category, std::string_view name, std::string_view value) override
    {
        UsageEvents().push_back(std::string(category) + "/" + std::string(name) + "/" + std::string(value));
    }
    void GetUsageDataText(std::string& text) const override { text = std::to_string(UsageEvents().size()) + " events"; }
    bool NewDataGroup(std::string_view category, std::string_view subcategory, std::string_view, std::int32_t& group,
                      QK_GroupEvent&) override
    {
        Groups().push_back({std::string(category) + "/" + std::string(subcategory)});
        // Numbers start at 1, the size after the push, so AddToGroup takes one off to find the
        // group again. A number that was never given out makes at() throw.
        group = static_cast<std::int32_t>(Groups().size());
        return true;
    }
    bool AddToGroup(std::int32_t group, std::string_view key, std::string_view value, QK_GroupEvent&) override
    {
        Groups().at(group - 1).push_back(std::string(key) + "=" + std::string(value));
        return true;
    }
};

const AddIn kStartScreenOnUtils{kUtilsBoss, {Implementation<TestHomeScreen>()}};
const AddIn kUsageOnSession{kSessionBoss, {Implementation<TestUsageLog>()}};

TEST_F(ZekClientHelperTest, BooleansHandTheirTextToTheStartScreenAndOnlyAsMuchStatusAsTheCallMadeIsSeen)
{
    TheStartScreen() = {};
    auto& data = TessarySessionDataManager::GetInstance();
    struct Case {
        const char* script;
        const char* answer;
    };
    // Values 0 and 1 read the status that their home-screen operation left: 1 is a refusal, anything else not.
    const Case cases[] = {
        {"host.boolean(0, 'refuse')", "false"}, {"host.boolean(1, 'refuse')", "false"},
        {"host.boolean(0, 'two')", "true"},     {"host.boolean(1, 'fine')", "true"},
        {"host.boolean(0, 'text')", "true"},    {"host.boolean(2, 'refuse')", "true"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.script);
        EXPECT_EQ(RunWhileTheMainLoopTurns(item.script), item.answer);
        // Each answer has to take the status away with it, or a refusal would still be there for
        // the next call to read.
        EXPECT_FALSE(data.GetValue(kHomeScreenStatusKey).has_value());
    }
    // Value 0 goes to operation B, 1 to C and 2 to A. Value 2 was refused as well and yet answered
    // true: it does not read the status but removes it.
    EXPECT_THAT(TheStartScreen().textOperations,
                testing::ElementsAre("B refuse", "C refuse", "B two", "C fine", "B text", "A refuse"));

    // Any boolean call takes a status left from before with it.
    for (const char* script : {"host.boolean(6)", "host.general.boolean(3)"}) {
        data.Insert(kHomeScreenStatusKey, std::int16_t{1});
        Run(script);
        EXPECT_FALSE(data.GetValue(kHomeScreenStatusKey).has_value()) << script;
    }
    {
        // Even a value that the helper does not know, and asserts on, clears the old status before
        // it returns.
        const ExpectedAssertions expected{"BooleanResultCallbackType"};
        data.Insert(kHomeScreenStatusKey, std::int16_t{1});
        EXPECT_EQ(Run("host.boolean(15)"), "false");
        EXPECT_FALSE(data.GetValue(kHomeScreenStatusKey).has_value());
    }
}

TEST_F(ZekClientHelperTest, TheStartScreenHidesShowsAndAnswersWhetherItShows)
{
    TheStartScreen() = {};
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.boolean(10)"), "true");
    Run("host.action(11)");
    Settle();
    EXPECT_FALSE(TheStartScreen().shown);
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.general.boolean(1)"), "false");
    Run("host.action(2)");
    Settle();
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.boolean(10)"), "true");
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(0, 'startWorkspace')"), "Essentials");
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(0, 'shown')"), "true");
}

TEST_F(ZekClientHelperTest, OnlyAnOpenDocumentObjectOpensAndOnlyByItsAddressDoesTheStartScreenMakeWay)
{
    TheStartScreen() = {};
    // The numbers are running totals. The first text has no url, so nothing is counted; the second
    // has one and gives 1. An array, a bare text and a text that is no JSON leave it there, and
    // the last counts again, its url being enough although its mime_type is a number.
    const std::pair<const char*, int> cases[] = {
        {R"({"mime_type":"image/tessary","name":"A4"})", 0},
        {R"({"mime_type":"image/png","url":"/nowhere/a.png"})", 1},
        {R"([{"mime_type":"image/png","url":"/nowhere/a.png"}])", 1},
        {R"("image/png")", 1},
        {"not json", 1},
        {R"({"mime_type":3,"url":"/nowhere/b.png"})", 2},
    };
    for (const auto& [json, prepared] : cases) {
        SCOPED_TRACE(json);
        Run(std::string("host.action(0, '") + json + "')");
        Settle();
        EXPECT_EQ(TheStartScreen().preparedToOpen, prepared);
    }
}

TEST_F(ZekClientHelperTest, APresetThatNamesNoFileIsMadeIntoANewDocumentByTheStartScreen)
{
    TheStartScreen() = {};
    // Both descriptions lack a usable file address, so they go to the start screen word for word.
    // The helper must not write the JSON anew, or the texts compared below could differ.
    Run(R"(host.action(19, JSON.stringify({pages: 3})); host.action(19, '{"url":""}'))");
    Settle();
    Settle();
    EXPECT_THAT(TheStartScreen().presets, testing::ElementsAre(R"({"pages":3})", R"({"url":""})"));
}

TEST_F(ZekClientHelperTest, ADataGroupTakesTheTextAndNumberMembersOfItsDictionary)
{
    Groups().clear();
    // Each a script's expression of the text it sends.
    const char* sent[] = {
        R"(JSON.stringify({dataGroupName: "Try", dataGroupDict: JSON.stringify({a: "x", n: 3, r: 0.5, b: true, o: {}})}))",
        R"(JSON.stringify({dataGroupName: "Try", dataGroupDict: "[1,2]"}))",
        R"(JSON.stringify({dataGroupName: "Try", dataGroupDict: {a: "x"}}))",
        R"(JSON.stringify([{dataGroupName: "Try", dataGroupDict: "{}"}]))",
        R"("not json")",
    };
    for (const char* text : sent)
        Run(std::string("host.action(1, ") + text + ")");
    // Waits up to half a second for the first group. The loop then turns 50 milliseconds longer,
    // so that a group made wrongly from one of the other four texts would show up before the
    // comparison.
    ASSERT_TRUE(loop_->RunUntil([] { return !Groups().empty(); }, std::chrono::milliseconds(500)));
    loop_->RunUntil([] { return false; }, std::chrono::milliseconds(50));
    // Numbers are written with six decimals, 3 as 3.000000, while the boolean b and the object o
    // are left out. The texts with an array as dictionary, a dictionary that is not text, an array
    // around the record, or no JSON open no group.
    EXPECT_THAT(Groups(), testing::ElementsAre(testing::ElementsAre("Try/NewDoc", "a=x", "n=3.000000", "r=0.500000")));
}

TEST_F(ZekClientHelperTest, TheAssetIdIsTheSignedInUsersGuid)
{
    // asset keeps growing over both requests, so its length, 1 and then 2, tells which answer the
    // loop has to wait for.
    Run(R"(globalThis.asset = []; host.promise(18).then(v => asset.push('resolved ' + v),
                                                       e => asset.push('rejected ' + e)))");
    ASSERT_TRUE(loop_->RunUntil([this] { return Run("asset.length") == "1"; }));
    EXPECT_EQ(Run("asset[0]"), "rejected Failed to retrieve KYR user GUID");
    TheIdentity() = {true, {}};
    Run(R"(host.promise(18).then(v => asset.push('resolved ' + v)))");
    ASSERT_TRUE(loop_->RunUntil([this] { return Run("asset.length") == "2"; }));
    EXPECT_EQ(Run("asset[1]"), "resolved user");
    TheIdentity() = {};
}

/// The host's shared whole number.
class TestSharedInteger final : public CZqUnknown<ISharedIntegerValue> {
public:
    using CZqUnknown::CZqUnknown;

    std::int32_t GetValue() const override { return Value(); }
    void SetValue(std::int32_t value) override { Value() = value; }
    static std::int32_t& Value()
    {
        static std::int32_t value = 0;
        return value;
    }
};

const AddIn kSharedIntegerOnSession{kSessionBoss, {Implementation<TestSharedInteger>()}};

TEST_F(ZekClientHelperTest, OnlyADecimalWholeNumberGivesAValue)
{
    // "12" and "-3" give true as they are not 0, while "0" is a number and still gives false. The
    // others are refused as a whole and not read up to the first wrong character, so "7 apples" is
    // not 7; 99999999999 is too large for 32 bits.
    const std::pair<const char*, const char*> cases[] = {
        {"12", "true"},  {"-3", "true"}, {"0", "false"},           {"0x10", "false"},     {"1e3", "false"},
        {" 7", "false"}, {"", "false"},  {"99999999999", "false"}, {"7 apples", "false"},
    };
    // The setter keeps what it read, and the getter answers that, whatever its own text.
    for (const auto& [text, answer] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Run(std::string("host.boolean(4, '") + text + "')"), answer);
        EXPECT_EQ(Run("host.boolean(3, '0')"), answer);
    }
    // A huge text, of whatever kind, is as any other that is no number.
    EXPECT_EQ(Run("host.boolean(4, '9'.repeat(1 << 20))"), "false");
    EXPECT_EQ(TestSharedInteger::Value(), 0);
    // Set here behind the helper's back: value 3 answers from the host's number, 42 and then 0,
    // and neither its own text nor what value 4 stored before counts.
    TestSharedInteger::Value() = 42;
    EXPECT_EQ(Run("host.boolean(3, '0')"), "true");
    TestSharedInteger::Value() = 0;
    EXPECT_EQ(Run("host.boolean(3, '12')"), "false");
}

/// The host's Open Recent count.
class TestRecentFiles final : public CZqUnknown<IRecentFilesUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void SetOpenRecentCount(std::int32_t) override { }
    std::int32_t GetOpenRecentCount() const override { return 17; }
};

const AddIn kRecentFilesOnUtils{kUtilsBoss, {Implementation<TestRecentFiles>()}};

TEST_F(ZekClientHelperTest, TheWholeNumberQueryIsTheOpenRecentCountAndTheSessionStateWhetherExtensionsAreAway)
{
    EXPECT_EQ(Run("host.integer(1)"), "17");
    EXPECT_EQ(Run("host.general.integer(0)"), "17");
    // No extension host runs in this program: the extensions are away.
    EXPECT_EQ(Run("host.boolean(20)"), "true");
}

/// The Learn panel and the tutorials, the publishing and HTML5-export dialogs: each keeps what it was asked.
struct PanelServices {
    bool learnAvailable = true;
    std::vector<std::string> asked;
};

PanelServices& ThePanelServices()
{
    static PanelServices services;
    return services;
}

class TestLearnPanel final : public CZqUnknown<ILearnPanelService> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsLearnPanelAvailable() const override { return ThePanelServices().learnAvailable; }
    void ShowLearnPanel(const std::string& name, const std::string& data) override
    {
        ThePanelServices().asked.push_back("learn " + name + " [" + data + "]");
    }
};

class TestTutorials final : public CZqUnknown<ITutorialService> {
public:
    using CZqUnknown::CZqUnknown;

    // The helper has to ask for this and hand it on with the new tutorial, which shows in the line
    // as "tutorial current first-steps".
    std::string GetCurrentTutorial() const override { return "current"; }
    void OpenTutorial(const std::string& current, const std::string& id, const std::string& options) override
    {
        ThePanelServices().asked.push_back("tutorial " + current + " " + id + " [" + options + "]");
    }
};

class TestPublishing final : public CZqUnknown<IOnlinePublishingService> {
public:
    using CZqUnknown::CZqUnknown;

    void HandleDialogEvent(const ZekEvent& event) override { Ask("dialog " + event.type + " " + event.data); }
    void DialogUnloaded() override { Ask("dialog unloaded"); }
    void HandlePanelEvent(const ZekEvent& event) override { Ask("panel " + event.type); }
    void PanelUnloaded(const std::string& panel) override { Ask("panel unloaded " + panel); }

private:
    static void Ask(const std::string& what) { ThePanelServices().asked.push_back(what); }
};

class TestHtmlExport final : public CZqUnknown<IHtmlExportService> {
public:
    using CZqUnknown::CZqUnknown;

    void HandleDialogEvent(const ZekEvent& event) override
    {
        ThePanelServices().asked.push_back("html5 " + event.type);
    }
};

const AddIn kPanelServicesOnSession{kSessionBoss,
                                    {Implementation<TestLearnPanel>(), Implementation<TestTutorials>(),
                                     Implementation<TestPublishing>(), Implementation<TestHtmlExport>()}};

TEST_F(ZekClientHelperTest, ALearnTutorialWithoutAnIdShowsTheLearnPanelAndOtherwiseOpensTheTutorial)
{
    ThePanelServices() = {};
    {
        const ExpectedAssertions expected{"No Tutorial ID to open a tutorial???"};
        // "{}" is a text, so it does not assert, but it holds no tutorial ID and leads to the
        // Learn panel; "first-steps" is taken as the ID itself. The missing text does assert,
        // once, and ends at the Learn panel too.
        Run(R"(host.action(18, "{}"); host.action(18, "first-steps"); host.action(18, ""))");
        Settle();
        Settle();
    }
    EXPECT_THAT(ThePanelServices().asked,
                testing::ElementsAre("learn OnBoardingLearnPanel []", "tutorial current first-steps []",
                                     "learn OnBoardingLearnPanel []"));
}

TEST_F(ZekClientHelperTest, PanelDialogEventsReachThePublishingAndHtmlExportServicesByTheirTypes)
{
    ThePanelServices() = {};
    const std::string publish = "com.corvane.tessary.publishonline";
    const std::string events = "com.corvane.tessary.events.";
    // Writes one host call for an event. The parts are put between single quotes of the script, so
    // they must not hold any.
    const auto event = [](const std::string& extension, const std::string& type) {
        return "host.action(35, JSON.stringify({appId: 'TYPX', extensionId: '" + extension + "', type: '" + type
               + "', data: 'd'}));";
    };
    // Of the ten events seven are passed on. The other three fail on the type, on the extension,
    // or on the pair: "Other" is no known type, the export extension has no publishing dialog, and
    // com.example.other is not listened to.
    Run(event(publish, events + "PublishOnlineDialog") + event(publish, events + "PublishOnlineDialogUnloaded")
        + event(publish, events + "PublishOnlineUpload") + event(publish, events + "PublishOnlineProgress")
        + event(publish, events + "PublishOnlineUploadUnloaded")
        + event(publish, events + "PublishOnlineProgressUnloaded") + event(publish, events + "Other")
        + event("com.corvane.tessary.html5export", events + "HTML5ExportDialog")
        + event("com.corvane.tessary.html5export", events + "PublishOnlineDialog")
        + event("com.example.other", events + "PublishOnlineDialog"));
    // JSON that is no object, or no JSON, is no event.
    Run(R"(host.action(35, "[1]"); host.action(35, "not json"); host.action(35, "\"x\""))");
    Settle();
    Settle();
    // A panel that was unloaded is named by its own type, with the ending "Unloaded" taken off, so
    // PublishOnlineUploadUnloaded arrives as PublishOnlineUpload.
    EXPECT_THAT(ThePanelServices().asked,
                testing::ElementsAre(
                    "dialog " + events + "PublishOnlineDialog d", "dialog unloaded",
                    "panel " + events + "PublishOnlineUpload", "panel " + events + "PublishOnlineProgress",
                    "panel unloaded " + events + "PublishOnlineUpload",
                    "panel unloaded " + events + "PublishOnlineProgress", "html5 " + events + "HTML5ExportDialog"));
}

TEST_F(ZekClientHelperTest, ARefusedIdentityRequestStillSettlesAndTheNextOneAsksAgain)
{
    TheIdentity() = {};
    TheIdentity().refuse = true;
    Run(R"(globalThis.data = []; host.promise(0, '').then(v => data.push(v)))");
    ASSERT_TRUE(loop_->RunUntil([this] { return Run("data.length") == "1"; }));
    // A refused request resolves the promise with an empty object instead of rejecting it, so the
    // script's then runs and needs no catch.
    EXPECT_EQ(Run("data[0]"), "{}");
    Run(R"(host.promise(0, '').then(v => data.push(v)))");
    ASSERT_TRUE(loop_->RunUntil([this] { return Run("data.length") == "2"; }));
    // Two requests for two promises: the refused one must not stay marked as under way, or the
    // second promise would wait for an answer that never comes.
    EXPECT_EQ(TheIdentity().requests, 2);
    EXPECT_EQ(TheIdentity().offMainThread, 0);
    TheIdentity() = {};
}

} // namespace

namespace {

/// The usage events of the ways into the cloud panels, each with whether it came on the main thread.
std::vector<std::pair<std::string, bool>>& PanelUsage()
{
    static std::vector<std::pair<std::string, bool>> logged;
    return logged;
}

class TestExtensionPanels final : public CZqUnknown<ExtensionPanelUtils> {
public:
    using CZqUnknown::CZqUnknown;
    void SetCloudWorkflowActive(bool) override { }
    void LogUsageEvent(TySDMEvent event) override
    {
        PanelUsage().emplace_back(event.GetCategory() + "/" + event.GetSubcategory() + "/" + event.GetType() + "/"
                                      + event.GetWorkflow(),
                                  lumocore::threads::CurrentThreadIsMainThread());
    }
    void GetFileExtension(const IZqUnknown*, ZqString&) override { }
};

const AddIn kExtensionPanelsOnUtils{kUtilsBoss, {Implementation<TestExtensionPanels>()}};

TEST_F(ZekClientHelperTest, OpeningADocumentFromTheStartScreenLogsItsEventOnTheMainThreadAndLeavesNoMark)
{
    PanelUsage().clear();
    for (const char* script : {"host.action(13)", "host.general.action(2)"}) {
        SCOPED_TRACE(script);
        // There is no action manager here to open the dialog with.
        const ExpectedAssertions expected{"iActionMgr"};
        Run(script);
        Settle();
    }
    ASSERT_EQ(PanelUsage().size(), 2u);
    for (const auto& [event, onMainThread] : PanelUsage()) {
        EXPECT_EQ(event, "Home Navigation/Main/click/open");
        EXPECT_TRUE(onMainThread);
    }
    EXPECT_FALSE(TessarySessionDataManager::GetInstance().GetValue(TessarySessionDataStoreKeyType{105}).has_value());
}

} // namespace

namespace {

/// One running extension, whose script is the test's: what the host delivers to it is kept.
class RunningExtension {
public:
    RunningExtension()
    {
        auto owned = std::make_unique<FakeEngine>();
        // The plain pointer is taken before the engine is handed over. It stays good until the
        // destructor takes the engine away again, which is as long as Events() can be called.
        engine_ = owned.get();
        SetExtensionEngine(std::move(owned));
        folder_.Write("listener/main.js", "");
        folder_.Write(
            "listener/manifest.json",
            R"({"id": "com.example.listener", "version": "1.0", "main": "main.js", "panels": [{"id": "p"}]})");
        // The folder is written before Start, which is given its path to find the extension. The
        // command after it gives the engine a script under this ID; Events() looks that up with
        // at(), which throws if there is none.
        ExtensionHost::Current()->Start({folder_.Path()}, nullptr);
        FromApplication<IZekController>()->ExecuteCommand(kListener, "go", std::nullopt);
    }
    ~RunningExtension()
    {
        ExtensionHost::Current()->Stop();
        SetExtensionEngine(nullptr);
    }

    /// The types of the events delivered so far, with their data.
    [[nodiscard]] std::vector<std::string> Events() const
    {
        std::vector<std::string> events;
        for (const auto& message : engine_->scripts.at(kListener).delivered)
            if (message.at("kind") == "event") {
                const auto& event = message.at("event");
                // dump() writes JSON, so texts keep their quotes, as in themeChanged "lightest".
                // An event record is cut down to its data, anything else is shown whole.
                events.push_back(message.at("type").get<std::string>() + " "
                                 + (event.is_object() ? event.at("data") : event).dump());
            }
        return events;
    }

private:
    static constexpr char kListener[] = "com.example.listener";
    TempFolder folder_;
    FakeEngine* engine_ = nullptr;
};

TEST_F(ZekClientHelperTest, ThemeChangesReachThePanelsUnlessPanelEventsAreHeldBack)
{
    constexpr TessarySessionDataStoreKeyType kHoldBackPanelEvents{47};
    const auto preferences = FromWorkspace<IUserInterfacePreferences>();
    ASSERT_TRUE(preferences && ExtensionHost::Current());
    auto& data = TessarySessionDataManager::GetInstance();
    // Set before the extension runs, so that this change is not among its events and the next one,
    // to 1.0, is a real change.
    preferences->SetUIBrightness(0.0);
    const RunningExtension extension;

    preferences->SetUIBrightness(1.0);
    // While key 47 holds 1, the change to 0.51 is dropped and not kept for later: once it holds 0,
    // the next change delivers "darkest" and no "light" comes before it.
    data.Insert(kHoldBackPanelEvents, std::int16_t{1});
    preferences->SetUIBrightness(0.51);
    data.Insert(kHoldBackPanelEvents, std::int16_t{0});
    preferences->SetUIBrightness(0.0);
    data.Remove(kHoldBackPanelEvents);
    // A text that is no event record still reaches them, as a host event.
    helper_->SendEventToPanelScripts("refresh");
    // The cloud-document library's own entry delivers a record as the event that it names.
    lumoclouddoc::TyClientHostSendEventToJS(R"({"appId":"TYPX","type":"versionsChanged","data":"v2"})");
    EXPECT_THAT(extension.Events(), testing::ElementsAre(R"(themeChanged "lightest")", R"(themeChanged "darkest")",
                                                         R"(hostEvent "refresh")", R"(versionsChanged "v2")"));
}

} // namespace

namespace {

/// One document is open, which no window shows.
class OneUnshownDocument final : public CZqUnknown<IOpenDocumentList> {
public:
    using CZqUnknown::CZqUnknown;
    int32_t GetDocCount() const override { return 1; }
    // The count says that a document is there, but there is none to be had, so a helper that went
    // by the count alone would answer true.
    IDocument* GetNthDoc(int32_t) const override { return nullptr; }
};

const AddIn kDocumentsOnApplication{kApplicationBoss, {Implementation<OneUnshownDocument>()}};

TEST_F(ZekClientHelperTest, AnOpenDocumentCountsOnlyOnceAWindowOfItIsActive)
{
    ASSERT_TRUE(FromApplication<IOpenDocumentList>());
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.boolean(9)"), "false");
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.general.boolean(0)"), "false");
}

} // namespace

namespace {

/// The names of the files that the open-document command was given.
std::vector<std::string>& Opened()
{
    static std::vector<std::string> opened;
    return opened;
}

class OpenData final : public CZqUnknown<IOpenDocumentCmdData> {
public:
    using CZqUnknown::CZqUnknown;
    void Set(const TyFile& file) override { file_ = file; }
    [[nodiscard]] const TyFile& GetFile() const override { return file_; }

private:
    TyFile file_;
};

class OpenCmd final : public Command {
public:
    explicit OpenCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetUndoability(kAutoUndo);
    }

protected:
    void SetUpTarget() override { SetTarget(kApplicationTarget); }
    void Do() override
    {
        // The file is read from the command's own object, on which OpenData sits beside it. Only
        // its name is kept, so the cases need no full paths of the presets.
        Opened().push_back(InterfacePtr<IOpenDocumentCmdData>(this)->GetFile().GetPath().filename().string());
    }
};

const BossClass kOpenCmd{kOpenDocumentCmdBoss, {Implementation<OpenCmd>(), Implementation<OpenData>()}};

/// Counts the try commands of copy collaboration, and where they ran.
class TriedCollaboration final : public CZqUnknown<ICollaborationShareUtils> {
public:
    using CZqUnknown::CZqUnknown;
    void SetShareDialogState(std::int32_t) override { }
    void SetShareButtonState(std::int32_t) override { }
    void PrepareCopyCollaboration() override { }
    void RunTryCommand() override { Tried().push_back(lumocore::threads::CurrentThreadIsMainThread()); }
    static std::vector<bool>& Tried()
    {
        static std::vector<bool> tried;
        return tried;
    }
};

/// A host with flexible layouts and PDF conversion, whose try commands note their names.
std::vector<std::string>& TriedFeatures()
{
    static std::vector<std::string> tried;
    return tried;
}

class TriedLayout final : public CZqUnknown<ILayoutFeatureUtils> {
public:
    using CZqUnknown::CZqUnknown;
    void RunTryCommand() override { TriedFeatures().push_back("layout"); }
};

class TriedPdf final : public CZqUnknown<IPdfSampleUtils> {
public:
    using CZqUnknown::CZqUnknown;
    void RunSampleConversion() override { TriedFeatures().push_back("pdf"); }
};

const AddIn kTriedCollaborationOnUtils{
    kUtilsBoss, {Implementation<TriedCollaboration>(), Implementation<TriedLayout>(), Implementation<TriedPdf>()}};

// Trying copy collaboration runs the collaboration utility's try command and opens nothing; the layout and PDF
// tutorials run their utilities' commands, where the host has those utilities.
TEST_F(ZekClientHelperTest, TryingCopyCollaborationRunsItsTryCommandAndOpensNothing)
{
    TriedCollaboration::Tried().clear();
    TriedFeatures().clear();
    Opened().clear();
    // The names are matched before the text is taken for a path. The collaboration offer is asked
    // for through both number ranges, hence two runs; the other two run once each.
    Run("host.action(17, 'TryCopyCollaboration'); host.general.action(6, 'TryCopyCollaboration');"
        "host.action(17, 'TryFlexLayout'); host.action(17, 'ConvertPDFSampleFile')");
    Settle();
    EXPECT_THAT(TriedCollaboration::Tried(), testing::ElementsAre(true, true));
    EXPECT_THAT(TriedFeatures(), testing::ElementsAre("layout", "pdf"));
    EXPECT_THAT(Opened(), testing::IsEmpty());
}

TEST_F(ZekClientHelperTest, TheStartScreensOffersOpenTheSamplesAndDocumentsTheyName)
{
    TyFeatureManager::SetFeature(FeatureFlagStatus::kCreativeAssistant, {});
    struct Case {
        const char* script;
        const char* opened;
    };
    // opened is the file name that the open command has to get, or nullptr when it must not run at
    // all. The same offer name means nothing to action 19: TryFlexLayout is only a description
    // there and opens no file.
    const Case cases[] = {
        {"host.action(17, 'TryGenEffect')", "SampleGenFillFile.tysd"},
        {"host.general.action(6, 'TryAiAssistant')", "SampleAiAssistantFile.tysd"},
        {"host.action(17, '/nowhere/path.tysd')", "path.tysd"},
        // A description goes to the start screen as it is, whatever it names.
        {R"(host.action(19, '{"url":"/nowhere/preset.tysd"}'))", nullptr},
        {R"(host.general.action(8, '{"name":"Letter"}'))", nullptr},
        {"host.action(19, 'TryFlexLayout')", nullptr},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.script);
        Opened().clear();
        Run(item.script);
        Settle();
        if (item.opened)
            EXPECT_THAT(Opened(), testing::ElementsAre(item.opened));
        else
            EXPECT_THAT(Opened(), testing::IsEmpty());
    }
    // The document-open text is the path that was opened last, by its path or by what the start screen opened.
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(14)"), "/nowhere/path.tysd");
    // The path goes first and the description of a new document second. The second has no path, so
    // value 14 still answers with the first; in the other order the test could not tell whether a
    // new document overwrites the text.
    Run("host.action(19, '/nowhere/described.tysd'); host.action(19, '{\"pages\":2}')");
    Settle();
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(14)"), "/nowhere/described.tysd");

    // The assistant's sample opens only while the assistant is on, and only when it is among the presets.
    Opened().clear();
    TyFeatureManager::ClearFeatures();
    // Called directly with the assistant switched off: the check has to sit in the utility and not
    // only in the action that leads to it.
    Utils<ICreativeAssistantUtils>()->OpenSampleDocument();
    TyFeatureManager::SetFeature(FeatureFlagStatus::kCreativeAssistant, {});
    const TempFolder presets;
    // An empty folder takes the place of the presets, so the sample cannot be found there. It is
    // set back before the comparison and before the temporary folder goes.
    FileUtils::SetPresetsFolder(TyFile(presets.Path()));
    Run("host.general.action(6, 'TryAiAssistant')");
    Settle();
    FileUtils::SetPresetsFolder(TyFile());
    EXPECT_THAT(Opened(), testing::IsEmpty());
    TyFeatureManager::ClearFeatures();
}

/// The front view, once the open command above has been given a file: in this program it stands for the document.
class OpenedInFront final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] const IZqUnknown* GetFrontView() const override { return GetFrontDocument(); }
    // Null until a file was opened, so code that asks for a front document after the command can
    // tell whether the opening worked.
    [[nodiscard]] const IZqUnknown* GetFrontDocument() const override { return Opened().empty() ? nullptr : this; }
};

/// Fails as an open command does when the file cannot be opened.
class FailingOpenCmd final : public Command {
public:
    explicit FailingOpenCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetUndoability(kAutoUndo);
    }

protected:
    void SetUpTarget() override { SetTarget(kApplicationTarget); }
    // Do() returns nothing, so the failure is told by the global error code, which stays set until
    // the test clears it.
    void Do() override { ErrorUtils::ZqSetGlobalErrorCode(kFailure); }
};

/// The panels that were shown, by their actions; the palettes that would show them are not made here.
class ShownPanels final : public StubPanelMgr {
public:
    using StubPanelMgr::StubPanelMgr;
    static std::vector<std::string>& Shown()
    {
        static std::vector<std::string> shown;
        return shown;
    }
    void ShowPanel(ActionID action, bool activate) override
    {
        Shown().push_back(std::to_string(ToNumber(action)) + (activate ? " to the front" : ""));
    }
};

TEST_F(ZekClientHelperTest, TryingTheAssistantShowsItsPanelBesideItsSampleOnlyOnceTheSampleHasOpened)
{
    TyFeatureManager::SetFeature(FeatureFlagStatus::kCreativeAssistant, {});
    ClassTable front;
    front.bossClass = kUtilsBoss;
    front.isAddIn = true;
    front.interfaces = {Implementation<OpenedInFront>()};
    context_->Model().RegisterClassTable(PluginID{4711}, front);
    // The utilities object may have been made before the new table came. Releasing it lets the
    // next question build one that answers for FrontDocumentUtils too.
    context_->Model().ReleaseUtils();

    // The assistant's own extension and its panel.
    const TempFolder extensions;
    const std::string id = "com.corvane.tessary.creative-assistant";
    extensions.Write("assistant/main.js", "");
    extensions.Write("assistant/manifest.json",
                     R"({"id": ")" + id + R"(", "version": "1.0", "main": "main.js", "panels": [{"id": "chat"}]})");
    SetExtensionEngine(std::make_unique<FakeEngine>());
    ExtensionHost::Current()->Start({extensions.Path()}, nullptr);
    const auto panel = FromSession<IZekPanelManager>()->QueryPanelByExtensionID(id);
    ASSERT_TRUE(panel);
    ClassTable shown;
    shown.bossClass = kPanelMgrBoss;
    shown.isAddIn = true;
    shown.interfaces = {Implementation<ShownPanels>()};
    context_->Model().RegisterClassTable(PluginID{4711}, shown);
    ShownPanels::Shown().clear();
    const std::string brought = std::to_string(ToNumber(panel->GetActionID())) + " to the front";

    // A sample that does not open leaves the panel where it was.
    ClassTable failing;
    failing.bossClass = kOpenDocumentCmdBoss;
    failing.isAddIn = true;
    // Only the command's own interface is replaced. The file data on the same class stays as
    // kOpenCmd set it up, and the open command relies on it.
    failing.interfaces = {Implementation<FailingOpenCmd>(ICommand::kIID)};
    context_->Model().RegisterClassTable(PluginID{4712}, failing);
    Opened().clear();
    Utils<ICreativeAssistantUtils>()->OpenSampleDocument();
    EXPECT_THAT(Opened(), testing::IsEmpty());
    EXPECT_THAT(ShownPanels::Shown(), testing::IsEmpty());
    // The error code is global, so the failure just provoked would still be standing when the next
    // open command runs and could be taken for its own.
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);

    ClassTable opening;
    opening.bossClass = kOpenDocumentCmdBoss;
    opening.isAddIn = true;
    opening.interfaces = {Implementation<OpenCmd>(ICommand::kIID)};
    // Registered later than the failing command and so used in its place; the failing half of the
    // test has to come first.
    context_->Model().RegisterClassTable(PluginID{4713}, opening);
    Utils<ICreativeAssistantUtils>()->OpenSampleDocument();
    EXPECT_THAT(Opened(), testing::ElementsAre("SampleAiAssistantFile.tysd"));
    EXPECT_THAT(ShownPanels::Shown(), testing::ElementsAre(brought));

    ExtensionHost::Current()->Stop();
    SetExtensionEngine(nullptr);
    Opened().clear();
    TyFeatureManager::ClearFeatures();
}

/// The events of the second usage recorder, as "feature/name/value".
std::vector<std::string>& Recorded()
{
    static std::vector<std::string> recorded;
    return recorded;
}

class TestSecondaryUsage final : public CZqUnknown<ISecondaryUsageRecorder> {
public:
    using CZqUnknown::CZqUnknown;
    void LogEvent(std::string_view feature, std::string_view name, std::string_view value) override
    {
        Recorded().push_back(std::string(feature) + "/" + std::string(name) + "/" + std::string(value));
    }
    void CloseAction(std::string_view feature, std::string_view name) override
    {
        Recorded().push_back(std::string(feature) + "/" + std::string(name) + " closed");
    }
};

const AddIn kSecondaryUsageOnSession{kSessionBoss, {Implementation<TestSecondaryUsage>()}};

TEST_F(ZekClientHelperTest, TheNewDocumentDialogIsRecordedByTheSecondRecorderAndOpened)
{
    ApplicationMenus menus;
    int shown = 0;
    // Both calls have to perform the action with the number 257; a counter takes the place of the
    // dialog, and shown ends at 2.
    ASSERT_EQ(menus.actions.AddAction({.id = ActionID{257}, .perform = [&] { ++shown; }}), kSuccess);
    Recorded().clear();
    Run("host.action(12); host.general.action(1)");
    Settle();
    EXPECT_EQ(shown, 2);
    EXPECT_THAT(Recorded(),
                testing::ElementsAre("NewDocument/NewDocumentDialog/Open", "NewDocument/NewDocumentDialog/Open"));
}

} // namespace

namespace {

TEST_F(ZekClientHelperTest, TheGenerativePanelsUsageEventsGoToTheGenerativeService)
{
    PairReceiver::Logged().clear();
    // The dotted keys event.workflow, event.subcategory, event.type and event.subtype fill the
    // event's own four fields, and another key, here ui.view_type, becomes an entry of its data.
    Run(R"(host.action(28, '{"event.workflow":"Creation","event.subcategory":"Text To Image",)"
        R"("event.type":"render","event.subtype":"panel","ui.view_type":"Panel"}'))");
    Settle();
    TySDMEvent expected("Creation", "Text To Image", "render", "panel");
    expected.AddSDMData("ui.view_type", "Panel");
    EXPECT_THAT(PairReceiver::Logged(), testing::ElementsAre(expected));
}

} // namespace

namespace {

TEST_F(ZekClientHelperTest, TheRealNumberQueryIsTheInterfacesScale)
{
    const float scale = static_cast<float>(WDPIScalingUtils::CalculateUIScaleFactor());
    // Rules out 0, which is also the neutral answer for an unknown value, so the comparison below
    // cannot hold by accident.
    ASSERT_GT(scale, 0.0f);
    // Compared exactly, so the script's number has to reach the text with enough digits to give
    // the same float again.
    EXPECT_EQ(std::stof(Run("host.real(0)")), scale);
}

} // namespace

namespace {

/// The assistant's usage events that reached the generative service's log since the last call, each as its
/// subcategory, type and subtype with the members that the panel's text decides.
std::vector<std::string> TakeAssistantEvents()
{
    std::vector<std::string> events;
    for (const TySDMEvent& event : PairReceiver::Logged()) {
        std::string line = event.GetSubcategory() + "/" + event.GetType() + "/" + event.GetWorkflow();
        // Only the members that depend on the panel's text are listed; others would tie the table
        // to facts that the script does not decide.
        for (const auto& [key, value] : event.GetData())
            if (key == "content.extension" || key == "content.size" || key == "event.value" || key == "ui.view_type"
                || key == "custom.params" || key == "custom.feedback_comments")
                line += " " + key + "=" + value;
        events.push_back(std::move(line));
    }
    PairReceiver::Logged().clear();
    return events;
}

// The panel's assistant events, clicks and feedback reach the assistant only as far as their text holds what each
// needs; anything else keeps its default or is dropped, and the events wait for the assistant's feature.
TEST_F(ZekClientHelperTest, AssistantEventsClicksAndFeedbackTakeOnlyWhatTheirTextHolds)
{
    ASSERT_TRUE(Utils<ICreativeAssistantUtils>());
    struct Case {
        bool featureOn;
        const char* script;
        std::vector<std::string> events;
    };
    // What the comments field holds when the panel's text gives nothing: the four members are
    // still there, each empty.
    const std::string feedbackComments = R"( custom.feedback_comments={"custom.ai_response":"",)"
                                         R"("custom.options_string":"","custom.text_feedback":"",)"
                                         R"("custom.user_prompt":""})";
    // content.size counts words and not characters: "Make it red" gives 3, "make the title red" 4.
    // Text that is not an object is a prompt as it stands, so "[1, 2]" has 2 words. Sending
    // feedback gives two events, the thumb and the way the dialog was closed.
    const Case cases[] = {
        {true,
         R"(host.action(45, '{"eventName":"prompt_initiated","prompt":"Make it red","promptSource":"preset"}'))",
         {"Chat/initiate/user content.extension=preset content.size=3"}},
        // Not an object: a bare prompt that the user typed.
        {true, "host.action(45, 'make the title red')", {"Chat/initiate/user content.extension=user content.size=4"}},
        {true, "host.action(45, '[1, 2]')", {"Chat/initiate/user content.extension=user content.size=2"}},
        {true, "host.action(45, '')", {"Chat/initiate/user content.extension=user content.size=0"}},
        // A member of the wrong type keeps its default.
        {true,
         R"(host.action(45, '{"eventName":7,"prompt":["x"],"promptSource":true}'))",
         {"Chat/initiate/user content.extension=user content.size=0"}},
        {true,
         R"(host.action(45, '{"eventName":"needs_approval_click","action":"approve","approvalMsg":"Run?"}'))",
         {"Chat/click/needs-approval event.value=approve custom.params=Run?"}},
        {true,
         R"(host.action(45, '{"eventName":"needs_approval_render","approvalMsg":7}'))",
         {"Chat/render/needs-approval custom.params="}},
        // Names are compared exactly.
        {true, R"(host.action(45, '{"eventName":"Prompt_Initiated"}'))", {}},
        {true, R"(host.action(46, '{"clickValue":"Stop"}'))", {"Chat/click/chat-panel event.value=Stop"}},
        {true, R"(host.action(46, '{"clickValue":""}'))", {}},
        {true, R"(host.action(46, '{"clickValue":5}'))", {}},
        {true, "host.action(46, 'Stop')", {}},
        {true, R"(host.action(46, '"Stop"'))", {}},
        {true,
         R"(host.action(47, '{"renderedDialogType":"dislike"}'))",
         {"Feedback/render/thankyou ui.view_type=Thumbs Down"}},
        {true, R"(host.action(47, '[{"renderedDialogType":"dislike"}]'))", {}},
        {true, "host.action(47, '{}')", {}},
        // Without the feature the events are not reported; feedback does not ask for it.
        {false, R"(host.action(45, '{"prompt":"Make it red"}'))", {}},
        {false, R"(host.action(46, '{"clickValue":"Stop"}'))", {}},
        {false, R"(host.action(47, '{"renderedDialogType":"like"}'))", {}},
        {false,
         R"(host.action(43, '{"feedbackType":"dislike","closeKind":"submit","textFeedback":"slow"}'))",
         {R"(Feedback/click/thumbsdown custom.feedback_comments={"custom.ai_response":"",)"
          R"("custom.options_string":"","custom.text_feedback":"slow","custom.user_prompt":""})",
          "Feedback/click/submit ui.view_type=Thumbs Down"}},
        // Feedback that cannot be read is sent with every field empty.
        {true,
         "host.action(43, 'not json')",
         {"Feedback/click/thumbsup" + feedbackComments, "Feedback/click/cancel ui.view_type=Thumbs Up"}},
        {true,
         R"(host.action(43, '{"feedbackType":["dislike"],"closeKind":1}'))",
         {"Feedback/click/thumbsup" + feedbackComments, "Feedback/click/cancel ui.view_type=Thumbs Up"}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.script);
        if (item.featureOn)
            TyFeatureManager::SetFeature(FeatureFlagStatus::kCreativeAssistant, {});
        else
            TyFeatureManager::ClearFeatures();
        // Cleared after the feature was switched, so that nothing logged up to here is counted for
        // this row's script.
        PairReceiver::Logged().clear();
        Run(item.script);
        Settle();
        // The whole list is compared, so a row without events also demands that nothing was
        // logged.
        EXPECT_EQ(TakeAssistantEvents(), item.events);
    }
    TyFeatureManager::ClearFeatures();
}

/// The generative features' utility, which counts the text requests it is told of and where.
class FeatureNotes final : public CZqUnknown<IGenerativeFeatureUtils> {
public:
    using CZqUnknown::CZqUnknown;
    void NoteContextBarHidden() override { }
    void NoteEffectOffered() override { }
    void NoteSelectionTakesGeneration() override { }
    void NoteTextRequest() override { TextRequests().push_back(lumocore::threads::CurrentThreadIsMainThread()); }
    void NoteRequestText(const std::string& text) override
    {
        // The thread is written into the text only when it is the wrong one, so the expected texts
        // can stay as the script sent them.
        RequestTexts().push_back(text
                                 + (lumocore::threads::CurrentThreadIsMainThread() ? "" : " (off the main thread)"));
    }
    static std::vector<bool>& TextRequests()
    {
        static std::vector<bool> requests;
        return requests;
    }
    static std::vector<std::string>& RequestTexts()
    {
        static std::vector<std::string> texts;
        return texts;
    }
};

const AddIn kFeatureNotesOnUtils{kUtilsBoss, {Implementation<FeatureNotes>()}};

// Action 33 tells of a text request, action 25 hands on its text: each to its own operation, on the main thread.
TEST_F(ZekClientHelperTest, TheGenerativeFeaturesHearOfATextRequestAndItsTextOnTheMainThread)
{
    FeatureNotes::TextRequests().clear();
    FeatureNotes::RequestTexts().clear();
    // Action 25 must not count as a request of its own: two texts are handed on, but
    // TextRequests() holds one entry, from action 33.
    Run("host.action(33); host.action(25, 'Shorten this headline'); host.action(25, '')");
    Settle();
    EXPECT_THAT(FeatureNotes::TextRequests(), testing::ElementsAre(true));
    EXPECT_THAT(FeatureNotes::RequestTexts(), testing::ElementsAre("Shorten this headline", ""));
}

} // namespace

namespace {

// The plug-ins panel's extension runs, but no palette carries its panel: its widget is not found in any container.
TEST_F(ZekClientHelperTest, APluginsPanelThatNoPaletteHoldsIsReportedAndHasEmptySides)
{
    const TempFolder extensions;
    extensions.Write("plugins/main.js", "");
    extensions.Write(
        "plugins/manifest.json",
        R"({"id": "com.corvane.pluginspanel", "version": "1.0", "main": "main.js", "panels": [{"id": "main"}]})");
    SetExtensionEngine(std::make_unique<FakeEngine>());
    ExtensionHost::Current()->Start({extensions.Path()}, nullptr);
    // The panel has to exist here. Otherwise the assertion below would be the one for a missing
    // panel, "Plugins Panel Not Found", and not the one for a panel without a widget.
    ASSERT_TRUE(FromSession<IZekPanelManager>()->QueryPanelByExtensionID("com.corvane.pluginspanel"));
    {
        const ExpectedAssertions expected{"displayedWidgetView for Plugins Panel not found"};
        EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(10, 'pluginsPanel')"), ",,,");
    }
    ExtensionHost::Current()->Stop();
    SetExtensionEngine(nullptr);
}

TEST_F(ZekClientHelperTest, TheHostAppInfoOfAWholeScreenFrameAtOneAndAHalfIsTheScaleAndItsSides)
{
    const display::OffscreenDisplay screen(1.5);
    HWND frame = nullptr;
    const RECT bounds{0, 0, 1920, 1040};
    ASSERT_EQ(TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, &bounds, &frame), kTARNNoError);
    PaletteRefUtils::SetApplicationContainer({PaletteRefType::kNone, frame});
    // The sides are the window's pixels as they are, not divided by the scale: top 0, bottom 1040,
    // left 0 and right 1920, after the scale of 1.5.
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(11)"), "1.500000 0.000000,1040.000000,0.000000,1920.000000");
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.text(10, 'hostApp')"), "0.000000,1040.000000,0.000000,1920.000000");
    // The frame is taken off before its window is destroyed, so that nothing asks for the sides of
    // a window that is gone.
    PaletteRefUtils::SetApplicationContainer({});
    DestroyWindow(frame);
}

// The choose-file dialog is shown with a filter for each extension of the panel's list, by its file type, and the
// file that the user picks in it comes back as a "file" address; a dialog left without a pick gives the bare scheme.
TEST_F(ZekClientHelperTest, APictureChosenInTheDialogIsAFileAddressAndTheListDecidesTheTypesOffered)
{
    using display::Key;
    display::OffscreenDisplay screen;
    display::InputInjector hands{screen};
    const TempFolder pictures;
    for (const char* name : {"cover.jpg", "photo.jpeg", "Shot.JPG", "logo.png", "art.webp", "notes.txt", "page.tysd"})
        pictures.Write(name, "x");
    // Points the documents folder at the pictures, which is where the dialog starts, for the
    // length of this test.
    const ScopedEnvironment documents("XDG_DOCUMENTS_DIR", pictures.Path().string());

    struct Case {
        const char* list;
        std::size_t filters;
        std::vector<std::u16string> rows;
        /// The keys that the user presses; picking the first file but one takes four.
        std::vector<Key> keys;
        std::string answer;
    };
    const std::u16string parent = u"Parent folder";
    // The rows shown are those of the first filter: ["jpg","png"] offers the three JPEG files and
    // not logo.png. The first Down reaches the parent folder, so three of them reach cover.jpg,
    // the third row. ["JPG"] still has a filter, which leaves out notes.txt, whereas the empty
    // list has none and shows it.
    const Case cases[] = {
        {R"(["jpg","png"])",
         2,
         {parent, u"Shot.JPG", u"cover.jpg", u"photo.jpeg"},
         {Key::Down, Key::Down, Key::Down, Key::Enter},
         "file://" + (pictures.Path() / "cover.jpg").string()},
        // An extension is compared as it is written: "JPG" is none of the pictures, so any readable file is offered.
        {R"(["JPG"])",
         1,
         {parent, u"Shot.JPG", u"art.webp", u"cover.jpg", u"logo.png", u"page.tysd", u"photo.jpeg"},
         {Key::Escape},
         "file://"},
        {R"(["webp","png"])",
         2,
         {parent, u"art.webp"},
         {Key::Down, Key::Down, Key::Enter},
         "file://" + (pictures.Path() / "art.webp").string()},
        {"[]",
         0,
         {parent, u"Shot.JPG", u"art.webp", u"cover.jpg", u"logo.png", u"notes.txt", u"page.tysd", u"photo.jpeg"},
         {Key::Escape},
         "file://"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.list);
        std::size_t filters = 0;
        std::vector<std::u16string> rows;
        int shown = 0;
        // The listener refers to locals of this row, so the one that was there before is put back
        // once the promise has settled.
        const auto before = DialogWindow::SetRunListener([&](DialogWindow& dialog, bool running) {
            if (!running)
                return;
            ++shown;
            const auto* filter = dynamic_cast<lumoui::controls::DropDown*>(dialog.GetRoot().FindNode("filter"));
            filters = filter ? filter->GetChoices().size() : 0;
            if (const auto* list = dynamic_cast<lumoui::controls::ListView*>(dialog.GetRoot().FindNode("files")))
                rows = list->GetItems();
            // Pressed from within the listener, because the dialog holds the main thread until it
            // is closed, and the test could press nothing in the meantime.
            for (const Key key : item.keys)
                hands.PressChord({key});
        });
        Run(std::string("globalThis.outcome = undefined; host.promise(2, '") + item.list
            + "').then(v => outcome = 'resolved ' + v, e => outcome = 'rejected ' + e)");
        EXPECT_TRUE(loop_->RunUntil([this] { return Run("String(outcome)") != "undefined"; }));
        DialogWindow::SetRunListener(before);
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(filters, item.filters);
        EXPECT_EQ(rows, item.rows);
        EXPECT_EQ(Run("outcome"), "resolved " + item.answer);
    }
}

} // namespace

namespace {

/// The style packs, of which only "p2" exists; what the panel asks of them is kept.
class TestStylePacks final : public CZqUnknown<IStylePackService> {
public:
    using CZqUnknown::CZqUnknown;
    static std::vector<std::string>& Asked()
    {
        static std::vector<std::string> asked;
        return asked;
    }
    void PrepareStylePacks() override { }
    void GetStylePackText(const std::string&, std::string& answer) const override { answer.clear(); }
    bool QueryStylePack(const std::string& id, std::string& answer) const override
    {
        Asked().push_back("query " + id);
        // The answer text and the result agree: a pack that does not exist gives false and clears
        // the text.
        answer = id == "p2" ? "Warm" : "";
        return id == "p2";
    }
    void NewStylePack(const UIDList&) override { Asked().push_back("new"); }
    void EditStylePack(const std::string& edit) override { Asked().push_back("edit " + edit); }
    void DeleteStylePack(const std::string& id) override { Asked().push_back("delete " + id); }
    bool CheckStyleChange(const StyleEntry&) override { return false; }
};

const AddIn kStylePacksOnSession{kSessionBoss, {Implementation<TestStylePacks>()}};

/// A front document, for as long as the test says there is one.
class SomeFrontDocument final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;
    // A switch for the test. It is static and outlives the test, so it is set back to false when
    // the steps that need a document are done.
    static bool& Open()
    {
        static bool open = false;
        return open;
    }
    [[nodiscard]] const IZqUnknown* GetFrontView() const override { return GetFrontDocument(); }
    [[nodiscard]] const IZqUnknown* GetFrontDocument() const override { return Open() ? this : nullptr; }
};

// A pack is edited only in a document, but deleted, and asked after, with none open; each change is recorded as the
// card menu's.
TEST_F(ZekClientHelperTest, StylePacksAreEditedInADocumentAndDeletedAndAskedAfterWithNoneOpen)
{
    ClassTable front;
    front.bossClass = kUtilsBoss;
    front.isAddIn = true;
    front.interfaces = {Implementation<SomeFrontDocument>()};
    context_->Model().RegisterClassTable(PluginID{4712}, front);
    context_->Model().ReleaseUtils();
    ASSERT_TRUE(FromSession<IStylePackService>());

    const char* edit = R"({"id":"p1","name":"Cool"})";
    // Sends one edit and one deletion with both lists emptied before, so each run shows just its
    // own calls and records.
    const auto perform = [&] {
        TestStylePacks::Asked().clear();
        UsageEvents().clear();
        Run(std::string("host.action(9, '") + edit + "'); host.action(10, 'p1')");
        Settle();
    };
    SomeFrontDocument::Open() = false;
    perform();
    // With no document the edit is dropped entirely, neither asked of the service nor recorded,
    // while the deletion goes through.
    EXPECT_THAT(TestStylePacks::Asked(), testing::ElementsAre("delete p1"));
    EXPECT_THAT(UsageEvents(), testing::ElementsAre("StylePackOperations/DeleteStylePack/CardMenu"));
    SomeFrontDocument::Open() = true;
    perform();
    EXPECT_THAT(TestStylePacks::Asked(), testing::ElementsAre(std::string("edit ") + edit, "delete p1"));
    EXPECT_THAT(UsageEvents(), testing::ElementsAre("StylePackOperations/EditStylePack/CardMenu",
                                                    "StylePackOperations/DeleteStylePack/CardMenu"));
    SomeFrontDocument::Open() = false;

    TestStylePacks::Asked().clear();
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.boolean(7, 'p2')"), "true");
    EXPECT_EQ(RunWhileTheMainLoopTurns("host.boolean(7, 'p3')"), "false");
    EXPECT_THAT(TestStylePacks::Asked(), testing::ElementsAre("query p2", "query p3"));
}

/// The link utility, which keeps the link texts that it is handed, each marked when it came off the main thread.
class LinkTexts final : public CZqUnknown<ICloudLinkUtils> {
public:
    using CZqUnknown::CZqUnknown;
    bool IsCloudURI(const URI&) const override { return false; }
    bool GetAssetName(const std::string&, std::string&) const override { return false; }
    bool ResolveLocalPath(const std::string&, TyFile&) const override { return false; }
    void ReceivePanelLinkText(const std::string& text) override
    {
        Received().push_back(text + (lumocore::threads::CurrentThreadIsMainThread() ? "" : " (off the main thread)"));
    }
    static std::vector<std::string>& Received()
    {
        static std::vector<std::string> received;
        return received;
    }
};

const AddIn kLinkTextsOnUtils{kUtilsBoss, {Implementation<LinkTexts>()}};

TEST_F(ZekClientHelperTest, FeatureNamesTheIdleFlagAndTheLinkMarkAnswerAsTheyStand)
{
    const auto idle = FromSession<IIdleTaskManager>();
    ASSERT_TRUE(idle);
    const std::uint32_t flags = idle->GetFlags();
    struct Case {
        const char* script;
        std::uint32_t flags;
        const char* answer;
    };
    // Value 8 answers whether the lowest bit is clear: flags 0 and 2 give true, 1 and 3 false,
    // whatever the second bit says. A feature's name has to match to the last character, so a
    // trailing blank is enough to refuse it.
    const Case cases[] = {
        {"host.general.boolean(5, 'ZekNewDocExtension')", 0, "true"},
        {"host.general.boolean(5, 'ZekSearchAutocompleteEnabled')", 0, "true"},
        // The names are compared exactly.
        {"host.general.boolean(5, 'zeknewdocextension')", 0, "false"},
        {"host.general.boolean(5, 'ZekNewDocExtension ')", 0, "false"},
        {"host.general.boolean(5, '')", 0, "false"},
        // Only the first of the idle tasks' flags counts.
        {"host.boolean(8)", 0, "true"},
        {"host.boolean(8)", 1, "false"},
        {"host.boolean(8)", 2, "true"},
        {"host.boolean(8)", 3, "false"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.script);
        idle->SetFlags(item.flags);
        EXPECT_EQ(RunWhileTheMainLoopTurns(item.script), item.answer);
    }
    idle->SetFlags(flags);

    constexpr TessarySessionDataStoreKeyType kLinkHandedOver{49};
    auto& data = TessarySessionDataManager::GetInstance();
    // Removed first, so that the mark found after the call is the one that this call left.
    data.Remove(kLinkHandedOver);
    LinkTexts::Received().clear();
    EXPECT_EQ(Run("host.boolean(5, 'https://example.test/page')"), "true");
    // The mark is there as soon as the call has returned, whereas the text itself is posted and
    // reaches the link utility only when the loop turns.
    EXPECT_EQ(data.GetValue(kLinkHandedOver), std::optional<TessarySessionDataManager::Value>(true));
    Settle();
    EXPECT_THAT(LinkTexts::Received(), testing::ElementsAre("https://example.test/page"))
        << "handed to the link utility, on the main thread";
    data.Remove(kLinkHandedOver);
}

// Action 22 returns once the main thread has found no modal dialog up, and at once when the application quits
// before it could look.
TEST_F(ZekClientHelperTest, WaitingForTheGenerativeActionToSettleEndsWhenNoDialogIsUpOrTheApplicationQuits)
{
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(RunWhileTheMainLoopTurns("String(host.action(22))"), "undefined");
    // With the loop turning and no dialog up, one look is enough, so the wait must not go on step
    // after step.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2 * zekclient::kWaitStep);

    QuitApplication(true);
    const auto quitting = std::chrono::steady_clock::now();
    // Made with Run, so the main thread cannot look for a dialog; only the quitting state can end
    // this wait.
    EXPECT_EQ(Run("String(host.action(22))"), "undefined");
    EXPECT_LT(std::chrono::steady_clock::now() - quitting, 2 * zekclient::kWaitStep);
    QuitApplication(false);
}

} // namespace
