#include "plugin/extensions/client/ZekClientHelper.h"

#include "hostlib/identity/IIdentityService.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "platform/lumo/core/Configuration.h"
#include "platform/lumo/core/InitializerRegistrar.h"
#include "plugin/shell/FrontisPlugin.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"
#include "tests/platform/zek/ScriptFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

namespace {

namespace tessary = lumozekhost::tessary;

constexpr TessarySessionDataStoreKeyType kHomeScreenStatusKey{46};

/// Who is signed in, and the token that each client entry of the identity service has.
struct Identity {
    bool signedIn = false;
    std::map<std::int32_t, std::string> tokens;
};

Identity& TheIdentity()
{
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
        const auto found = TheIdentity().tokens.find(serviceType);
        return found == TheIdentity().tokens.end() ? "" : found->second;
    }
    std::int32_t FetchToken(std::int32_t, TokenCallback) override { return 1; }
    void JumpToURL(const std::string&, StatusCallback) override { }
};

const AddIn kIdentityOnUtils{kUtilsBoss, {Implementation<StubIdentityService>()}};

/// Every record that the helper registers, as the libraries hold them.
struct Registered {
    lumozekhost::ClientHostAPIInfo general = lumozekhost::GetClientHostAPIObject();
    tessary::ClientHostAPIInfo tessary = tessary::GetClientHostAPIObject();
    tessary::ClientHostAPIInfo cloudDoc = lumoclouddoc::CDHostApi::GetClientHostAPIObject();
    tessary::ClientHostAPIInfo cloudDocTy = lumoclouddoc::CDHostApi::GetTyClientHostAPIObject();
    lumozekhost::UIThemeInfo theme = lumozekhost::GetUIThemeInfoAPIObject();
    lumozekhost::UIThemeInfo cloudTheme = lumoclouddoc::CDSharedHostApi::GetUIThemeInfo();
    tessary::ZekScriptClientHostAPIInfo script = tessary::GetZekScriptClientHostAPIObject();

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
        GetPlugIn()->LoadFactories(kFrontisPluginID, &context_->Session());
        SetApplicationVersion({25, 3, 2, 117});
        helper_ = FromApplication<IZekClientHelper>();
        if (helper_)
            helper_->Init();
    }

    ~ZekClientHelperTest() override
    {
        helper_.reset();
        TessarySessionDataManager::GetInstance().Remove(kHomeScreenStatusKey);
        SetApplicationVersion({});
    }

    std::unique_ptr<ExecutionContext> context_ = std::make_unique<ExecutionContext>();
    InterfacePtr<IZekClientHelper> helper_;
};

TEST_F(ZekClientHelperTest, InitSetsTheVersionFactsAndRegistersEveryRecordInFull)
{
    ASSERT_TRUE(helper_);
    EXPECT_EQ(lumocore::config::GetClientVersion(), u"25.3.2");
    EXPECT_EQ(lumocore::config::GetClientBuildNumber(), u"117");
    EXPECT_TRUE(Registered().AllFull());
}

TEST_F(ZekClientHelperTest, TheFrameworksInitializationRegistersTheRecordsThroughTheHostsOverride)
{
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
        {"host.boolean(2, 'text')", "true"},
        {"typeof host.real(0)", "number"},
        {"String(host.action(16, 'x'))", "undefined"},
        {"String(host.action(27, 'ignored'))", "undefined"},
        {"String(host.general.action(5))", "undefined"},
        {"[0, 8, 10, 11, 17, 20, 21, 23, 24, 26].map(n => host.info(n, 'a', 1)).join()", ",,,,,,,,,"},
    };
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
        std::vector<lumocore::debug::Assertion> reported;
        {
            const lumocore::debug::AssertionListener listener(
                [&](const lumocore::debug::Assertion& assertion) { reported.push_back(assertion); });
            EXPECT_EQ(Run(item.script), item.answer);
        }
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
        EXPECT_EQ(Run(std::string("String(") + item.script + ")"), "undefined");
    }
    const ExpectedAssertions none{};
    Run("host.action(0, '{}'); host.action(17, 'a'); host.general.action(7, 'b')");
}

TEST_F(ZekClientHelperTest, EveryBooleanCallLeavesTheHomeScreenStatusAbsent)
{
    auto& data = TessarySessionDataManager::GetInstance();
    struct Case {
        const char* script;
        std::optional<TessarySessionDataManager::Value> status;
        const char* answer;
    };
    // Values 0 and 1 read the status that their home-screen operation left: 1 is a failure, anything else not.
    const Case cases[] = {
        {"host.boolean(0, 'a')", std::int16_t{1}, "false"}, {"host.boolean(1, 'a')", std::int16_t{1}, "false"},
        {"host.boolean(0, 'a')", std::int16_t{2}, "true"},  {"host.boolean(1, 'a')", std::nullopt, "true"},
        {"host.boolean(0, 'a')", std::string("1"), "true"}, {"host.boolean(6)", std::int16_t{1}, "true"},
        {"host.general.boolean(3)", true, "false"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.script);
        if (item.status)
            data.Insert(kHomeScreenStatusKey, *item.status);
        EXPECT_EQ(Run(item.script), item.answer);
        EXPECT_FALSE(data.GetValue(kHomeScreenStatusKey).has_value());
    }
    {
        const ExpectedAssertions expected{"BooleanResultCallbackType"};
        data.Insert(kHomeScreenStatusKey, std::int16_t{1});
        EXPECT_EQ(Run("host.boolean(15)"), "false");
        EXPECT_FALSE(data.GetValue(kHomeScreenStatusKey).has_value());
    }
}

TEST_F(ZekClientHelperTest, TheThemeNameFollowsTheBrightnessAtEachCall)
{
    const auto preferences = FromWorkspace<IUserInterfacePreferences>();
    ASSERT_TRUE(preferences);
    const std::pair<ZqReal, const char*> cases[] = {{0.51, "light"},   {0.5, "dark"},  {0.0, "darkest"},
                                                    {1.0, "lightest"}, {0.25, "dark"}, {0.51 + 1e-9, "light"}};
    for (const auto& [brightness, name] : cases) {
        SCOPED_TRACE(name);
        preferences->SetUIBrightness(brightness);
        EXPECT_EQ(Run("host.theme()"), name);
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
