/*
 * Drives the Win32 HTTP session against loopback servers and checks what the caller gets, what the
 * server received and what is left on disk. A test registers handlers by path, makes a session for
 * the server's address and passes a request to run(), which blocks until the completion comes.
 * Tests about cancelling and about nested requests call invoke themselves, as they need control
 * while a transfer is under way. Where a failure should also be logged, a RecordingLogger collects
 * the entries.
 */
#include "libs/rhm/transport/Win32HTTPSession.h"
#include "libs/rhm/core/Errors.h"
#include "libs/rhm/core/HTTPResponse.h"
#include "libs/rhm/core/HTTPTransferContext.h"
#include "libs/rhm/transport/Win32HTTPResponse.h"
#include "tests/libs/rhm/support/RecordingLogger.h"
#include "tests/platform/windows/winhttp/server/LoopbackServer.h"
#include "tests/platform/windows/winhttp/server/TestCertificate.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <thread>

namespace CorvaneRHM {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    std::shared_ptr<HTTPResponse> response;
    std::shared_ptr<Error> error;
    // run() returns a copy of the outcome, and the copy shares this counter, so a completion that
    // comes after run() has returned is still counted.
    std::shared_ptr<std::atomic<int>> count = std::make_shared<std::atomic<int>>(0); // shared with the handler

    [[nodiscard]] int completions() const { return *count; }
};

/// Runs requests against a loopback server and waits for their completions. Downloads go to a temporary folder of
/// the test's own, so that what a transfer leaves behind can be seen.
class Win32HTTPSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* previous = std::getenv("TMPDIR");
        m_previousTemporary = previous ? previous : "";
        // Set before the test body makes its session, so that downloads start out in the watched
        // folder.
        setenv("TMPDIR", (temporary.Path().string() + "/").c_str(), 1);
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so the change has to be undone for the
        // tests that follow.
        if (m_previousTemporary.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", m_previousTemporary.c_str(), 1);
    }

    std::shared_ptr<HTTPSession> sessionFor(const LoopbackServer& server)
    {
        // The server's address becomes the session's base, which is why tests can ask for a bare
        // path such as "/ok".
        auto session = createWin32HTTPSession(server.url(""), "", "rhm-test/1");
        EXPECT_TRUE(session);
        return session;
    }

    // Invokes the request and waits for its completion, counting how often it comes.
    Outcome run(const std::shared_ptr<HTTPRequest>& request, const progressHandler& progress = {})
    {
        // Outcome and promise are shared with the handler, not captured by reference: if the wait
        // below runs out, a late completion would otherwise write to locals that are gone.
        auto outcome = std::make_shared<Outcome>();
        auto done = std::make_shared<std::promise<void>>();
        request->invoke(
            [outcome, done](const std::shared_ptr<HTTPResponse>& response, const std::shared_ptr<Error>& error) {
                // A promise can be fulfilled only once, and a second set_value would throw. A
                // repeated completion therefore only raises the count.
                if (++*outcome->count > 1)
                    return;
                outcome->response = response;
                outcome->error = error;
                done->set_value();
            },
            progress);
        // On a timeout this check fails but the function still returns, with neither response nor
        // error, so callers assert the response before they use it.
        EXPECT_EQ(done->get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
        return *outcome;
    }

    [[nodiscard]] bool temporaryFolderIsEmpty() const { return fs::is_empty(temporary.Path()); }

    TempFolder files;
    TempFolder temporary;

private:
    std::string m_previousTemporary;
};

// Of the three statuses only 200 replaces the file, and its body is then absent from getData().
// With 304 and 404 the old content stays, and the text of the 404 is found in the response
// instead.
TEST_F(Win32HTTPSessionTest, ReplacesTheResultFileOnlyWhenTheDownloadSucceeds)
{
    LoopbackServer server;
    server.on("/ok", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "new content"}; });
    server.on("/same", [](const ServerRequest&) { return ServerResponse{304, "Not Modified", {}, ""}; });
    server.on("/gone", [](const ServerRequest&) { return ServerResponse{404, "Not Found", {}, "no such file"}; });
    auto session = sessionFor(server);
    struct Case {
        const char* path;
        int status;
        const char* content;
        const char* data;
    };
    for (const auto& [path, status, content, data] :
         {Case{"/ok", 200, "new content", ""}, Case{"/same", 304, "old", ""},
          Case{"/gone", 404, "old", "no such file"}}) {
        // Written anew for each case, since the first one replaces the content.
        const auto target = files.Write("result", "old");
        auto request = session->request("GET", path);
        request->setResultFile(target);
        const auto outcome = run(request);
        ASSERT_TRUE(outcome.response) << path << errorToString(outcome.error);
        EXPECT_EQ(outcome.response->getStatusCode(), status);
        EXPECT_EQ(files.Read("result"), content) << path;
        EXPECT_EQ(outcome.response->getData(), data) << path;
        EXPECT_TRUE(temporaryFolderIsEmpty()) << path;
    }
}

TEST_F(Win32HTTPSessionTest, UploadsAndDownloadsByteRanges)
{
    LoopbackServer server;
    server.on("/put", [](const ServerRequest& r) { return ServerResponse{200, "OK", {}, r.body}; });
    auto session = sessionFor(server);
    const auto source = files.Write("source", "0123456789abcdefghij");

    // A range that reaches past the end announces, and sends, what the file holds.
    auto upload = session->request("PUT", "/put");
    // The source has 20 bytes, so from offset 15 only 20 - 15 = 5 remain of the 100 asked for:
    // "fghij".
    upload->setDataSource(std::make_shared<FileByteRange>(FileByteRange{source, 15, 100}), std::string("text/plain"));
    const auto sent = run(upload);
    ASSERT_TRUE(sent.response) << errorToString(sent.error);
    EXPECT_EQ(sent.response->getData(), "fghij");
    EXPECT_EQ(server.requests().back().header("content-length"), "5");
    EXPECT_EQ(server.requests().back().header("content-type"), "text/plain");

    const auto target = files.Write("target", "..........");
    auto download = session->request("PUT", "/put");
    download->setData("XYZ", {});
    // The handler sends the request's body back, so "XYZ" lands at offsets 4 to 6, and the 4 dots
    // before and 3 after it stay.
    download->setDataSink(std::make_shared<FileByteRange>(FileByteRange{target, 4, 3}));
    const auto received = run(download);
    ASSERT_TRUE(received.response) << errorToString(received.error);
    EXPECT_EQ(files.Read("target"), "....XYZ...");
}

TEST_F(Win32HTTPSessionTest, FailsWhenTheByteRangeSinkCannotTakeTheBody)
{
    LoopbackServer server;
    server.on("/big", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, std::string(100, 'b')}; });
    auto session = sessionFor(server);
    const auto target = files.Write("target", "");
    auto request = session->request("GET", "/big");
    // The range has room for 10 of the 100 bytes. The transfer has to fail then, or a body cut
    // short would pass for a complete one.
    request->setDataSink(std::make_shared<FileByteRange>(FileByteRange{target, 0, 10}));
    const auto outcome = run(request);
    EXPECT_FALSE(outcome.response);
    EXPECT_TRUE(isRHMErrorWithCode(outcome.error, 5)) << errorToString(outcome.error);
    EXPECT_EQ(outcome.error->getDescription(), "Failed to handle data");
}

// Each server is asked directly and through a redirect. The token should arrive in just one of the
// four cases, the direct request over HTTPS; after a redirect it is withheld even when the target
// is the same server.
TEST_F(Win32HTTPSessionTest, SendsTheBearerTokenOnlyOverTrustedHttpsAndNeverThroughARedirect)
{
    TempFolder keys;
    TestCertificate certificate(keys.Path());
    LoopbackServer secure(&certificate);
    LoopbackServer plain;
    for (auto* server : {&secure, &plain}) {
        server->on("/who", [](const ServerRequest& r) {
            // Sends the authorization header back as the body, so the response tells whether the
            // token arrived.
            return ServerResponse{200, "OK", {}, r.header("authorization").value_or("nobody")};
        });
        server->on("/moved", [](const ServerRequest&) {
            return ServerResponse{302, "Found", {{"Location", "/who"}}, ""};
        });
    }
    // Names the certificate to be trusted, which lets the secure server be accepted. Further down
    // a different certificate takes its place, and the same server must then be refused.
    setenv("SSL_CERT_FILE", certificate.pemFile().c_str(), 1);
    for (auto* server : {&secure, &plain}) {
        auto session = sessionFor(*server);
        session->setAuthorizationToken("t0ken");
        const auto direct = run(session->request("GET", "/who"));
        ASSERT_TRUE(direct.response) << errorToString(direct.error);
        EXPECT_EQ(direct.response->getData(), server == &secure ? "Bearer t0ken" : "nobody");
        const auto redirected = run(session->request("GET", "/moved"));
        ASSERT_TRUE(redirected.response) << errorToString(redirected.error);
        EXPECT_EQ(redirected.response->getData(), "nobody");
    }

    TestCertificate stranger(keys.Path(), "stranger");
    setenv("SSL_CERT_FILE", stranger.pemFile().c_str(), 1);
    auto session = sessionFor(secure);
    const auto refused = run(session->request("GET", "/who"));
    // Taken back before the checks, so that the setting does not carry over into later tests.
    unsetenv("SSL_CERT_FILE");
    EXPECT_FALSE(refused.response);
    EXPECT_TRUE(isRHMError(refused.error));
    // The direct /who, the /moved and the /who it leads to make three requests; a fourth would be
    // the refused one.
    EXPECT_EQ(secure.requests().size(), 3u); // nothing reached the server over the untrusted connection
}

// Walks through four ways to fail and the code for each: a body that breaks off and a port without
// a listener give 77, a timeout 76 and a 401 answer 48.
TEST_F(Win32HTTPSessionTest, ReportsFailedTransfersWithTheirCodes)
{
    int closedPort = 0;
    {
        // A server that is started and destroyed at once yields a port on which nobody listens any
        // more.
        LoopbackServer gone;
        closedPort = gone.port();
    }
    LoopbackServer server;
    server.on("/cut", [](const ServerRequest&) {
        ServerResponse response{200, "OK", {}, std::string(50000, 'c')};
        // Part of the body may already be on disk when the transfer fails, so this case also
        // checks that the partial file is removed.
        response.cutAfter = 20000;
        return response;
    });
    server.on("/slow", [](const ServerRequest&) {
        ServerResponse response{200, "OK", {}, "late"};
        // The answer takes 3 s while the request below allows 1 s, so the timeout comes well
        // before it.
        response.delayMs = 3000;
        return response;
    });
    server.on("/denied", [](const ServerRequest&) { return ServerResponse{401, "Unauthorized", {}, ""}; });
    auto session = sessionFor(server);
    int authentications = 0;
    // Counts how often the session asks for authentication. Only the 401 among the four cases
    // should do so, hence the single call expected at the end.
    session->setAuthenticationHandler([&](const std::shared_ptr<HTTPSession>&) { ++authentications; });

    struct Case {
        std::string url;
        std::int32_t code;
        bool toFile;
    };
    for (const auto& [url, code, toFile] : {
             Case{server.url("/cut"), 77, true},
             Case{"http://127.0.0.1:" + std::to_string(closedPort) + "/", 77, false},
             Case{server.url("/slow"), 76, true},
             Case{server.url("/denied"), 48, false},
         }) {
        auto request = session->request("GET", url);
        if (url.ends_with("/slow"))
            request->setTimeout(1);
        if (toFile)
            request->setResultFile(files / "never");
        const auto outcome = run(request);
        EXPECT_FALSE(outcome.response) << url;
        EXPECT_TRUE(isRHMErrorWithCode(outcome.error, code)) << url << " " << errorToString(outcome.error);
        EXPECT_FALSE(fs::exists(files / "never")) << url;
        EXPECT_TRUE(temporaryFolderIsEmpty()) << url; // a failed download leaves no partial file
    }
    EXPECT_EQ(authentications, 1);
}

// Cancels in the middle of a download and checks three things: no completion, no file, and no
// reference that keeps the session alive.
TEST_F(Win32HTTPSessionTest, ACancelledTransferNeverCompletesAndLeavesNothingBehind)
{
    LoopbackServer server;
    server.on("/slow", [](const ServerRequest&) {
        ServerResponse response{200, "OK", {}, ""};
        // 64 * 2^20 bytes, or 64 MiB, enough for the transfer to be still running when the cancel
        // follows the first progress report.
        response.generatedBody = 64 << 20;
        return response;
    });
    auto session = sessionFor(server);
    auto request = session->request("GET", "/slow");
    request->setResultFile(files / "result");
    std::atomic<int> completions = 0;
    std::promise<void> started;
    std::atomic<bool> once = false;
    auto context =
        request->invoke([&](const std::shared_ptr<HTTPResponse>&, const std::shared_ptr<Error>&) { ++completions; },
                        [&](unsigned long long) {
                            // Progress is reported many times, but the promise may be fulfilled
                            // only once.
                            if (!once.exchange(true))
                                started.set_value();
                        });
    ASSERT_EQ(started.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
    context->cancel();
    // The test gives up its own references below. If the weak pointer then expires, nothing inside
    // the layer holds the session any longer.
    std::weak_ptr<HTTPSession> watched = session;
    session.reset();
    request.reset();
    context.reset();
    // The session goes once the closing of the transfer has been reported.
    for (int i = 0; i < 200 && !watched.expired(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(watched.expired());
    // Checked after the wait above, which has given an unwanted completion up to 2 s to arrive.
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(fs::exists(files / "result"));
    EXPECT_TRUE(temporaryFolderIsEmpty());
}

// A body file that is missing and a URL that cannot be taken apart both fail before anything is
// sent. The caller must still hear of it through the completion, once, and the session must then
// be free to go.
TEST_F(Win32HTTPSessionTest, ATransferThatCannotStartReportsOnceAndLetsGo)
{
    LoopbackServer server;
    RecordingLogger log(RHM_LOG_LEVEL_ERROR);
    struct Case {
        std::string url;
        bool withMissingBody;
        const char* logged;
    };
    // A host name of 512 units or more does not crack, so the request has no handles to send with.
    for (const auto& [url, withMissingBody, logged] :
         {Case{"/", true, ""}, Case{"http://" + std::string(600, 'h') + "/", false, "Error crack url with code "}}) {
        // Each case has a session of its own, so that its end can be observed separately.
        auto session = sessionFor(server);
        auto request = session->request("POST", url);
        // The missing file is not reported here: the setter accepts the path, and the error comes
        // with the completion.
        if (withMissingBody)
            request->setDataFile(files / "missing", {});
        {
            const auto outcome = run(request);
            std::this_thread::sleep_for(std::chrono::milliseconds(50)); // a second completion would come by now
            EXPECT_EQ(outcome.completions(), 1) << url;
            EXPECT_FALSE(outcome.response);
            ASSERT_TRUE(outcome.error);
            if (withMissingBody) {
                EXPECT_EQ(outcome.error->getDescription(), "Failed to create FileInputStream");
            }
            EXPECT_NE(log.text().find(logged), std::string::npos);
        } // the error holds the request, and through it the session

        std::weak_ptr<HTTPSession> watched = session;
        session.reset();
        request.reset();
        // The outcome had to leave its scope first, because its error leads back to the session.
        EXPECT_TRUE(watched.expired()) << url; // no table entry keeps it
    }
}

TEST_F(Win32HTTPSessionTest, StampsEveryDefaultHeaderAndAnnouncesAnEmptyBody)
{
    LoopbackServer server;
    server.on("/h", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, ""}; });
    auto session = sessionFor(server);
    session->setDefaultHeader("X-Same", "upper");
    // Differs from the name above only in case. Both values are expected at the server, so default
    // headers are not merged by name.
    session->setDefaultHeader("x-same", "lower");
    auto request = session->request("POST", "/h");
    // An empty body that was set still counts as a body, and the request carries a content length
    // of 0.
    request->setData("", {});
    ASSERT_TRUE(run(request).response);
    const auto sent = server.requests().back();
    std::vector<std::string> same;
    for (const auto& [name, value] : sent.headers) {
        if (name == "x-same")
            same.push_back(value);
    }
    // Sorted because the order of the two headers on the wire is not part of what is checked.
    std::ranges::sort(same);
    EXPECT_EQ(same, (std::vector<std::string>{"lower", "upper"}));
    EXPECT_EQ(sent.header("content-length"), "0");
}

TEST_F(Win32HTTPSessionTest, RefusesHeadersThatWouldAddOthers)
{
    LoopbackServer server;
    // Answers with the names of the headers it received, so the response body shows which of them
    // got through.
    server.on("/h", [](const ServerRequest& r) {
        std::string names;
        for (const auto& [name, value] : r.headers)
            names += name + ";";
        return ServerResponse{200, "OK", {}, names};
    });
    auto session = sessionFor(server);
    RecordingLogger log(RHM_LOG_LEVEL_ERROR);
    auto request = session->request("GET", "/h");
    request->setHeader("X-Good", "yes");
    // A line break inside a value or a name would end the header line and begin another, so such a
    // header is refused. The request itself still goes out, without it.
    request->setHeader("X-Bad", "a\r\nX-Injected: 1");
    request->setHeader("X-Bad\nX-Injected", "2");
    // The length is given because a plain literal would end at the null character.
    request->setHeader("X-Nul", std::string("a\0b", 3));
    const auto outcome = run(request);
    ASSERT_TRUE(outcome.response);
    EXPECT_NE(outcome.response->getData().find("x-good;"), std::string::npos);
    EXPECT_EQ(outcome.response->getData().find("x-injected"), std::string::npos);
    EXPECT_EQ(outcome.response->getData().find("x-bad"), std::string::npos);
    EXPECT_NE(log.text().find("Error set header with code "), std::string::npos);
}

TEST_F(Win32HTTPSessionTest, CountsProgressAndReadsHeadersAndLength)
{
    LoopbackServer server;
    server.on("/echo", [](const ServerRequest& r) {
        // The body comes back doubled, so sent and received bytes differ in number. The two
        // headers share a name but for its case, and getHeader joins them as "a,b".
        return ServerResponse{200, "OK", {{"X-Twice", "a"}, {"x-twice", "b"}}, r.body + r.body};
    });
    auto session = sessionFor(server);
    auto request = session->request("POST", "/echo");
    request->setData(std::string(40000, 'p'), std::string("application/octet-stream"));
    std::vector<unsigned long long> progress;
    const auto outcome = run(request, [&](unsigned long long bytes) { progress.push_back(bytes); });
    ASSERT_TRUE(outcome.response) << errorToString(outcome.error);
    EXPECT_EQ(outcome.response->getData().size(), 80000u);
    EXPECT_EQ(outcome.response->getContentLength(), 80000u);
    EXPECT_EQ(outcome.response->getHeader("X-TWICE"), Optional<std::string>("a,b"));
    ASSERT_FALSE(progress.empty());
    // Progress is a running total over both directions and must not go down: 40000 bytes sent plus
    // 80000 received end at 120000.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 120000u);
}

TEST_F(Win32HTTPSessionTest, ReportsAnUnreadableContentLengthWithItsOwnTexts)
{
    LoopbackServer server;
    server.on("/len", [](const ServerRequest& r) {
        // The text after the question mark becomes the length header: "/len?42" answers with a
        // Content-Length of 42.
        return ServerResponse{200, "OK", {{"Content-Length", r.target.substr(r.target.find('?') + 1)}}, ""};
    });
    auto session = sessionFor(server);
    const auto lengthOf = [&](const std::string& value) {
        // The answer to a HEAD request has no body, so the client does not wait for the bytes that
        // the header announces.
        const auto outcome = run(session->request("HEAD", "/len?" + value));
        // A runtime_error, which failureOf does not catch: a failed transfer must not be taken for
        // an unreadable length.
        if (!outcome.response)
            throw std::runtime_error("no response: " + errorToString(outcome.error));
        return outcome.response->getContentLength();
    };
    EXPECT_EQ(lengthOf("42"), 42u);
    const auto failureOf = [&](const std::string& value) {
        try {
            lengthOf(value);
        } catch (const std::logic_error& error) { // invalid_argument and out_of_range both
            return std::string(error.what());
        }
        return std::string("no exception");
    };
    // The number lies above 2^64 - 1, about 1.8 * 10^19. The text is compared in full, so another
    // wording of the exception breaks this test.
    EXPECT_EQ(failureOf("99999999999999999999999"), "stoull argument out of range");
}

// Misuse by the caller is answered with a std::logic_error at the call itself and not through a
// completion: a method in lower case, a timeout of zero, a second source for the body, or a sink
// beside a result file.
TEST_F(Win32HTTPSessionTest, ChecksItsCallersContracts)
{
    LoopbackServer server;
    auto session = sessionFor(server);
    RecordingLogger quiet; // the failed contracts are logged before they throw
    EXPECT_THROW(session->request("get", "/"), std::logic_error);
    auto request = session->request("GET", "/");
    EXPECT_THROW(request->setTimeout(0), std::logic_error);
    // 536870912 s is 2^32 * 125 ms: in 32 bits of milliseconds it would wrap to 0.
    EXPECT_NO_THROW(request->setTimeout(536870912));
    request->setData("x", {});
    EXPECT_THROW(request->setDataFile("f", {}), std::logic_error);
    EXPECT_NO_THROW(request->setResultFile("r"));
    EXPECT_THROW(request->setDataSink(std::make_shared<FileByteRange>()), std::logic_error);
    EXPECT_THROW((void)request->getUrl(), std::logic_error);
    EXPECT_EQ(session->sessionKind(), 5);
}

// The status line yields no entry, names become lower case, repeated names are joined with a
// comma, and an empty value is kept. For "Double:: value " the extra colon and the spaces around
// the value are dropped.
TEST(Win32HTTPResponse, ParsesARawHeaderBlock)
{
    const std::u16string block = u"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nX-A: a\r\nx-a: b\r\nEmpty:\r\n"
                                 u"Double:: value \r\nFolded: one\r\n\r\n";
    HeaderMap headers;
    // The length passed includes the terminating null, hence the + 1.
    Win32HTTPResponse::parseRawHeaders(block.c_str(), block.size() + 1, headers);
    EXPECT_EQ(
        headers,
        (HeaderMap{
            {"content-type", "text/plain"}, {"x-a", "a,b"}, {"empty", ""}, {"double", "value"}, {"folded", "one"}}));
    HeaderMap untouched{{"k", "v"}};
    // With a length of 0 the text is not looked at and the map keeps what it had.
    Win32HTTPResponse::parseRawHeaders(block.c_str(), 0, untouched);
    EXPECT_EQ(untouched.size(), 1u);
}

} // namespace
} // namespace CorvaneRHM

namespace CorvaneRHM {
namespace {

TEST_F(Win32HTTPSessionTest, GivesTheBodyToADataHandlerAndSurvivesOneThatThrows)
{
    LoopbackServer server;
    server.on("/body", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, std::string(40000, 'd')}; });
    auto session = sessionFor(server);
    std::string collected;
    auto request = session->request("GET", "/body");
    // Appends, because the 40000 bytes may arrive in several calls.
    request->setDataHandler([&](const char* bytes, std::size_t count, ErrorSlot) { collected.append(bytes, count); });
    const auto outcome = run(request);
    ASSERT_TRUE(outcome.response) << errorToString(outcome.error);
    EXPECT_EQ(collected, std::string(40000, 'd'));

    RecordingLogger quiet(RHM_LOG_LEVEL_ERROR);
    auto throwing = session->request("GET", "/body");
    // What the handler throws must not escape on the transfer's side. It ends the transfer with
    // code 47, and the exception's text goes to the log.
    throwing->setDataHandler([](const char*, std::size_t, ErrorSlot) { throw std::runtime_error("handler broke"); });
    const auto failed = run(throwing);
    EXPECT_FALSE(failed.response);
    EXPECT_TRUE(isRHMErrorWithCode(failed.error, 47)) << errorToString(failed.error);
    EXPECT_NE(quiet.text().find("handler broke"), std::string::npos);
}

} // namespace
} // namespace CorvaneRHM

namespace CorvaneRHM {
namespace {

// A completion is the caller's code: it may wait for another request of the same session, and what it throws stays
// with it. Neither holds up the session's other transfers.
TEST_F(Win32HTTPSessionTest, ACompletionMayWaitForAnotherRequestOfItsSession)
{
    LoopbackServer server;
    server.on("/ok", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "fine"}; });
    auto session = sessionFor(server);
    const auto caller = std::this_thread::get_id();
    for (int round = 0; round < 20; ++round) {
        auto outer = std::make_shared<std::promise<std::string>>();
        session->request("GET", "/ok")
            ->invoke(
                [session, outer, caller](const std::shared_ptr<HTTPResponse>&, const std::shared_ptr<Error>&) {
                    // Waiting here on the caller's own thread would hold up its invoke call. The
                    // text set instead makes the comparison with "fine" fail and says why.
                    if (std::this_thread::get_id() == caller) {
                        outer->set_value("completed on the caller's thread");
                        return;
                    }
                    auto inner = std::make_shared<std::promise<std::string>>();
                    // Made from inside a completion that then blocks on it. If the blocked thread
                    // were the only one to deliver completions, the inner one could not come.
                    session->request("GET", "/ok")
                        ->invoke(
                            [inner](const std::shared_ptr<HTTPResponse>& response,
                                    const std::shared_ptr<Error>& error) {
                                // The result is handed over before the throw, so the outer
                                // completion gets its answer whatever becomes of the exception.
                                inner->set_value(response && !error ? response->getData() : "failed");
                                throw std::runtime_error("a completion that throws");
                            },
                            {});
                    auto answer = inner->get_future();
                    // 10 s here is less than the 20 s of the outer wait, so a stalled inner
                    // request is reported by this text and not as a bare timeout.
                    outer->set_value(answer.wait_for(std::chrono::seconds(10)) == std::future_status::ready
                                         ? answer.get()
                                         : "the inner request never completed");
                },
                {});
        auto result = outer->get_future();
        ASSERT_EQ(result.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        EXPECT_EQ(result.get(), "fine") << round;
    }
    // The session still serves requests after the throwing completions.
    const auto outcome = run(session->request("GET", "/ok"));
    ASSERT_TRUE(outcome.response);
    EXPECT_EQ(outcome.response->getData(), "fine");
}

} // namespace
} // namespace CorvaneRHM
