/*
 * Checks the cache that obtains a user token and then opens the add-ons page. OpenAddonsPage
 * requests the token; when it arrives, the page opens through the sign-in jump, and when it is
 * refused, fails or stays away too long, the page opens directly. An answer from another thread is
 * only recorded, and the idle task opens the page at its next poll, which the tests run by hand.
 * LocalIdentity sets how the service answers. The last two tests cover the building of the query
 * and the shell's choice of what it opens.
 */
#include "host/services/LocalIdentity.h"
#include "hostlib/idle/IIdleTask.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/windows/system/Shell.h"
#include "plugin/feedback/addons/AddonsAddresses.h"
#include "plugin/feedback/addons/api/IAddonsConnectionCache.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using Cache = IAddonsConnectionCache;

constexpr char kPage[] = "http://shop.example/page";

class AddonsConnectionCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        identity.Reset();
        ASSERT_TRUE(cache);
        ASSERT_TRUE(task);
        openedBefore = windows::ShellOpenedAddresses().size();
    }
    void TearDown() override { identity.Reset(); }

    /// The addresses opened since the test began.
    [[nodiscard]] std::vector<std::string> Opened() const
    {
        const auto& all = windows::ShellOpenedAddresses();
        return {all.begin() + static_cast<std::ptrdiff_t>(openedBefore), all.end()};
    }

    /// Runs the polling task until it ends; answers how many runs that took.
    int RunTaskToTheEnd()
    {
        // The bound turns a task that never ends into -1 instead of a hang; 99 runs leave ample
        // room for the 22 of the longest wait.
        for (int runs = 1; runs < 100; ++runs)
            if (task->RunTask(0, [] { return false; }) == IIdleTask::kEndOfTime)
                return runs;
        return -1;
    }

    // Comes before cache and task, whose initialisers look them up in the session.
    ExecutionContext context;
    LocalIdentity& identity = LocalIdentity::Instance();
    InterfacePtr<Cache> cache = FromSession<Cache>();
    InterfacePtr<IIdleTask> task = FromSession<IIdleTask>(kAddonsSignInIdleTaskIID);
    std::size_t openedBefore = 0;
};

TEST_F(AddonsConnectionCacheTest, BeforeAnyConnectionNobodyIsKnownAndNothingIsAsked)
{
    identity.SignIn("user-1", "secret");
    EXPECT_FALSE(cache->IsLastUserValid());
    EXPECT_FALSE(cache->IsUserSignedIn());
    // Filled beforehand to show that the call clears the string rather than leaving it alone.
    std::string token = "stale";
    cache->GetAccessToken(token);
    EXPECT_EQ(token, "");
    // The service does have a user, but the cache does not ask it until a page is opened.
    EXPECT_EQ(identity.tokenRequests, 0);
}

TEST_F(AddonsConnectionCacheTest, AfterShutdownNobodyIsKnownAgain)
{
    identity.SignIn("user-1", "secret");
    cache->OpenAddonsPage(ZqString::Literal(kPage));
    EXPECT_TRUE(cache->IsUserSignedIn());
    cache->Shutdown();
    // Counted after the shutdown, so the check below covers just the two queries and shows that
    // they start no new request.
    const int32_t requests = identity.tokenRequests;
    EXPECT_FALSE(cache->IsUserSignedIn());
    EXPECT_FALSE(cache->IsLastUserValid());
    EXPECT_EQ(identity.tokenRequests, requests);
}

TEST_F(AddonsConnectionCacheTest, AnAnswerThatComesAtOnceOpensThePageSignedInAtOnce)
{
    identity.SignIn("user-1", "secret");
    identity.answer = LocalIdentity::Answer::kAtOnce;
    cache->OpenAddonsPage(ZqString::Literal(kPage));
    // The task has not run at all: the answer was dealt with inside OpenAddonsPage.
    EXPECT_EQ(cache->GetConnectionState(), Cache::kTokenAvailable);
    EXPECT_EQ(cache->GetPageState(), Cache::kPageOpenedSignedIn);
    EXPECT_EQ(Opened(), std::vector<std::string>{kPage});
}

TEST_F(AddonsConnectionCacheTest, AnAnswerFromAnotherThreadOpensThePageAtTheNextPoll)
{
    identity.SignIn("user-1", "secret");
    // The service stays silent, so that the test can deliver the answer itself, from a thread of
    // its choosing.
    identity.answer = LocalIdentity::Answer::kNever;
    cache->OpenAddonsPage(ZqString::Literal(kPage));
    // Twice while waiting: still one page, once.
    cache->OpenAddonsPage(ZqString::Literal(kPage));
    EXPECT_EQ(cache->GetPageState(), Cache::kPageWaiting);
    EXPECT_EQ(cache->GetConnectionState(), Cache::kTokenPending);
    EXPECT_TRUE(Opened().empty());

    std::thread service([this] { cache->OnUserTokenReceived(0, "secret", "user-1"); });
    // Joined before polling, so the answer is certain to be there at the first run.
    service.join();
    // A single run opens the page and ends the task.
    EXPECT_EQ(RunTaskToTheEnd(), 1);
    EXPECT_EQ(cache->GetPageState(), Cache::kPageOpenedSignedIn);
    EXPECT_EQ(Opened(), std::vector<std::string>{kPage});
}

TEST_F(AddonsConnectionCacheTest, WithoutAnAnswerThePageOpensDirectlyOnTheTwentySecondRun)
{
    identity.SignIn("user-1", "secret");
    identity.answer = LocalIdentity::Answer::kNever;
    cache->OpenAddonsPage(ZqString::Literal(kPage));
    // The first 21 runs keep waiting; the 22nd gives up on the token, opens the page and ends the
    // task.
    EXPECT_EQ(RunTaskToTheEnd(), 22);
    EXPECT_EQ(cache->GetConnectionState(), Cache::kNoToken);
    EXPECT_EQ(cache->GetPageState(), Cache::kPageOpenedDirectly);
    EXPECT_EQ(Opened(), std::vector<std::string>{kPage});
}

TEST_F(AddonsConnectionCacheTest, ARefusedRequestOpensThePageDirectly)
{
    identity.SignIn("user-1", "secret");
    identity.answer = LocalIdentity::Answer::kRefuse;
    cache->OpenAddonsPage(ZqString::Literal(kPage));
    EXPECT_EQ(cache->GetConnectionState(), Cache::kNoToken);
    EXPECT_EQ(cache->GetAccountKind(), 1u);
    EXPECT_EQ(cache->GetPageState(), Cache::kPageOpenedDirectly);
    EXPECT_EQ(Opened(), std::vector<std::string>{kPage});
}

TEST_F(AddonsConnectionCacheTest, AFailedJumpOpensThePageDirectly)
{
    identity.SignIn("user-1", "secret");
    identity.answer = LocalIdentity::Answer::kAtOnce;
    // The token does arrive here; only the jump reports an error, and the page falls back to the
    // direct way.
    identity.jumpStatus = 9;
    cache->OpenAddonsPage(ZqString::Literal(kPage));
    EXPECT_EQ(cache->GetPageState(), Cache::kPageOpenedDirectly);
    EXPECT_EQ(Opened(), std::vector<std::string>{kPage});
}

TEST_F(AddonsConnectionCacheTest, TheStatusTellsTheKindOfAccount)
{
    struct Case {
        tessary::KYR::TY_KYR_STATUS status;
        bool enterprise;
        uint32_t kind;
    };
    identity.SignIn("user-1", "secret");
    identity.answer = LocalIdentity::Answer::kNever;
    cache->OpenAddonsPage(ZqString::Literal(kPage));
    // The enterprise flag matters only for status 315, where it turns kind 1 into 3. Status 102
    // and 107 give 4, and status 5 gives 1 even with the flag set.
    for (const auto& [status, enterprise, kind] :
         {Case{315, true, 3}, Case{315, false, 1}, Case{102, false, 4}, Case{107, false, 4}, Case{5, true, 1}}) {
        identity.enterprise = enterprise;
        // Cleared each round, so that a kind left over from the case before cannot pass for this
        // one.
        cache->SetAccountKind(0);
        cache->OnUserTokenReceived(status, "", "");
        EXPECT_EQ(cache->GetAccountKind(), kind) << status;
        EXPECT_EQ(cache->GetConnectionState(), Cache::kNoToken) << status;
    }
}

TEST_F(AddonsConnectionCacheTest, AnEmptyAddressOpensTheHomeOrTheStagingPage)
{
    identity.SignIn("user-1", "secret");
    identity.answer = LocalIdentity::Answer::kRefuse;
    identity.staging = true;
    cache->OpenAddonsPage(ZqString());
    // Ends the first connection, so that the second call starts from the beginning instead of
    // finding a page already opened.
    cache->Shutdown();
    identity.staging = false;
    cache->OpenAddonsPage(ZqString());
    // The order shows which page belongs to which call: staging first, then home.
    EXPECT_EQ(Opened(), (std::vector<std::string>{std::string(addons::kStagingPage), std::string(addons::kHomePage)}));
}

TEST(AddonsAddressTest, AppendsOnlyPairsWithValues)
{
    struct Case {
        std::string start;
        std::string_view pp, ppv, locale;
        std::string expected;
    };
    const Case cases[] = {
        {"http://a/b", "TYPX", "1.0.0", "en-US", "http://a/b?pp=TYPX&ppv=1.0.0&locale=en-US"},
        {"http://a/b?x=1", "TYPX", "", "en-US", "http://a/b?x=1&pp=TYPX&locale=en-US"},
        {"http://a/b", "", "", "", "http://a/b"},
        {"http://a/b", "", "", "de-DE", "http://a/b?locale=de-DE"},
    };
    // Taken by value, because the address is extended in place and the cases are const.
    for (auto [address, pp, ppv, locale, expected] : cases) {
        addons::AppendQueryParameter(address, "pp", pp);
        addons::AppendQueryParameter(address, "ppv", ppv);
        // The first pair that is really added gets the "?", unless the address already has one;
        // the rest get "&". With pp and ppv empty, the locale therefore follows the "?".
        addons::AppendQueryParameter(address, "locale", locale);
        EXPECT_EQ(address, expected);
    }
}

TEST(ShellOpenTest, OpensAddressesAndRefusesPaths)
{
    const std::size_t before = windows::ShellOpenedAddresses().size();
    // ShellExecuteW reports success with a value above 32. A path, a bare name, a drive letter and
    // an address without a scheme are all refused.
    for (const char16_t* refused : {u"/etc/passwd", u"file", u"C:\\x", u"://x", u""})
        EXPECT_LE(reinterpret_cast<intptr_t>(ShellExecuteW(nullptr, u"open", refused, nullptr, nullptr, 1)), 32);
    // A refused address leaves no trace in the list either.
    EXPECT_EQ(windows::ShellOpenedAddresses().size(), before);
    EXPECT_GT(reinterpret_cast<intptr_t>(ShellExecuteW(nullptr, u"open", u"https://a.example/", nullptr, nullptr, 1)),
              32);
    EXPECT_EQ(windows::ShellOpenedAddresses().back(), "https://a.example/");
}

} // namespace
