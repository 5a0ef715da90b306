// Extension scripts run by the program's own engine, on their own threads.

#include "TestLoop.h"

#include "host/services/LocalExtensions.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/extensions/IZekEventManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "platform/js/EngineState.h"
#include "platform/lumo/core/Configuration.h"
#include "plugin/extensions/ExtensionEngine.h"
#include "plugin/extensions/ExtensionHost.h"
#include "plugin/extensions/client/api/IZekClientHelper.h"
#include "plugin/extensions/client/api/MainThreadHandOff.h"
#include "tests/platform/windows/winhttp/server/LoopbackServer.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

using nlohmann::json;
using testing::HasSubstr;

// Filled by Hear, a plain function that knows nothing of the fixture, hence a global. It grows
// through a whole test, so the tests wait for running totals: Heard(2) means one more answer after
// Heard(1).
std::vector<std::string> heard;
void Hear(const ZekEvent* event)
{
    heard.push_back(event->extensionId + " " + event->data);
}

/// The document in front, and when the main thread was last asked for it.
struct Front {
    InterfacePtr<IDocument> document;
    std::chrono::steady_clock::time_point asked;
    int times = 0;
};

// Shared by the tests and by TestFrontDocument, which the object model creates and which therefore
// cannot be handed a fixture. It holds a reference to the document, so the fixture's destructor
// empties it.
Front& TheFront()
{
    static Front front;
    return front;
}

class TestDocument final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;

    ZqString GetName() const override { return name_; }
    void SetName(const ZqString& name) override { name_ = name; }
    bool IsModified() const override { return false; }

private:
    ZqString name_;
};

class TestFrontDocument final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;

    const IZqUnknown* GetFrontView() const override { return nullptr; }
    const IZqUnknown* GetFrontDocument() const override
    {
        // Noted before the answer is given, so the time a test measures from here covers the
        // answer's whole way back to the script.
        TheFront().asked = std::chrono::steady_clock::now();
        ++TheFront().times;
        return TheFront().document.get();
    }
};

constexpr auto kTestDocumentBoss = IdFromName<ClassID>("ExtensionScriptTestDocumentBoss");
const BossClass kTestDocument{kTestDocumentBoss, {Implementation<TestDocument>()}};
// Adds TestFrontDocument to the existing kUtilsBoss, so that a question about the front document
// ends up at TheFront(), where it is counted and timed.
const AddIn kFrontOnUtils{kUtilsBoss, {Implementation<TestFrontDocument>()}};

class ExtensionScriptTest : public testing::Test {
protected:
    ExtensionScriptTest()
    {
        lumocore::threads::RegisterMainThread(loop);
        WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
        heard.clear();
        FromApplication<IZekEventManager>()->AddEventListener("answer", Hear);
    }
    // The host stops first, while the loop and the extensions' folder still exist, because scripts
    // run on threads of their own. Problems are cleared after that, so lines logged up to the stop
    // go too. The state returns to kRunning because one test leaves it at kWillTerminate, which
    // would make later scripts give up their waits.
    ~ExtensionScriptTest() override
    {
        if (ExtensionHost* host = ExtensionHost::Current())
            host->Stop();
        LocalExtensions::Instance().Reset();
        WLocaleSetting::SetLocale(locale);
        lumocore::threads::RegisterMainThread(nullptr);
        lumocore::appstatemanager::SetState(lumocore::appstatemanager::State::kRunning);
        TheFront() = {};
    }

    // The folder's name is also the end of the id: "echo" becomes com.example.echo, which is the
    // id that Command addresses and the one that starts each entry in heard.
    void Add(const std::string& folder, const std::string& script)
    {
        extensions.Write(folder + "/manifest.json",
                         R"({"id": "com.example.)" + folder + R"(", "version": "1.0", "main": "main.js"})");
        extensions.Write(folder + "/main.js", script);
    }
    void Start() { ExtensionHost::Current()->Start({extensions.Path()}, nullptr); }
    void Command(const std::string& folder, const std::string& command, std::optional<std::string> payload = {})
    {
        controller->ExecuteCommand("com.example." + folder, command, payload);
    }
    // Answers are delivered while the loop runs, so waiting for them means running it. The result
    // is false if the loop gives up before the count is reached.
    bool Heard(std::size_t count)
    {
        return loop->RunUntil([&] { return heard.size() >= count; });
    }
    bool Logged(std::size_t count, std::chrono::milliseconds patience = std::chrono::seconds(10))
    {
        return loop->RunUntil([&] { return LocalExtensions::Instance().problems.size() >= count; }, patience);
    }

    std::shared_ptr<TestLoop> loop = std::make_shared<TestLoop>();
    // Read before the constructor's body sets the test's own locale, so it holds the earlier one
    // for the destructor to put back.
    ZqLocaleId locale = WLocaleSetting::GetLocale();
    ExecutionContext context;
    TempFolder extensions;
    InterfacePtr<IZekController> controller = FromApplication<IZekController>();
};

TEST_F(ExtensionScriptTest, ACommandStartsTheScriptWhichAnswersByAnEvent)
{
    Add("echo", R"(tessary.onCommand((command, payload) =>
                       tessary.dispatchEvent("answer", command + ":" + payload + ":" + tessary.extension.version));)");
    Start();
    // Has to be asked before the first command, because the command is what starts the script and
    // with it the engine.
    EXPECT_FALSE(js::EngineIsLoaded()) << "finding the extensions does not load the engine";
    Command("echo", "ping", "{\"n\":1}");
    ASSERT_TRUE(Heard(1));
    EXPECT_EQ(heard[0], "com.example.echo ping:{\"n\":1}:1.0");
    const auto& notes = LocalExtensions::Instance().scriptNotes;
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes[0].kind, "received");
    // Compared as parsed JSON, so spacing and the order of the members do not matter. The payload
    // stays a string that happens to contain JSON; it is not unfolded into an object.
    EXPECT_EQ(json::parse(notes[0].what), json({{"command", "ping"}, {"payload", "{\"n\":1}"}}));
}

TEST_F(ExtensionScriptTest, AScriptThatThrowsOrLoopsIsLoggedWithItsIdAndTheHostGoesOn)
{
    Add("broken", "const = 3;\n");
    Add("throws", R"(tessary.onCommand((command) => {
                         if (command === "bad") throw new TypeError("no such answer");
                         tessary.dispatchEvent("answer", command);
                     });)");
    Add("loops", "tessary.onCommand(() => { for (;;) {} });\n");
    Start();

    Command("broken", "go");
    Command("loops", "go");
    Command("throws", "bad");
    Command("throws", "good");
    ASSERT_TRUE(Heard(1)) << "the other scripts run on";
    // The same script threw on the command before this one, so the answer also shows that an
    // exception leaves its handler in place.
    EXPECT_EQ(heard[0], "com.example.throws good");
    // The engine counts the limit in the time that the script's thread has run, which on a busy machine is much less
    // than the time that has passed.
    constexpr auto kPastTheLimit = std::chrono::seconds(60);
    ASSERT_TRUE(Logged(3, kPastTheLimit));
    // The order is left open because the three scripts fail independently, and the looping one
    // only when its time limit runs out. A syntax error is expected with its line, as in
    // "main.js:1", while the endless loop is matched without a place.
    EXPECT_THAT(LocalExtensions::Instance().problems,
                testing::UnorderedElementsAre(HasSubstr("extension com.example.broken: script error: main.js:1"),
                                              HasSubstr("extension com.example.throws: script error: main.js"),
                                              HasSubstr("extension com.example.loops: script error")));
    // The looping script was stopped, and takes the next command.
    Command("loops", "again");
    // The count goes on from the three lines above; a fourth can only come if the stopped script
    // ran its handler again and reached the limit a second time.
    ASSERT_TRUE(Logged(4, kPastTheLimit));
}

TEST_F(ExtensionScriptTest, APanelsRequestReachesTheServerAndItsPromiseSettles)
{
    LoopbackServer server;
    server.on("/hello", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "hi there"}; });
    Add("fetch", R"(tessary.onCommand((command, url) => {
        tessary.request({ requestId: "r", url: url }).then(
            (response) => tessary.dispatchEvent("answer", response.status + " " + response.body),
            (failure) => tessary.dispatchEvent("answer", "failed " + failure.error));
    });)");
    Start();
    Command("fetch", "get", server.url("/hello"));
    ASSERT_TRUE(Heard(1));
    EXPECT_EQ(heard[0], "com.example.fetch 200 hi there");
    Command("fetch", "get", "ftp://127.0.0.1/");
    // A refused address takes the same way as a failed request: the promise is rejected with an
    // object whose error holds the text, so a script needs one failure handler for both.
    ASSERT_TRUE(Heard(2));
    EXPECT_EQ(heard[1], "com.example.fetch failed the address is not an http or https address");
}

TEST_F(ExtensionScriptTest, APanelCancelsItsRequestAndItsPromiseIsRejected)
{
    LoopbackServer server;
    server.on("/slow", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "late", 0, {}, 3000}; });
    Add("fetch", R"(tessary.onCommand((command, url) => {
        if (command === "cancel") return tessary.cancelRequest("slow");
        tessary.request({ requestId: "slow", url: url }).then(
            (response) => tessary.dispatchEvent("answer", "answered " + response.status),
            (failure) => tessary.dispatchEvent("answer", "failed " + failure.error));
        tessary.dispatchEvent("answer", "asked");
    });)");
    Start();
    Command("fetch", "get", server.url("/slow"));
    // The first answer is "asked", sent right after the request was made, and says only that the
    // script got that far, not that the server has seen anything.
    ASSERT_TRUE(Heard(1));
    // The server's own thread takes the request in.
    for (int waited = 0; server.requests().empty() && waited < 5000; waited += 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Cancelling is meant to hit a request under way, so the test goes on only when the server has
    // it. The wait above sleeps without running the loop, so the request has to go out without the
    // main thread's help.
    ASSERT_FALSE(server.requests().empty());
    Command("fetch", "cancel");
    ASSERT_TRUE(Heard(2));
    EXPECT_EQ(heard[1], "com.example.fetch failed cancelled");
    // Success here means that the wait runs out. Its 3500 ms go past the 3000 given to the slow
    // response, so a late answer would have turned up as a third entry.
    EXPECT_FALSE(loop->RunUntil([&] { return heard.size() > 2; }, std::chrono::milliseconds(3500)))
        << "the answer that comes after settles nothing";
}

TEST_F(ExtensionScriptTest, AHostFunctionRequestReachesTheServerSettlesAndIsCancelledByItsId)
{
    LoopbackServer server;
    server.on("/hello", [](const ServerRequest& request) {
        return ServerResponse{200, "OK", {}, request.method + " " + request.body};
    });
    server.on("/slow", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "late", 0, {}, 3000}; });
    // Promise-with-text 3 makes the request that its text describes; action 36 cancels a request by its id.
    Add("fetch", R"(tessary.onCommand((command, url) => {
        if (command === "cancel") return host.action(36, "slow");
        const id = command === "slow" ? "slow" : "hello";
        host.promise(3, JSON.stringify({ requestId: id, method: "POST", url: url, body: "hi" })).then(
            (answer) => { const a = JSON.parse(answer); tessary.dispatchEvent("answer", a.status + " " + a.body); },
            (failure) => tessary.dispatchEvent("answer", "failed " + JSON.parse(failure).error));
        tessary.dispatchEvent("answer", "asked " + id);
    });)");
    Start();
    // The scripts that use `host` need this registration, so it is made before their first
    // command; those that use only `tessary` do without it.
    ASSERT_TRUE(RegisterClientHostAPI(FromSession<ISession>()->QueryApplication().get()));

    Command("fetch", "get", server.url("/hello"));
    ASSERT_TRUE(Heard(2));
    // This order is certain even if the server answers at once, because a promise's callbacks run
    // only after the code that is running has finished, and "asked hello" is dispatched within it.
    // Unlike tessary.request, the host function settles with JSON text, which the script parses
    // itself.
    EXPECT_THAT(heard, testing::ElementsAre("com.example.fetch asked hello", "com.example.fetch 200 POST hi"));

    Command("fetch", "slow", server.url("/slow"));
    ASSERT_TRUE(Heard(3));
    // The server's own thread takes the request in.
    for (int waited = 0; server.requests().size() < 2 && waited < 5000; waited += 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The request for "/hello" is still in the server's list, so the slow one is the second.
    ASSERT_EQ(server.requests().size(), 2u);
    Command("fetch", "cancel");
    ASSERT_TRUE(Heard(4));
    EXPECT_EQ(heard[3], "com.example.fetch failed cancelled");
    EXPECT_FALSE(loop->RunUntil([&] { return heard.size() > 4; }, std::chrono::milliseconds(3500)))
        << "the answer that comes after settles nothing";
}

TEST_F(ExtensionScriptTest, AHostFunctionThatWaitsForTheMainThreadAnswersWithinAStepOfItAndGivesUpOnQuitting)
{
    using namespace std::chrono_literals;
    // The cloud extension of the front document, host-specific text 15 and its general twin 1, is looked up on the
    // main thread while the script's thread waits.
    Add("asks", R"(tessary.onCommand(() =>
                       tessary.dispatchEvent("answer", host.text(15) + "|" + host.general.text(1)));)");
    Start();
    ASSERT_TRUE(RegisterClientHostAPI(FromSession<ISession>()->QueryApplication().get()));
    TheFront().document = CreateObject<IDocument>(kTestDocumentBoss);
    TheFront().document->SetName(ZqString::Literal(u"Brochure.tyd"));

    Command("asks", "go");
    // The main thread is busy elsewhere meanwhile: the script waits for it.
    ASSERT_TRUE(loop->RunUntil([] { return TheFront().times == 1; }));
    std::this_thread::sleep_for(300ms);
    // The script asks twice, once for each text. The second question is served only now that the
    // loop runs again and sets the time anew, so the 300 ms pause does not count in the
    // measurement below.
    ASSERT_TRUE(Heard(1));
    EXPECT_EQ(heard[0], "com.example.asks tyd|tyd");
    // The answer reaches the script within a step; hearing of it takes the event's way back besides.
    EXPECT_LT(std::chrono::steady_clock::now() - TheFront().asked, zekclient::kWaitStep + 100ms);

    {
        // Without a document there is no extension to answer.
        const ExpectedAssertions expected{"ZekClientHelper::GetCloudDocExtension() - File extension is empty",
                                          "ZekClientHelper::GetCloudDocExtension() - File extension is empty"};
        // Each of the two calls finds no document and asserts once, which is why the same message
        // is expected twice, and only within this block.
        TheFront().document.reset();
        Command("asks", "again");
        ASSERT_TRUE(Heard(2));
        EXPECT_EQ(heard[1], "com.example.asks |");
    }

    // The application quits while the script waits for answers that the main thread, busy, would give later. Each
    // call gives up within a step, so after two steps the script has answered without them.
    TheFront().document = CreateObject<IDocument>(kTestDocumentBoss);
    // There is a document again, so an empty answer can only mean that the calls gave up, not that
    // there was nothing to find.
    TheFront().document->SetName(ZqString::Literal(u"Brochure.tyd"));
    Command("asks", "late");
    std::this_thread::sleep_for(300ms); // The script has asked by now.
    lumocore::appstatemanager::SetState(lumocore::appstatemanager::State::kWillTerminate);
    std::this_thread::sleep_for(zekclient::kWaitStep * 2 + 100ms);
    // Read before Heard runs the loop, because that is when the two abandoned questions are
    // served. They still reach TestFrontDocument and raise the count by 2, although the script has
    // already answered with two empty texts.
    const int asked = TheFront().times;
    ASSERT_TRUE(Heard(3));
    EXPECT_EQ(heard[2], "com.example.asks |");
    EXPECT_EQ(TheFront().times, asked + 2) << "what was posted still runs, and finds nobody waiting";
}

TEST_F(ExtensionScriptTest, AScriptThatHidesTheHomeScreenHasTheExtensionHostLetGoOfItFirst)
{
    // General action 0 and its host-specific twin 11 dismiss the home screen through the extension controller, whose
    // extensions hear of it.
    Add("home", R"(tessary.addEventListener("homeScreenHidden", () => tessary.dispatchEvent("answer", "hidden"));
                   tessary.onCommand((command) => command === "general" ? host.general.action(0) : host.action(11));)");
    // The script is both the caller and a listener: its command dismisses the home screen, the
    // controller raises "homeScreenHidden", and its own listener then sends "hidden". The call
    // must not keep the event from getting back to the script that made it.
    Start();
    ASSERT_TRUE(RegisterClientHostAPI(FromSession<ISession>()->QueryApplication().get()));
    Command("home", "general");
    // Each command is waited for by itself, so two answers to one of them could not pass for one
    // answer to each.
    ASSERT_TRUE(Heard(1));
    Command("home", "specific");
    ASSERT_TRUE(Heard(2));
    EXPECT_THAT(heard, testing::ElementsAre("com.example.home hidden", "com.example.home hidden"));
}

} // namespace
