/*
 * Checks what a request record stores and what of it reaches the platform: headers, method, URL,
 * body and progress handler. The tests start a session through the fixture, make a request from
 * it, and either read the record back or invoke it and look at the attempt the scripted platform
 * received.
 */
#include "tests/libs/rhm/session/SessionFixture.h"

using namespace CorvaneRHM;

using RequestRecord = SessionFixture;

TEST_F(RequestRecord, FindsHeadersUnderAnyCaseAndListsThemInLowerCase)
{
    start();
    const auto request = make("items", "patch");
    request->setHeader("Content-MD5", "abc");
    EXPECT_EQ(request->getHeader("content-md5").value(), "abc");
    EXPECT_EQ(request->getHeader("CONTENT-md5").value(), "abc");
    EXPECT_EQ(request->getHeaders(), (HeaderMap{{"content-md5", "abc"}}));
    EXPECT_FALSE(request->getHeader("x-other").isValid());
    EXPECT_EQ(request->getHTTPMethod(), "PATCH");
    EXPECT_EQ(request->getUrl(), "https://api.example.test/v1/items");
}

TEST_F(RequestRecord, TheLastBodyCallDecidesTheContentType)
{
    start();
    const auto request = make("upload", "PUT");
    request->setData("text", std::string("text/plain"));
    // The empty content type given here wipes out the text/plain of the line above, so the attempt
    // carries none.
    request->setDataFile("/tmp/body", {});
    invoke(request);
    const auto sent = attempt(0);
    EXPECT_EQ(sent->body, "file:/tmp/body") << "a body file goes before body text";
    EXPECT_FALSE(sent->contentType.isValid());
    ScriptedPlatformSession::answer(sent, cannedResponse(200));
}

TEST_F(RequestRecord, InvokeWithoutAProgressHandlerKeepsTheOneSetBefore)
{
    start();
    const auto request = make();
    unsigned long long seen = 0;
    std::dynamic_pointer_cast<HTTPTransferContext>(request)->setProgressHandler(
        [&seen](unsigned long long bytes) { seen = bytes; });
    invoke(request);
    attempt(0)->progress(512);
    EXPECT_EQ(seen, 512U);
    ScriptedPlatformSession::answer(attempt(0), cannedResponse(200));
    attempt(0)->progress(1024);
    EXPECT_EQ(seen, 512U) << "a finished record reports no progress";
}

TEST_F(RequestRecord, IsResolvedAgainstTheBaseUrl)
{
    // The base ends in a slash, so ../users drops only the items folder: /v1/items/ becomes
    // /v1/users. A URL starting with // keeps just the scheme.
    start({}, "https://api.example.test/v1/items/");
    EXPECT_EQ(make("../users?id=1")->getUrl(), "https://api.example.test/v1/users?id=1");
    EXPECT_EQ(make("//other.test/x")->getUrl(), "https://other.test/x");
    EXPECT_EQ(make("")->getUrl(), "https://api.example.test/v1/items/");
}
