/*
 * Tests a session from its start to its end: its application and workspace, the lookup of service
 * providers, startup services, signals and session data. Three boss classes offer overlapping
 * services, the second inheriting from the first. Their services and responders write an event
 * with their class number to gEvents, so a line such as "up1" tells who was called and in what
 * order. The fixture opens a session for each test, and some tests end it early to see what goes
 * with it.
 */
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/services/CResponder.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/RunningServices.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr auto kTestStartup = IdFromName<ServiceID>("TestStartup");
constexpr auto kGreeting = IdFromName<ServiceID>("Greeting");
constexpr auto kFarewell = IdFromName<ServiceID>("Farewell");
constexpr ClassID kFirstBoss{1};
constexpr ClassID kSecondBoss{2};
constexpr ClassID kThirdBoss{3};

std::vector<std::string> gEvents;

void Note(const char* event, const IZqUnknown* boss)
{
    // The numeric class ID is appended, so kSecondBoss starting up gives "up2".
    gEvents.push_back(event + std::to_string(ToNumber(GetClass(boss))));
}

class Service : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;
    void Startup() override { Note("up", this); }
    void Shutdown() override { Note("down", this); }
};

class Responder : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalSender& signal) override
    {
        Note("respond", this);
        // Only the second boss fails, and only for kFarewell, so kGreeting can succeed and the
        // responders on either side show where a signal stops.
        if (signal.GetServiceID() == kFarewell && GetClass(this) == kSecondBoss)
            signal.Fail(kCancel);
    }

    void SignalFailed(ISignalSender&) override { Note("failed", this); }
};

class DefaultProvider : public ServiceProviderOf<kTestStartup, kFarewell> {
public:
    using ServiceProviderOf::ServiceProviderOf;
    bool IsDefaultServiceProvider() const override { return true; }
};

const BossClass kFirst{
    kFirstBoss,
    {Provides<kTestStartup, kGreeting, kFarewell>(), Implementation<Service>(), Implementation<Responder>()}};
// Keeps the inherited service and responder but brings its own provider, which leaves out
// kGreeting and claims to be the default.
const BossClass kSecond{kSecondBoss, kFirstBoss, {Implementation<DefaultProvider>()}};
const BossClass kThird{kThirdBoss, {Provides<kFarewell>(), Implementation<Responder>()}};

class SessionTest : public testing::Test {
protected:
    SessionTest() { gEvents.clear(); }

    // Optional so that a test can end the session before its body is over.
    std::optional<ExecutionContext> context_{std::in_place, gThisModule};
};

TEST_F(SessionTest, TheApplicationAndTheWorkspaceLastAsLongAsTheSession)
{
    ISession* session = GetExecutionContextSession();
    session->QueryApplication()->SetState(ApplicationState::kRunning);
    EXPECT_EQ(FromApplication<IHostApplication>()->GetState(), ApplicationState::kRunning);
    EXPECT_TRUE(IsSameBoss(session->QueryWorkspace(), FromWorkspace<IBossBase>()));
    EXPECT_FALSE(session->QuerySingleton(ClassID{99}));

    // Ends the session, so the raw session pointer from above must not be used after this.
    context_.reset();
    EXPECT_FALSE(GetExecutionContextSession());
    EXPECT_FALSE(FromApplication<IHostApplication>());
}

TEST_F(SessionTest, FindsProvidersByServiceAndClass)
{
    const auto registry = FromSession<IServiceRegistry>();
    EXPECT_EQ(registry->GetProviders(kFarewell).size(), 3u);
    // The third boss provides kFarewell but has no startup service, so it is left out here.
    EXPECT_EQ(QueryServices<IStartupShutdownService>(kFarewell).size(), 2u);
    EXPECT_EQ(GetClass(QueryService<IResponder>(kFarewell)), kSecondBoss);
    // Only the first boss provides kGreeting. It does not claim to be the default, yet it is the
    // one found.
    EXPECT_EQ(registry->QueryDefaultProvider(kGreeting).get(),
              registry->QueryProviderByClass(kFarewell, kFirstBoss).get());
    EXPECT_FALSE(registry->QueryProviderByClass(kGreeting, kThirdBoss));
    EXPECT_FALSE(registry->QueryDefaultProvider(ServiceID{99}));
}

TEST_F(SessionTest, ServicesShutDownInReverse)
{
    // A temporary: it starts the services and, at the end of this same statement, shuts them down.
    // With parentheses in place of braces the line would declare a variable.
    RunningServices{kTestStartup};
    EXPECT_THAT(gEvents, ElementsAre("up1", "up2", "down2", "down1"));
}

TEST_F(SessionTest, OnlyAVetoableSignalStopsAtAFailure)
{
    const auto sender = CreateObject<ISignalSender>(kSignalBoss);
    EXPECT_EQ(sender->Signal(kFarewell), kCancel);
    // The third boss still responds after the second has failed. The exchange also empties the
    // list for the next signal.
    EXPECT_THAT(std::exchange(gEvents, {}), ElementsAre("respond1", "respond2", "respond3"));

    EXPECT_EQ(sender->Signal(kFarewell, true), kCancel);
    // The signal stops at the second boss. The first, which had already responded, is told of the
    // failure; the second, which caused it, is not.
    EXPECT_THAT(gEvents, ElementsAre("respond1", "respond2", "failed1"));
    EXPECT_EQ(sender->Signal(kGreeting, true), kSuccess);
}

TEST_F(SessionTest, SessionDataIsTypedAndEndsWithTheSession)
{
    constexpr TessarySessionDataStoreKeyType kKey{48};
    auto& data = TessarySessionDataManager::GetInstance();
    data.Insert(kKey, true);
    EXPECT_EQ(GetSessionShortValue(kKey, 7), 1);

    // Replaces the bool under the same key. A string does not answer as a short, so the next call
    // falls back to the 7 it was given.
    data.Insert(kKey, std::string("NL"));
    EXPECT_EQ(GetSessionShortValue(kKey, 7), 7);
    EXPECT_EQ(GetSessionStringValue(kKey), "NL");

    context_.reset();
    // The manager is still there after the session, but its value is gone.
    EXPECT_FALSE(data.GetValue(kKey));
}

} // namespace
