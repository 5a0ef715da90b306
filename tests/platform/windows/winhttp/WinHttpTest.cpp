/*
 * Drives the WinHTTP layer against a loopback HTTP or HTTPS server and checks what an asynchronous
 * client would see. The fixture opens one session per test and installs a callback that forwards
 * notifications to an Exchange, whose address travels as the request's context. The Exchange is a
 * small state machine: each completion starts the next step, from writing the body through reading
 * the headers to reading data until an empty read, and it then closes the handle. A test sends,
 * waits for the closing notification and then inspects the record, so an Exchange must outlive its
 * request. Some tests instead close handles early, run in a child process or use a session of
 * their own.
 */
#include "platform/windows/winhttp/WinHttp.h"
#include "platform/windows/system/System.h"
#include "tests/platform/windows/winhttp/server/LoopbackServer.h"
#include "tests/platform/windows/winhttp/server/TestCertificate.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

namespace {

// Turns each char into one UTF-16 unit without decoding UTF-8, so it suits the ASCII URLs, methods
// and header lines used here.
std::u16string wide(const std::string& text)
{
    return {text.begin(), text.end()};
}

// Kept per thread, because a notification that arrives on a worker thread while another thread is
// inside a call is legitimate; the flag must catch just those delivered on the calling thread
// itself.
thread_local bool insideCall = false;

// Marks the calls of a driver, so that a notification delivered from inside one of them is caught.
template <class F>
auto call(F&& f)
{
    // The result is held in a variable so that the flag can be cleared before returning, which
    // means that f must return a value.
    insideCall = true;
    auto result = f();
    insideCall = false;
    return result;
}

/// Drives one request the way an asynchronous WinHTTP client does, and records what it was told.
struct Exchange {
    std::string body; // sent in chunks of `chunk` bytes after SENDREQUEST_COMPLETE
    size_t chunk = 16384;
    // Runs inside onStatus with the mutex held, so it may change the request but must not lock the
    // Exchange or wait on it.
    std::function<void(HINTERNET)> onRedirect;
    bool holdAfterHeaders = false; // reads nothing of the body, so that the transfer pauses

    // Guards the record below while notifications arrive. A test that looks at the record before
    // the closing has been reported has to take it too.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<DWORD> statuses;
    std::string received;
    DWORD status = 0;
    std::string rawHeaders;
    DWORD error = 0;
    // The API_ constant of the asynchronous call that failed, taken from dwResult. It stays 0 when
    // a call fails at once and reports through GetLastError instead.
    DWORD_PTR failedCall = 0;
    bool notifiedInsideCall = false;
    bool notifiedOnCallerThread = false;
    // Defaults to the thread that constructs the Exchange, which in these tests is also the one
    // that sends the request.
    std::thread::id caller = std::this_thread::get_id();
    size_t written = 0;
    // Asynchronous reads fill this after WinHttpReadData has returned, so it has to be a member
    // and not a local of onStatus.
    char buffer[8192];
    bool closed = false;
    bool finished = false;
    int afterClosing = 0;

    // Expects the mutex to be held: onStatus already holds it, and a test that ends a request
    // itself must lock first. The handle's closing is reported later through onStatus, which is
    // what waitClosed waits for.
    void finish(HINTERNET request)
    {
        finished = true;
        call([&] { return WinHttpCloseHandle(request); });
    }

    // Sends the next chunk, or asks for the response once nothing is left. With 100000 bytes and
    // chunks of 16384 it makes six full writes (98304 bytes) and one of 1696; the completion of
    // the seventh finds written equal to the size and moves on. An empty body goes straight to
    // WinHttpReceiveResponse.
    void writeNext(HINTERNET request)
    {
        if (written < body.size()) {
            const size_t n = std::min(chunk, body.size() - written);
            // Remembers where this chunk begins, because written is moved past it before the call.
            // The bytes are passed by pointer and must stay in place until WRITE_COMPLETE, which
            // body does as a member.
            const size_t start = written;
            written += n;
            if (!call([&] { return WinHttpWriteData(request, body.data() + start, static_cast<DWORD>(n), nullptr); }))
                fail(request, GetLastError());
            return;
        }
        if (!call([&] { return WinHttpReceiveResponse(request, nullptr); }))
            fail(request, GetLastError());
    }

    // Takes the code as an argument so that GetLastError is read before the handle is closed,
    // since closing may set a last error of its own.
    void fail(HINTERNET request, DWORD code)
    {
        error = code;
        finish(request);
    }

    // Handles one notification and starts the step that follows it. The mutex is held throughout,
    // including during the WinHTTP calls made here, so a completion arriving on another thread
    // waits until this step is recorded. This relies on those calls not delivering notifications
    // from inside themselves, as the mutex is not recursive.
    void onStatus(HINTERNET request, DWORD what, LPVOID information, DWORD length)
    {
        std::unique_lock lock(mutex);
        notifiedInsideCall = notifiedInsideCall || insideCall;
        notifiedOnCallerThread = notifiedOnCallerThread || std::this_thread::get_id() == caller;
        // Tested before the switch sets closed, so the first closing is not counted, while a
        // second closing or anything else after it would be.
        if (closed)
            ++afterClosing;
        statuses.push_back(what);
        switch (what) {
        case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
        case WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE:
            writeNext(request);
            break;
        case WINHTTP_CALLBACK_STATUS_REDIRECT:
            if (onRedirect)
                onRedirect(request);
            break;
        // The headers are complete here, so both queries are answered at once and can pass their
        // results through local variables.
        case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE: {
            DWORD size = sizeof status;
            WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                                WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX);
            // Asked twice: the first call has no buffer and just reports the size needed in bytes,
            // terminator included. The second fills raw and sets size to the bytes written without
            // the terminator. Dividing by 2 turns bytes into UTF-16 units.
            size = 0;
            WinHttpQueryHeaders(request, WINHTTP_QUERY_RAW_HEADERS_CRLF, nullptr, nullptr, &size, nullptr);
            std::u16string raw(size / 2, u'\0');
            if (WinHttpQueryHeaders(request, WINHTTP_QUERY_RAW_HEADERS_CRLF, nullptr, raw.data(), &size, nullptr))
                rawHeaders.assign(raw.begin(), raw.begin() + size / 2);
            // Starts no further call, so no data or read completion follows and the body stays
            // unread. The wake-up is for waitFor, as the handle is still open and no closing would
            // wake it.
            if (holdAfterHeaders) {
                changed.notify_all();
                break;
            }
            call([&] { return WinHttpQueryDataAvailable(request, nullptr); });
            break;
        }
        // The number of available bytes is not used: the read asks for up to a full buffer, and
        // READ_COMPLETE tells how much really came.
        case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE:
            call([&] { return WinHttpReadData(request, buffer, sizeof buffer, nullptr); });
            break;
        case WINHTTP_CALLBACK_STATUS_READ_COMPLETE:
            // A read of zero bytes marks the end of the body. After any other length the loop goes
            // round again with a new query.
            if (length == 0) {
                finish(request);
                break;
            }
            received.append(static_cast<char*>(information), length);
            call([&] { return WinHttpQueryDataAvailable(request, nullptr); });
            break;
        // Reports the failure of a call that had been accepted earlier. Both values are copied
        // before fail closes the request.
        case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR: {
            const auto* result = static_cast<WINHTTP_ASYNC_RESULT*>(information);
            failedCall = result->dwResult;
            fail(request, result->dwError);
            break;
        }
        case WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING:
            closed = true;
            changed.notify_all();
            break;
        default:
            break;
        }
    }

    // Returns false if the closing has not come within the limit. The condition is checked under
    // the mutex before sleeping, so a closing that was reported before this call is not missed.
    bool waitClosed(std::chrono::seconds limit = std::chrono::seconds(20))
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, [&] { return closed; });
    }

    bool waitFor(DWORD what, std::chrono::seconds limit = std::chrono::seconds(20))
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, [&] { return saw(what); });
    }

    [[nodiscard]] bool saw(DWORD what) const { return std::ranges::find(statuses, what) != statuses.end(); }
    // Gives the position of the first occurrence. A status that was not reported yields
    // statuses.size(), which compares as later than all recorded ones.
    [[nodiscard]] ptrdiff_t indexOf(DWORD what) const { return std::ranges::find(statuses, what) - statuses.begin(); }
};

// The context is the address that was passed to WinHttpSendRequest. Session and connection handles
// were given none and report with 0, so their notifications are dropped here.
void statusCallback(HINTERNET handle, DWORD_PTR context, DWORD status, LPVOID information, DWORD length)
{
    if (context)
        reinterpret_cast<Exchange*>(context)->onStatus(handle, status, information, length);
}

// Gives each test a session of its own, so that connections kept open by one test are not found by
// the next. Requests are closed by their Exchange or by the test, connections and session by
// TearDown.
class WinHttpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = WinHttpOpen(u"winhttp-test/1", WINHTTP_ACCESS_TYPE_NO_PROXY, WINHTTP_NO_PROXY_NAME,
                              WINHTTP_NO_PROXY_BYPASS, WINHTTP_FLAG_ASYNC);
        ASSERT_NE(session, nullptr);
        // Success returns the previous callback, which is null for a new session, so the result
        // has to be compared with the special invalid value and not with null. Handles created
        // from the session later inherit the callback, hence it is set before the first
        // connection.
        ASSERT_NE(WinHttpSetStatusCallback(session, &statusCallback, WINHTTP_CALLBACK_FLAG_ALL_NOTIFICATIONS, 0),
                  WINHTTP_INVALID_STATUS_CALLBACK);
    }
    void TearDown() override
    {
        for (HINTERNET connection : connections)
            WinHttpCloseHandle(connection);
        WinHttpCloseHandle(session);
    }

    // Opens a request for a URL of the server; `headers` are CR LF separated lines.
    HINTERNET open(const std::string& method, const std::string& url, const std::string& headers = "")
    {
        std::u16string text = wide(url);
        URL_COMPONENTS parts{};
        parts.dwStructSize = sizeof parts;
        // With null pointers and a length of -1, WinHttpCrackUrl returns pointers into text
        // instead of copying. Those parts are not null-terminated, so they are copied below using
        // their lengths, while text is still alive. The query stays in the path, since no separate
        // extra part is requested.
        parts.dwHostNameLength = parts.dwUrlPathLength = static_cast<DWORD>(-1);
        if (!WinHttpCrackUrl(text.c_str(), 0, 0, &parts))
            return nullptr;
        const std::u16string host(parts.lpszHostName, parts.dwHostNameLength);
        const std::u16string path(parts.lpszUrlPath, parts.dwUrlPathLength);
        HINTERNET connection = WinHttpConnect(session, host.c_str(), parts.nPort, 0);
        {
            // Tests may open requests from several threads at once. The lock covers the vector
            // shared between them, not the WinHTTP calls.
            std::lock_guard lock(connectionsMutex);
            connections.push_back(connection);
        }
        HINTERNET request = WinHttpOpenRequest(connection, wide(method).c_str(), path.c_str(), nullptr,
                                               WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                               parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0);
        // A length of -1 tells WinHTTP that the string is null-terminated. Several headers can be
        // added in one call when CR LF separates them.
        if (request && !headers.empty()) {
            EXPECT_TRUE(WinHttpAddRequestHeaders(request, wide(headers).c_str(), static_cast<DWORD>(-1),
                                                 WINHTTP_ADDREQ_FLAG_ADD));
        }
        return request;
    }

    // Sends and waits until the request's handle has closed.
    void run(HINTERNET request, Exchange& exchange)
    {
        ASSERT_NE(request, nullptr);
        // No body data goes along with this call, just the total length; the body itself follows
        // from writeNext once SENDREQUEST_COMPLETE arrives. The context is a plain pointer to the
        // caller's Exchange, which is why run waits for the closing before it returns.
        ASSERT_TRUE(call([&] {
            return WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0,
                                      static_cast<DWORD>(exchange.body.size()), reinterpret_cast<DWORD_PTR>(&exchange));
        }));
        ASSERT_TRUE(exchange.waitClosed());
    }

    HINTERNET session = nullptr;
    std::mutex connectionsMutex;
    std::vector<HINTERNET> connections;
};

// The kernel lists the files mapped into this process in /proc/self/maps, so a shared libcurl
// shows up there once it is loaded, whoever loaded it.
bool HttpClientLibraryMapped()
{
    std::ifstream maps("/proc/self/maps");
    const std::string all((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    return all.find("libcurl") != std::string::npos;
}

TEST(WinHttpLibrary, IsLoadedBySessionAndNotByTheLayer)
{
    // A process of its own, in which the layer is linked and nothing has opened a session yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the "threadsafe" style the child runs the test binary anew instead of continuing a fork
    // of this process, where an earlier test may already have loaded the library. Exit code 0
    // requires it to be absent before WinHttpOpen and present after it; a failed open gives 1.
    EXPECT_EXIT(
        {
            const bool before = HttpClientLibraryMapped();
            HINTERNET session =
                WinHttpOpen(u"first", WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, WINHTTP_FLAG_ASYNC);
            const bool after = session && HttpClientLibraryMapped();
            std::_Exit(!before && after ? 0 : 1); // Without the leak check at exit: this process proves one thing.
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(WinHttpTest, DeliversTheNotificationsOfADownloadInOrderOnWorkerThreads)
{
    LoopbackServer server;
    server.on("/text", [](const ServerRequest&) {
        // Larger than the 8192 byte buffer of Exchange, so at least seven reads are needed and the
        // loop of query and read is exercised.
        return ServerResponse{200, "OK", {{"X-Kind", "text"}}, std::string(50000, 'x')};
    });
    Exchange exchange;
    run(open("GET", server.url("/text")), exchange);

    EXPECT_EQ(exchange.error, 0u);
    EXPECT_EQ(exchange.status, 200u);
    EXPECT_EQ(exchange.received, std::string(50000, 'x'));
    EXPECT_TRUE(exchange.rawHeaders.starts_with("HTTP/1.1 200 OK\r\n")) << exchange.rawHeaders;
    EXPECT_NE(exchange.rawHeaders.find("X-Kind: text\r\n"), std::string::npos);
    EXPECT_TRUE(exchange.rawHeaders.ends_with("\r\n\r\n"));
    EXPECT_FALSE(exchange.notifiedInsideCall);
    EXPECT_FALSE(exchange.notifiedOnCallerThread);
    EXPECT_LT(exchange.indexOf(WINHTTP_CALLBACK_STATUS_SENDING_REQUEST),
              exchange.indexOf(WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE));
    EXPECT_LT(exchange.indexOf(WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE),
              exchange.indexOf(WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE));
    EXPECT_LT(exchange.indexOf(WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE),
              exchange.indexOf(WINHTTP_CALLBACK_STATUS_READ_COMPLETE));
    EXPECT_EQ(exchange.statuses.back(), WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING);
    EXPECT_EQ(exchange.afterClosing, 0);
}

TEST_F(WinHttpTest, UploadsABodyInTheCallersChunks)
{
    LoopbackServer server;
    server.on("/echo", [](const ServerRequest& r) {
        return ServerResponse{201, "Created", {}, r.method + ":" + r.body};
    });
    // The three sizes cover no body, exactly one chunk, and several chunks with a remainder.
    for (const size_t size : {size_t{0}, size_t{16384}, size_t{100000}}) {
        Exchange exchange;
        exchange.body = std::string(size, 'b');
        run(open("PUT", server.url("/echo")), exchange);
        EXPECT_EQ(exchange.status, 201u) << size;
        EXPECT_EQ(exchange.received, "PUT:" + exchange.body) << size;
        const auto writes = std::ranges::count(exchange.statuses, WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE);
        // Rounds up to whole chunks: size 0 gives 0 writes, 16384 gives 32767 / 16384 = 1, and
        // 100000 gives 116383 / 16384 = 7.
        EXPECT_EQ(static_cast<size_t>(writes), (size + 16383) / 16384) << size;
    }
    EXPECT_EQ(server.requests().back().header("content-length"), "100000");
}

TEST_F(WinHttpTest, ReportsARedirectBeforeFollowingItWithTheHeadersItsCallbackLeft)
{
    LoopbackServer server;
    server.on("/old", [](const ServerRequest&) {
        return ServerResponse{302, "Found", {{"Location", "/new?x=1"}}, "moved"};
    });
    server.on("/new", [](const ServerRequest& r) { return ServerResponse{200, "OK", {}, "new " + r.target}; });
    Exchange exchange;
    exchange.onRedirect = [](HINTERNET request) {
        // A name and colon without a value, added with REPLACE, removes the header. The 14 is the
        // length of "Authorization:" in characters. Since the callback runs before the redirect is
        // followed, the second request goes out without the credentials.
        EXPECT_TRUE(WinHttpAddRequestHeaders(request, u"Authorization:", 14, WINHTTP_ADDREQ_FLAG_REPLACE));
    };
    run(open("GET", server.url("/old"), "Authorization: Bearer secret\r\nX-Keep: yes"), exchange);

    // Contains just the final answer: the body "moved" of the 302 is not passed on, and the
    // relative Location was resolved with its query intact.
    EXPECT_EQ(exchange.received, "new /new?x=1");
    EXPECT_LT(exchange.indexOf(WINHTTP_CALLBACK_STATUS_REDIRECT),
              exchange.indexOf(WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header("authorization"), "Bearer secret");
    // The header lookup returns an optional, so this checks that the header is absent, not merely
    // empty. X-Keep below shows that the other headers still travel.
    EXPECT_FALSE(requests[1].header("authorization"));
    EXPECT_EQ(requests[1].header("x-keep"), "yes");
}

TEST_F(WinHttpTest, RemovingAHeaderThatIsNotThereSucceeds)
{
    LoopbackServer server;
    HINTERNET request = open("GET", server.url("/"));
    EXPECT_TRUE(WinHttpAddRequestHeaders(request, u"Authorization:", 14, WINHTTP_ADDREQ_FLAG_REPLACE));
    WinHttpCloseHandle(request);
}

TEST_F(WinHttpTest, RefusesHeaderLinesThatAreNotHeaders)
{
    LoopbackServer server;
    HINTERNET request = open("GET", server.url("/"));
    // Each line breaks a different rule: a missing colon, an empty name, a space inside the name,
    // and a control character in the value.
    for (const char16_t* line : {u"no colon", u": no name", u"bad name: x", u"x-nul: a\u0001b"})
        EXPECT_FALSE(WinHttpAddRequestHeaders(request, line, static_cast<DWORD>(-1), WINHTTP_ADDREQ_FLAG_ADD));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    WinHttpCloseHandle(request);
}

TEST_F(WinHttpTest, DecompressesGzipOnlyWhenAsked)
{
    LoopbackServer server;
    const std::string text(20000, 'z');
    server.on("/gz", [&](const ServerRequest& r) {
        ServerResponse response{200, "OK", {}, text};
        // The server compresses just when the request offers gzip, so the body received also shows
        // which Accept-Encoding was sent.
        response.gzip = r.header("accept-encoding").value_or("").find("gzip") != std::string::npos;
        return response;
    });
    Exchange plain;
    // Setting the header by hand does not turn on decoding; that takes the option used for the
    // second request. Here the caller gets the compressed bytes.
    HINTERNET request = open("GET", server.url("/gz"), "Accept-Encoding: gzip");
    run(request, plain);
    EXPECT_NE(plain.received, text); // the compressed bytes, as sent
    EXPECT_LT(plain.received.size(), text.size());

    Exchange decoded;
    request = open("GET", server.url("/gz"));
    DWORD flags = WINHTTP_DECOMPRESSION_FLAG_GZIP | WINHTTP_DECOMPRESSION_FLAG_DEFLATE;
    ASSERT_TRUE(WinHttpSetOption(request, WINHTTP_OPTION_DECOMPRESSION, &flags, sizeof flags));
    run(request, decoded);
    EXPECT_EQ(decoded.received, text);
    // It travelled compressed: asked for, and decoded on the way in.
    EXPECT_NE(server.requests().back().header("accept-encoding").value_or("").find("gzip"), std::string::npos);
}

TEST_F(WinHttpTest, ReusesTheConnectionOfTheSession)
{
    LoopbackServer server;
    server.on("/a", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "a"}; });
    for (int i = 0; i < 3; ++i) {
        Exchange exchange;
        // open makes a new connection handle for each request, so the single server connection
        // checked below must be shared through the session and not through a handle.
        run(open("GET", server.url("/a")), exchange);
        EXPECT_EQ(exchange.received, "a");
    }
    EXPECT_EQ(server.connections(), 1);
}

// Transfers one after another reuse what curl keeps for a transfer; none may take along the method, body, headers or
// options of the one before it.
TEST_F(WinHttpTest, ARequestTakesNothingFromTheRequestBeforeIt)
{
    LoopbackServer server;
    server.on("/echo", [](const ServerRequest& r) { return ServerResponse{200, "OK", {}, r.method + ":" + r.body}; });
    Exchange upload;
    upload.body = "first";
    // The first request sets everything that could leak into a later one: a method, a body, a
    // header of its own and decompression. The HEAD and GET that follow set none of these.
    HINTERNET request = open("PUT", server.url("/echo"), "X-Only-First: yes");
    DWORD flags = WINHTTP_DECOMPRESSION_FLAG_GZIP;
    ASSERT_TRUE(WinHttpSetOption(request, WINHTTP_OPTION_DECOMPRESSION, &flags, sizeof flags));
    run(request, upload);
    Exchange head;
    run(open("HEAD", server.url("/echo")), head);
    Exchange get;
    run(open("GET", server.url("/echo")), get);

    EXPECT_EQ(upload.received, "PUT:first");
    EXPECT_EQ(head.received, "");
    EXPECT_EQ(get.received, "GET:");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].method, "HEAD");
    EXPECT_EQ(requests[2].method, "GET");
    for (const auto& later : {requests[1], requests[2]}) {
        EXPECT_EQ(later.body, "");
        EXPECT_FALSE(later.header("x-only-first")) << later.method;
        // A length left over from the five byte upload would show up here, even if no body were
        // sent with it.
        EXPECT_FALSE(later.header("content-length")) << later.method;
        EXPECT_FALSE(later.header("accept-encoding")) << later.method;
    }
}

// A transfer that ends before its body does (closed while paused, closed before the answer, timed out) gives its
// handle back in whatever state curl left it; the next transfer on that handle must start clean and arrive whole.
TEST_F(WinHttpTest, AHandleLetGoMidTransferServesTheNextTransferWhole)
{
    constexpr std::uint64_t kBig = 4 * 1024 * 1024; // well above what a transfer buffers before it pauses
    LoopbackServer server;
    server.on("/big", [&](const ServerRequest&) {
        ServerResponse response;
        response.generatedBody = kBig;
        return response;
    });
    server.on("/slow", [](const ServerRequest&) {
        ServerResponse response{200, "OK", {}, "late"};
        response.delayMs = 1500;
        return response;
    });
    // Rebuilds the body the server generates for this size, so that missing, repeated or shifted
    // bytes are noticed and not just a wrong length.
    std::string big(kBig, '\0');
    for (std::uint64_t i = 0; i < kBig; ++i)
        big[i] = generatedByte(i);

    enum class End { ClosedWhilePaused, ClosedBeforeTheAnswer, TimedOut };
    for (const End end : {End::ClosedWhilePaused, End::ClosedBeforeTheAnswer, End::TimedOut}) {
        SCOPED_TRACE(static_cast<int>(end));
        Exchange first;
        HINTERNET request = open("GET", server.url(end == End::ClosedWhilePaused ? "/big" : "/slow"));
        ASSERT_NE(request, nullptr);
        if (end == End::TimedOut) {
            // Far below the 1500 ms the server waits before answering, so the timeout ends this
            // request without help from the test.
            DWORD ms = 200;
            ASSERT_TRUE(WinHttpSetOption(request, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &ms, sizeof ms));
        }
        first.holdAfterHeaders = true;
        ASSERT_TRUE(WinHttpSendRequest(request, nullptr, 0, nullptr, 0, 0, reinterpret_cast<DWORD_PTR>(&first)));
        if (end == End::ClosedWhilePaused) {
            ASSERT_TRUE(first.waitFor(WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE));
            std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the buffer fills and the transfer pauses
        } else if (end == End::ClosedBeforeTheAnswer) {
            ASSERT_TRUE(first.waitFor(WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE));
        }
        if (end != End::TimedOut) {
            // finish needs the mutex. The lock ends with this block, because onStatus has to take
            // it to record the closing that waitClosed then waits for.
            std::lock_guard lock(first.mutex);
            first.finish(request);
        }
        ASSERT_TRUE(first.waitClosed());
        // Closing a request is not an error and leaves the code at 0; just the timeout is reported
        // as a failure.
        EXPECT_EQ(first.error, end == End::TimedOut ? ERROR_WINHTTP_TIMEOUT : 0u);

        Exchange next;
        run(open("GET", server.url("/big")), next);
        EXPECT_EQ(next.error, 0u);
        EXPECT_EQ(next.status, 200u);
        EXPECT_EQ(next.received.size(), big.size());
        // Compared inside EXPECT_TRUE, so that a mismatch does not print two strings of 4 MiB.
        EXPECT_TRUE(next.received == big);
    }
}

// An idle transfer loop sleeps in poll; a request must wake it rather than wait out the poll's 100 ms.
TEST_F(WinHttpTest, StartsARequestAtOnceWhenTheSessionHasBeenIdle)
{
    LoopbackServer server;
    server.on("/a", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "a"}; });
    std::vector<std::chrono::steady_clock::duration> times;
    for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // long enough for the loop to go to sleep
        Exchange exchange;
        const auto start = std::chrono::steady_clock::now();
        run(open("GET", server.url("/a")), exchange);
        times.push_back(std::chrono::steady_clock::now() - start);
        EXPECT_EQ(exchange.received, "a");
    }
    std::ranges::sort(times);
    // Takes the median: 5 / 2 = 2 is the third smallest time, so up to two runs slowed by a busy
    // machine do not fail the test. The limit lies well under the 100 ms of a full poll.
    EXPECT_LT(times[times.size() / 2], std::chrono::milliseconds(40));
}

TEST_F(WinHttpTest, TimesOutWhenTheServerDoesNotAnswer)
{
    LoopbackServer server;
    server.on("/slow", [](const ServerRequest&) {
        ServerResponse response{200, "OK", {}, "late"};
        response.delayMs = 3000;
        return response;
    });
    Exchange exchange;
    HINTERNET request = open("GET", server.url("/slow"));
    DWORD ms = 300;
    ASSERT_TRUE(WinHttpSetOption(request, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &ms, sizeof ms));
    const auto start = std::chrono::steady_clock::now();
    run(request, exchange);
    EXPECT_EQ(exchange.error, ERROR_WINHTTP_TIMEOUT);
    // The request had already been sent, so the failure belongs to the wait for the response. The
    // limit below stays under the server's delay of 3000 ms, which shows that the request did not
    // simply wait for the answer.
    EXPECT_EQ(exchange.failedCall, API_RECEIVE_RESPONSE);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
}

TEST_F(WinHttpTest, ReportsTransportFailures)
{
    // The first server lives just long enough to be given a free port. After its scope ends
    // nothing listens there, so a connection to that port is refused.
    int closedPort = 0;
    {
        LoopbackServer gone;
        closedPort = gone.port();
    }
    LoopbackServer server;
    server.on("/cut", [](const ServerRequest&) {
        ServerResponse response{200, "OK", {}, std::string(10000, 'c')};
        // Promises 10000 bytes but stops after 4000. Status and headers arrive normally, so the
        // error comes up while the body is being read and not while sending.
        response.cutAfter = 4000;
        return response;
    });
    struct Case {
        std::string url;
        DWORD error;
        DWORD_PTR call;
    };
    // Failures to connect or to resolve a name belong to the send call, since that is what opens
    // the connection. Names under .invalid are reserved and do not resolve.
    for (const auto& [url, error, failedCall] : {
             Case{"http://127.0.0.1:" + std::to_string(closedPort) + "/", ERROR_WINHTTP_CANNOT_CONNECT,
                  API_SEND_REQUEST},
             Case{server.url("/cut"), ERROR_WINHTTP_CONNECTION_ERROR, API_QUERY_DATA_AVAILABLE},
             Case{"http://no-such-host.invalid/", ERROR_WINHTTP_NAME_NOT_RESOLVED, API_SEND_REQUEST},
         }) {
        Exchange exchange;
        run(open("GET", url), exchange);
        EXPECT_EQ(exchange.error, error) << url;
        EXPECT_EQ(exchange.failedCall, failedCall) << url;
    }
}

TEST_F(WinHttpTest, ChecksTheServersCertificate)
{
    TempFolder folder;
    TestCertificate certificate(folder.Path());
    TestCertificate stranger(folder.Path(), "stranger");
    LoopbackServer server(&certificate);
    server.on("/secure", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "secret"}; });

    setenv("SSL_CERT_FILE", certificate.pemFile().c_str(), 1);
    Exchange trusted;
    run(open("GET", server.url("/secure")), trusted);
    EXPECT_EQ(trusted.received, "secret");

    // Same session and same server, with just the trust file exchanged. The request must be
    // refused although the session has talked to this server a moment ago, so an earlier success
    // must not carry over.
    setenv("SSL_CERT_FILE", stranger.pemFile().c_str(), 1);
    Exchange refused;
    run(open("GET", server.url("/secure")), refused);
    EXPECT_EQ(refused.error, ERROR_WINHTTP_SECURE_FAILURE);
    EXPECT_TRUE(refused.saw(WINHTTP_CALLBACK_STATUS_SECURE_FAILURE));
    EXPECT_TRUE(refused.received.empty());

    // A trusted certificate for another name is no better.
    TestCertificate misnamed(folder.Path(), "misnamed", "DNS:elsewhere.test");
    // This certificate is also the one in the trust file, which leaves the name as the sole reason
    // to refuse it.
    LoopbackServer impostor(&misnamed);
    impostor.on("/secure", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "secret"}; });
    setenv("SSL_CERT_FILE", misnamed.pemFile().c_str(), 1);
    Exchange wrongName;
    run(open("GET", impostor.url("/secure")), wrongName);
    // The environment belongs to the whole process, so the variable is removed before later tests
    // run.
    unsetenv("SSL_CERT_FILE");
    EXPECT_EQ(wrongName.error, ERROR_WINHTTP_SECURE_FAILURE);
    EXPECT_TRUE(wrongName.received.empty());
}

TEST_F(WinHttpTest, AsksForHttp2AndFallsBackToAServerThatSpeaksOnly1Point1)
{
    TempFolder folder;
    TestCertificate certificate(folder.Path());
    LoopbackServer server(&certificate);
    server.on("/h", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "one point one"}; });
    setenv("SSL_CERT_FILE", certificate.pemFile().c_str(), 1);
    Exchange exchange;
    HINTERNET request = open("GET", server.url("/h"));
    // HTTP/2 is offered during the TLS handshake through ALPN, which is why this test needs a
    // server with a certificate.
    DWORD http2 = WINHTTP_PROTOCOL_FLAG_HTTP2;
    ASSERT_TRUE(WinHttpSetOption(request, WINHTTP_OPTION_ENABLE_HTTP_PROTOCOL, &http2, sizeof http2));
    run(request, exchange);
    unsetenv("SSL_CERT_FILE");
    EXPECT_EQ(exchange.received, "one point one");
    const auto offered = server.offeredProtocols();
    EXPECT_NE(std::ranges::find(offered, "h2"), offered.end());
}

// A closed session is released on a worker thread, and its transfer thread then closes its TLS connections, often
// while the process is already exiting: exit waits for that thread rather than let OpenSSL free its locks under it.
// The fault shows under ThreadSanitizer, which then ends the process with a code of its own.
TEST_F(WinHttpTest, AProcessThatExitsWhileASessionClosesWaitsForItsTransferThread)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in the child process. TearDown is not reached there, so the lambda closes the
    // connections and the session itself.
    const auto exitWhileTheSessionCloses = [&] {
        {
            // std::exit does not destroy local objects, so this inner scope is what stops the
            // server and removes the folder before the process ends. Exit code 2 tells a failed
            // request apart from a fault during exit.
            TempFolder folder;
            TestCertificate certificate(folder.Path());
            LoopbackServer server(&certificate);
            server.on("/s", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "s"}; });
            setenv("SSL_CERT_FILE", certificate.pemFile().c_str(), 1);
            Exchange exchange;
            run(open("GET", server.url("/s")), exchange);
            if (exchange.received != "s")
                std::exit(2);
        }
        for (HINTERNET connection : connections)
            WinHttpCloseHandle(connection);
        WinHttpCloseHandle(session);
        // Unlike std::_Exit, this runs exit handlers and the destructors of static objects, and it
        // follows the closing of the session directly so that the two overlap.
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileTheSessionCloses(), ::testing::ExitedWithCode(0), "");
}

TEST_F(WinHttpTest, AClosedRequestReportsOnlyItsClosing)
{
    LoopbackServer server;
    server.on("/slow", [](const ServerRequest&) {
        ServerResponse response{200, "OK", {}, "late"};
        response.delayMs = 1000;
        return response;
    });
    Exchange exchange;
    HINTERNET request = open("GET", server.url("/slow"));
    ASSERT_TRUE(WinHttpSendRequest(request, nullptr, 0, nullptr, 0, 0, reinterpret_cast<DWORD_PTR>(&exchange)));
    EXPECT_TRUE(WinHttpCloseHandle(request));
    // The handle is invalid as soon as the first close returns, even if its closing has not been
    // reported yet.
    EXPECT_FALSE(WinHttpCloseHandle(request));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    ASSERT_TRUE(exchange.waitClosed());
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // nothing may follow the closing
    std::lock_guard lock(exchange.mutex);
    EXPECT_EQ(std::ranges::count(exchange.statuses, WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING), 1);
    EXPECT_EQ(exchange.statuses.back(), WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING);
    EXPECT_FALSE(exchange.saw(WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE));
}

// The last notification of a session may come from its own pool thread; closing the session there must not hang.
TEST_F(WinHttpTest, ASessionMayBeClosedFromItsOwnNotification)
{
    LoopbackServer server;
    server.on("/a", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "a"}; });
    HINTERNET own = WinHttpOpen(u"own", WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, WINHTTP_FLAG_ASYNC);
    // Static, because the callback is a plain function pointer and its lambda cannot capture
    // anything.
    static std::promise<void> done;
    // A promise can be fulfilled just once, so a fresh one is needed when the test is repeated in
    // the same process.
    done = {};
    auto closingCallback = [](HINTERNET handle, DWORD_PTR context, DWORD status, LPVOID, DWORD) {
        // The value 1 is not an address but a mark that singles out the request; session and
        // connection have no context and report 0.
        if (status == WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING && context == 1) {
            WinHttpCloseHandle(reinterpret_cast<HINTERNET>(handle)); // already closed: refused, harmless
            done.set_value();
        }
    };
    WinHttpSetStatusCallback(own, closingCallback, WINHTTP_CALLBACK_FLAG_ALL_NOTIFICATIONS, 0);
    HINTERNET connection = WinHttpConnect(own, u"127.0.0.1", static_cast<INTERNET_PORT>(server.port()), 0);
    HINTERNET request = WinHttpOpenRequest(connection, u"GET", u"/a", nullptr, nullptr, nullptr, 0);
    ASSERT_TRUE(WinHttpSendRequest(request, nullptr, 0, nullptr, 0, 0, 1));
    // Everything but the request goes first, so that the request's closing drops the session's last reference.
    WinHttpCloseHandle(connection);
    WinHttpCloseHandle(own);
    WinHttpCloseHandle(request);
    // A hang in the callback or a lost notification ends in a failed check after ten seconds
    // instead of blocking the test run.
    EXPECT_EQ(done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST(WinHttpCrackUrl, SplitsAUrlIntoItsParts)
{
    struct Case {
        const char16_t* url;
        INTERNET_SCHEME scheme;
        const char16_t* host;
        INTERNET_PORT port;
        const char16_t* path;
    };
    // The cases show that the default port follows from the scheme, that credentials are left out
    // of the host, that a URL without a path gives an empty one, that the scheme ignores case and
    // that an IPv6 host keeps its brackets. Query and fragment stay in the path, because no extra
    // part is requested.
    for (const auto& c : {
             Case{u"https://example.com/a/b?c=d#e", INTERNET_SCHEME_HTTPS, u"example.com", 443, u"/a/b?c=d#e"},
             Case{u"http://user:pw@127.0.0.1:8080", INTERNET_SCHEME_HTTP, u"127.0.0.1", 8080, u""},
             Case{u"HTTP://[::1]:81/x", INTERNET_SCHEME_HTTP, u"[::1]", 81, u"/x"},
         }) {
        URL_COMPONENTS parts{};
        parts.dwStructSize = sizeof parts;
        char16_t host[64];
        char16_t path[64];
        // With buffers of its own, unlike in open, the caller gets null-terminated copies. The
        // lengths are counted in characters, not bytes.
        parts.lpszHostName = host;
        parts.dwHostNameLength = 64;
        parts.lpszUrlPath = path;
        parts.dwUrlPathLength = 64;
        ASSERT_TRUE(WinHttpCrackUrl(c.url, 0, 0, &parts));
        EXPECT_EQ(parts.nScheme, c.scheme);
        EXPECT_EQ(std::u16string(host), c.host);
        EXPECT_EQ(parts.nPort, c.port);
        EXPECT_EQ(std::u16string(path), c.path);
    }
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    // "example.com" needs 11 characters and a terminator, so four are too few and the call must
    // refuse rather than cut the name short.
    char16_t small[4];
    parts.lpszHostName = small;
    parts.dwHostNameLength = 4;
    EXPECT_FALSE(WinHttpCrackUrl(u"http://example.com/", 0, 0, &parts));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    // An unsupported scheme, no scheme, a port above 65535 and an empty host.
    for (const char16_t* bad : {u"ftp://x/", u"no scheme", u"http://x:99999/", u"http:///path"})
        EXPECT_FALSE(WinHttpCrackUrl(bad, 0, 0, &parts));
}

} // namespace

namespace {

// Many requests from several threads, some closed at once: each that is not closed ends once, and every handle
// reports its closing exactly once.
TEST_F(WinHttpTest, RequestsFromSeveralThreadsEndOnceEachWhetherClosedOrNot)
{
    LoopbackServer server;
    server.on("/n", [](const ServerRequest& r) { return ServerResponse{200, "OK", {}, r.target}; });
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    // Sized before the threads start, so each thread fills slots of its own without a lock.
    // Pointers are stored because an Exchange contains a mutex and cannot be moved.
    std::vector<std::unique_ptr<Exchange>> exchanges(kThreads * kEach);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // Gives each request a number of its own from 0 to 199; thread 2 with i = 7 gets
                // 107. The number also goes into the URL, so an answer delivered to the wrong
                // request is noticed.
                const int n = t * kEach + i;
                auto& exchange = exchanges[n];
                exchange = std::make_unique<Exchange>();
                exchange->caller = std::this_thread::get_id();
                HINTERNET request = open("GET", server.url("/n?" + std::to_string(n)));
                ASSERT_TRUE(WinHttpSendRequest(request, nullptr, 0, nullptr, 0, 0,
                                               reinterpret_cast<DWORD_PTR>(exchange.get())));
                // Closes 67 of the 200 requests. The Exchange may close the same handle when its
                // transfer ends; whichever close comes second is refused, so the closing is still
                // reported once.
                if (n % 3 == 0)
                    WinHttpCloseHandle(request); // may race with any step of the transfer
            }
        });
    }
    // The slots are filled by the threads, so they must have finished before the loop below
    // follows the pointers.
    for (auto& thread : threads)
        thread.join();
    for (int n = 0; n < kThreads * kEach; ++n) {
        auto& exchange = *exchanges[n];
        ASSERT_TRUE(exchange.waitClosed()) << n;
        std::lock_guard lock(exchange.mutex);
        EXPECT_EQ(std::ranges::count(exchange.statuses, WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING), 1) << n;
        EXPECT_EQ(exchange.afterClosing, 0) << n;
        // A request closed early may have got anywhere, even to its end, so its result is left
        // unchecked. The others must have completed with their own target echoed back.
        if (n % 3 != 0) {
            EXPECT_EQ(exchange.error, 0u) << n;
            EXPECT_EQ(exchange.received, "/n?" + std::to_string(n)) << n;
        }
    }
}

} // namespace

namespace {

TEST(WinHttpProxy, SendsThroughANamedProxy)
{
    LoopbackServer proxy;
    // A client sends a proxy the absolute URL instead of just the path, so the handler is
    // registered under the whole URL. The origin's name does not resolve, which means that an
    // answer can come just through the proxy.
    proxy.on("http://origin.invalid/x", [](const ServerRequest&) {
        return ServerResponse{200, "OK", {}, "via proxy"};
    });
    const std::u16string address = u"127.0.0.1:" + wide(std::to_string(proxy.port()));
    // The fixture's session uses no proxy, so this test opens its own and also closes it and the
    // connection itself.
    HINTERNET session =
        WinHttpOpen(u"proxy-test", WINHTTP_ACCESS_TYPE_NAMED_PROXY, address.c_str(), nullptr, WINHTTP_FLAG_ASYNC);
    ASSERT_NE(session, nullptr);
    WinHttpSetStatusCallback(session, &statusCallback, WINHTTP_CALLBACK_FLAG_ALL_NOTIFICATIONS, 0);
    HINTERNET connection = WinHttpConnect(session, u"origin.invalid", 80, 0);
    HINTERNET request = WinHttpOpenRequest(connection, u"GET", u"/x", nullptr, nullptr, nullptr, 0);
    Exchange exchange;
    ASSERT_TRUE(WinHttpSendRequest(request, nullptr, 0, nullptr, 0, 0, reinterpret_cast<DWORD_PTR>(&exchange)));
    ASSERT_TRUE(exchange.waitClosed());
    EXPECT_EQ(exchange.received, "via proxy");
    ASSERT_EQ(proxy.requests().size(), 1u);
    EXPECT_EQ(proxy.requests()[0].target, "http://origin.invalid/x");
    WinHttpCloseHandle(connection);
    WinHttpCloseHandle(session);
}

} // namespace
