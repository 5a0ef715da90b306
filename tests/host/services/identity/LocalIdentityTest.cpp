#include "host/services/LocalIdentity.h"
#include "host/services/LocalCookies.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/identity/IAccountManager.h"
#include "hostlib/identity/KYRConnectionManager.h"
#include "hostlib/identity/ServicesConnectionManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

namespace {

/// A profile of its own, with the files that the test writes into it.
class LocalIdentityTest : public MainLoopTest {
protected:
    LocalIdentityTest()
    {
        FileUtils::SetProfileFolder(TyFile(folder_.Path()));
        LocalIdentity::Instance().Reset();
    }
    ~LocalIdentityTest() override
    {
        LocalIdentity::Instance().Reset();
        TyFeatureManager::ClearFeatures();
    }

    void Write(const char* name, const std::string& text) { std::ofstream(folder_.Path() / name) << text; }

    /// What reading `Identity.json` said on standard error.
    std::string ReadIdentity()
    {
        std::ostringstream said;
        std::streambuf* before = std::cerr.rdbuf(said.rdbuf());
        ReadIdentitySettings();
        std::cerr.rdbuf(before);
        return said.str();
    }

    TempFolder folder_;
    ExecutionContext context_;
    LocalIdentity& identity_ = LocalIdentity::Instance();
};

TEST_F(LocalIdentityTest, TheProfileSignsTheUserInWithATokenForEachServiceAndClient)
{
    Write("Identity.json", R"({"userId": "guid-1", "email": "a@example.test", "country": "DE", "locale": "de_DE",
                               "versionRetentionLimit": -1, "token": "any",
                               "serviceTokens": {"6": "assistant"}, "clientTokens": {"cdo-tessary-2": "documents"}})");
    EXPECT_EQ(ReadIdentity(), "");
    ASSERT_TRUE(IsSignedUser());

    std::string guid;
    EXPECT_EQ(GetUserGuid(guid, false), 0);
    EXPECT_EQ(guid, "guid-1");
    EXPECT_EQ(GetAppLocale(), "de_DE");
    EXPECT_EQ(GetUserCountry(false), "DE");
    EXPECT_EQ(GetVersionRetentionLimit(), -1);

    std::string token;
    const ServicesConnectionManager& connections = *ServicesConnectionManager::GetInstance();
    EXPECT_TRUE(connections.GetKYRToken(6, token));
    EXPECT_EQ(token, "assistant");
    EXPECT_TRUE(connections.GetKYRToken(11, token));
    EXPECT_EQ(token, "any");
    EXPECT_EQ(KYRConnectionManager::GetKyrAccessTokenForService("cdo-tessary-2", "secret", "openid"),
              R"({"access_token":"documents","token_type":"bearer"})");
    EXPECT_EQ(KYRConnectionManager(16).GetKYRJsonData(),
              R"({"access_token":"any","country":"DE","email":"a@example.test","user_id":"guid-1"})");

    // A service that has no token of its own, while there is none for every service, has none to be had.
    identity_.token.clear();
    token = "stale";
    EXPECT_FALSE(connections.GetKYRToken(11, token));
    EXPECT_EQ(token, "");
    EXPECT_TRUE(connections.GetKYRToken(6, token));

    identity_.userId.clear();
    EXPECT_FALSE(connections.GetKYRToken(6, token));
    EXPECT_EQ(token, "");
    EXPECT_EQ(KYRConnectionManager::GetKyrAccessTokenForService("cdo-tessary-2", "secret", "openid"),
              R"({"error":"not_signed_in"})");
    EXPECT_EQ(KYRConnectionManager(16).GetKYRJsonData(), "{}");
    EXPECT_EQ(GetUserGuid(guid, false), 0);
    EXPECT_EQ(guid, "");
}

TEST_F(LocalIdentityTest, ADamagedFileLeavesWhatItCannotReadAndNeverShowsAToken)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"token": "secret-1", "userId": 7})", "\"userId\" is not of its type"},
        {R"({"serviceTokens": {"six": "secret-2"}})", "\"serviceTokens\" is not of its type"},
        {R"({"clientTokens": {"a": 3}, "token": "secret-3"})", "\"clientTokens\" is not of its type"},
        {R"({"versionRetentionLimit": 99999999999})", "\"versionRetentionLimit\" is not of its type"},
    };
    for (const auto& [json, said] : cases) {
        SCOPED_TRACE(json);
        identity_.Reset();
        Write("Identity.json", json);
        const std::string told = ReadIdentity();
        EXPECT_THAT(told, testing::HasSubstr(said));
        EXPECT_THAT(told, testing::Not(testing::HasSubstr("secret")));
        EXPECT_EQ(identity_.userId, "");
        EXPECT_TRUE(identity_.serviceTokens.empty());
        EXPECT_EQ(identity_.versionRetentionLimit, 30);
    }
}

TEST_F(LocalIdentityTest, ATokenRequestIsAnsweredOnALaterTurnOfTheMainLoop)
{
    identity_.SignIn("guid-2", "token-2");
    bool answered = false;
    KYRConnectionManager connection(16);
    EXPECT_EQ(connection.RequestUserToken([&](int32_t status, std::string token, std::string user) {
        answered = status == 0 && token == "token-2" && user == "guid-2";
    }),
              0);
    EXPECT_FALSE(answered) << "the answer comes later, not within the request";
    EXPECT_TRUE(loop_->RunUntil([&] { return answered; }));
}

// A panel script reads the account on its own thread while the user signs in and out on the main thread. The ids
// and tokens are long enough to live outside the text itself, so that a read racing a change would read freed memory
// (which the address sanitizer reports) or a torn text (which the checks below report).
TEST_F(LocalIdentityTest, TheAccountCanBeReadFromAnotherThreadWhileTheUserSignsInAndOut)
{
    const std::string ids[] = {std::string(48, 'a'), std::string(64, 'b')};
    const std::string tokens[] = {std::string(40, 'x'), std::string(72, 'y')};
    identity_.email = std::string(50, 'e');
    const Utils<IAccountManager> account;
    ASSERT_TRUE(account);

    std::atomic<bool> stop = false;
    std::atomic<int> reads = 0;
    std::set<std::string> strange;
    std::thread script([&] {
        const std::set<std::string> guids = {"", ids[0], ids[1]};
        const std::set<std::string> keys = {"", tokens[0], tokens[1]};
        while (!stop) {
            std::string guid;
            std::string token;
            GetUserGuid(guid, false);
            ServicesConnectionManager::GetInstance()->GetKYRToken(6, token);
            const std::string email = GetUserEmail();
            if (!guids.contains(guid))
                strange.insert("guid " + guid);
            if (!keys.contains(token))
                strange.insert("token " + token);
            if (!email.empty() && email != identity_.email)
                strange.insert("email " + email);
            if (GetAppLocale() != "en_US" || GetVersionRetentionLimit() != 30)
                strange.insert("account");
            ++reads;
        }
    });
    for (int round = 0; round < 4000 || reads < 1000; ++round) {
        identity_.SignIn(ids[round % 2], tokens[round % 2]);
        const auto items = account->GetAccountItems();
        ASSERT_EQ(items->back()->label(), "Sign Out...");
        items->back()->perform();
    }
    stop = true;
    script.join();
    EXPECT_THAT(strange, testing::IsEmpty());
    EXPECT_FALSE(IsSignedUser());
}

TEST_F(LocalIdentityTest, AFeatureFlagsLineMayGiveItsSettings)
{
    Write("Features.txt", "ENABLE_CREATIVE_ASSISTANT   20,100  # limits\nENABLE_HANG_MONITOR\n");
    ReadFeatureFlags();
    EXPECT_TRUE(FeatureFlagStatus::IsCreativeAssistantEnabled());
    EXPECT_EQ(FeatureFlagStatus::GetCreativeAssistantDailyPromptLimit(), 20);
    EXPECT_EQ(FeatureFlagStatus::GetCreativeAssistantTotalPromptLimit(), 100);
    EXPECT_TRUE(TyFeatureManager::IsFeatureEnabled(FeatureFlagStatus::kHangMonitor));
    EXPECT_EQ(TyFeatureManager::GetFeatureMetaData(FeatureFlagStatus::kHangMonitor), "");
}

} // namespace
