#include "platform/fenlab/network/HttpRequest.h"
#include "platform/fenlab/network/AsyncHttpRequest.h"
#include "tests/platform/windows/winhttp/server/LoopbackServer.h"
#include "tests/platform/windows/winhttp/server/TestCertificate.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

using fenlab::network::AsyncHttpRequest;
using fenlab::network::HttpRequest;

namespace {

std::shared_ptr<HttpRequest> post(const std::string& url, const std::string& body)
{
    auto request = HttpRequest::Create();
    request->SetUrl(url);
    request->SetMethod("POST");
    request->AddHeader("Content-Type", "multipart/form-data; boundary=b");
    request->AddHeader("x-api-key", "key");
    request->AddHeader("Authorization", "Bearer t");
    request->SetBody(body);
    return request;
}

/// Trusts one certificate for as long as it lives.
struct Trust {
    explicit Trust(const TestCertificate& certificate) { setenv("SSL_CERT_FILE", certificate.pemFile().c_str(), 1); }
    ~Trust() { unsetenv("SSL_CERT_FILE"); }
};

} // namespace

TEST(HttpRequestTest, PostsHeadersInOrderAndReadsTheAnswer)
{
    TempFolder folder;
    TestCertificate certificate(folder.Path());
    const Trust trust(certificate);
    LoopbackServer server(&certificate);
    server.on("/services/session/create", [](const ServerRequest&) {
        return ServerResponse{200, "OK", {{"x-session-id", "s-1"}, {"X-Other", " padded "}}, "{\"ok\":true}"};
    });

    const std::string body(200000, 'x'); // larger than one write, and sent without waiting for a go-ahead
    auto request = post(server.url("/services/session/create"), body);
    ASSERT_EQ(request->Perform(), 200) << request->GetErrorText();

    const auto response = request->GetResponse();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->GetBody(), "{\"ok\":true}");
    EXPECT_EQ(response->GetHeader("X-Session-ID"), "s-1");
    EXPECT_EQ(response->GetHeader("x-other"), "padded");
    EXPECT_FALSE(response->GetHeader("x-missing"));

    const auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].body, body);
    EXPECT_FALSE(sent[0].header("expect"));
    std::vector<std::string> ours;
    for (const auto& [name, value] : sent[0].headers) {
        if (name == "content-type" || name == "x-api-key" || name == "authorization")
            ours.push_back(name + "=" + value);
    }
    EXPECT_EQ(ours, (std::vector<std::string>{"content-type=multipart/form-data; boundary=b", "x-api-key=key",
                                              "authorization=Bearer t"}));
}

TEST(HttpRequestTest, AnErrorStatusIsAnAnswerAndNoServerIsNone)
{
    LoopbackServer server;
    server.on("/busy", [](const ServerRequest&) { return ServerResponse{503, "Busy", {}, "later"}; });

    auto busy = post(server.url("/busy"), "{}");
    EXPECT_EQ(busy->Perform(), 503);
    ASSERT_TRUE(busy->GetResponse());
    EXPECT_EQ(busy->GetResponse()->GetBody(), "later");

    const std::string closed = "http://127.0.0.1:" + std::to_string(server.port() == 1 ? 2 : 1) + "/x";
    auto nobody = post(closed, "{}");
    EXPECT_EQ(nobody->Perform(), HttpRequest::kTransportFailed);
    EXPECT_FALSE(nobody->GetResponse());
    EXPECT_FALSE(nobody->GetErrorText().empty());

    // Only the web's schemes are spoken, so a URL from elsewhere cannot read a local file.
    for (const std::string url : {"file:///etc/hostname", "", "ftp://127.0.0.1/"}) {
        auto other = post(url, "");
        EXPECT_EQ(other->Perform(), HttpRequest::kNotPerformed) << url;
        EXPECT_FALSE(other->GetResponse()) << url;
    }
}

TEST(HttpRequestTest, RefusesAServerItCannotTrust)
{
    TempFolder folder;
    TestCertificate certificate(folder.Path());
    TestCertificate stranger(folder.Path(), "stranger");
    TestCertificate misnamed(folder.Path(), "misnamed", "DNS:elsewhere.test");
    for (const TestCertificate* trusted : {&stranger, &misnamed}) {
        const Trust trust(*trusted);
        LoopbackServer server(trusted == &stranger ? &certificate : &misnamed);
        server.on("/p", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "secret"}; });
        auto request = post(server.url("/p"), "token");
        EXPECT_EQ(request->Perform(), HttpRequest::kTransportFailed);
        EXPECT_FALSE(request->GetResponse());
        EXPECT_TRUE(server.requests().empty());
    }
}

TEST(HttpRequestTest, DropsHeadersThatWouldSplitTheRequest)
{
    LoopbackServer server;
    server.on("/p", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, ""}; });
    auto request = post(server.url("/p"), "");
    request->AddHeader("x-id", "a\r\nx-injected: 1");
    request->AddHeader("x-ok", "fine");
    ASSERT_EQ(request->Perform(), 200);
    const auto sent = server.requests().at(0);
    EXPECT_FALSE(sent.header("x-injected"));
    EXPECT_FALSE(sent.header("x-id"));
    EXPECT_EQ(sent.header("x-ok"), "fine");
}

TEST(HttpRequestTest, AsyncRequestCompletesOnceAndCancelsWhenDestroyed)
{
    LoopbackServer server;
    server.on("/p", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "done"}; });
    server.on("/slow", [](const ServerRequest&) {
        ServerResponse slow{200, "OK", {}, "late"};
        slow.delayMs = 5000;
        return slow;
    });

    auto async = AsyncHttpRequest::Create(post(server.url("/p"), "x"));
    std::atomic<int> calls = 0;
    std::string body;
    ASSERT_TRUE(async->Start([&](int result, std::shared_ptr<fenlab::network::HttpResponse> response) {
        ++calls;
        EXPECT_EQ(result, 200);
        body = response ? response->GetBody() : "";
    }));
    EXPECT_FALSE(async->Start(nullptr));
    EXPECT_EQ(async->Wait(), 200);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(body, "done");

    const auto started = std::chrono::steady_clock::now();
    int result = 0;
    {
        auto slow = AsyncHttpRequest::Create(post(server.url("/slow"), "x"));
        slow->Start([&](int code, auto) { result = code; });
    }
    EXPECT_EQ(result, HttpRequest::kCancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
}
