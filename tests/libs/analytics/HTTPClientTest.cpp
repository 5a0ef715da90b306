// The analytics HTTP client over a session whose transfers end before `invoke` has even returned, as a fast
// transfer thread can make them, and whose responses can be made unreadable.

#include "libs/analytics/HTTPClient.h"
#include "libs/analytics/Analytics.h"
#include "libs/rhm/core/HTTPRequest.h"
#include "libs/rhm/core/HTTPResponse.h"
#include "libs/rhm/core/HTTPSession.h"
#include "libs/rhm/core/HTTPTransferContext.h"
#include "libs/rhm/session/HTTPSessionFactory.h"
#include "tests/libs/analytics/support/RecordingAnalyticsLogger.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using namespace CorvaneRHM;

namespace {

/// A response whose every reading can be made to throw, as a malformed reply might.
class Reply : public HTTPResponse {
public:
    Reply(std::int32_t status, bool unreadable)
        : m_status(status)
        , m_unreadable(unreadable)
    {
    }
    Optional<std::string> getHeader(const std::string&) const override
    {
        failIfUnreadable();
        return {};
    }
    HeaderMap getHeaders() const override { return {}; }
    std::int32_t getStatusCode() const override
    {
        failIfUnreadable();
        return m_status;
    }
    std::uint64_t getContentLength() const override { return 0; }
    std::string getData() const override { return {}; }

private:
    // Called first by getHeader and getStatusCode, so an unreadable reply throws before it gives a
    // value. The last test looks for this exception's text in the log.
    void failIfUnreadable() const
    {
        if (m_unreadable)
            throw std::out_of_range("malformed reply");
    }
    std::int32_t m_status;
    bool m_unreadable;
};

/// Counts the transfer contexts alive, so that one kept for ever shows.
struct Census {
    // Atomic, because completions run on another thread than the test, and a context may be
    // released on either.
    std::atomic<int> contexts{0};
    std::atomic<int> cancels{0};
};

// Raises the count when made and lowers it when destroyed, so contexts is the number alive right
// now. The shared census stays valid even for a transfer that outlives the fixture.
class Transfer : public HTTPTransferContext {
public:
    explicit Transfer(std::shared_ptr<Census> census)
        : m_census(std::move(census))
    {
        ++m_census->contexts;
    }
    ~Transfer() override { --m_census->contexts; }
    void cancel() override { ++m_census->cancels; }
    void setProgressHandler(const progressHandler&) override { }

private:
    std::shared_ptr<Census> m_census;
};

/// Completes on a thread of its own, which has finished by the time `invoke` returns.
class InstantRequest : public HTTPRequest {
public:
    InstantRequest(std::shared_ptr<Census> census, std::shared_ptr<HTTPResponse> response)
        : m_census(std::move(census))
        , m_response(std::move(response))
    {
    }
    void setHeader(const std::string& name, const std::string& value) override { m_headers[name] = value; }
    void setData(const std::string&, const Optional<std::string>&) override { }
    void setDataFile(const std::string&, const Optional<std::string>&) override { }
    void setDataSource(const std::shared_ptr<FileByteRange>&, const Optional<std::string>&) override { }
    void setDataHandler(const dataHandler&) override { }
    void setResultFile(const std::string&) override { }
    void setDataSink(const std::shared_ptr<FileByteRange>&) override { }
    // The caller receives the context only after the completion has run. A client that stores what
    // invoke returns would therefore be storing a transfer that is already over, with no later
    // completion to remove it.
    std::shared_ptr<HTTPTransferContext> invoke(const completionHandler& completion, const progressHandler&) override
    {
        auto context = std::make_shared<Transfer>(m_census);
        // The captures are by reference, which works only because join waits within the same
        // statement. An exception that left the completion would end the whole program through
        // std::terminate, so the client has to catch its own.
        std::thread([&] { completion(m_response, nullptr); }).join();
        return context;
    }
    Optional<std::string> getHeader(const std::string& name) const override
    {
        const auto found = m_headers.find(name);
        return found == m_headers.end() ? Optional<std::string>() : Optional<std::string>(found->second);
    }
    std::string getUrl() const override { return {}; }
    std::string getHTTPMethod() const override { return "POST"; }
    HeaderMap getHeaders() const override { return m_headers; }
    void setProperty(const std::string&, const std::string&) override { }
    HeaderMap getProperties() const override { return {}; }
    void setTimeout(std::int64_t) override { }

private:
    std::shared_ptr<Census> m_census;
    std::shared_ptr<HTTPResponse> m_response;
    HeaderMap m_headers;
};

// Ignores the method and URL and gives each new request the same census and response, so a test
// steers the replies through one object.
class InstantSession : public HTTPSession {
public:
    InstantSession(std::shared_ptr<Census> census, std::shared_ptr<HTTPResponse> response)
        : m_census(std::move(census))
        , m_response(std::move(response))
    {
    }
    std::shared_ptr<HTTPRequest> request(const std::string&, const std::string&) override
    {
        return std::make_shared<InstantRequest>(m_census, m_response);
    }
    void setDefaultHeader(const std::string&, const std::string&) override { }
    void setAuthorizationToken(const std::string&) override { }
    void setAuthenticationHandler(const authenticationHandler&) override { }
    std::uint8_t sessionKind() const override { return 0; }

private:
    std::shared_ptr<Census> m_census;
    std::shared_ptr<HTTPResponse> m_response;
};

/// Makes every new session an instant one while it lives.
class InstantSessions : public testing::Test {
protected:
    InstantSessions()
        : m_previous(httpSessionFactory())
    {
        // The lambda reads census and response when a session is made, not when it is installed. A
        // test can therefore replace response first and have its new client see the replacement.
        httpSessionFactory() = [this](const std::string&, const std::string&, const std::string&) {
            return std::make_shared<InstantSession>(census, response);
        };
    }
    ~InstantSessions() override
    {
        // The installed lambda holds a pointer to this fixture, so it must be replaced before the
        // fixture is gone; otherwise the next session made would use a destroyed object.
        httpSessionFactory() = m_previous;
        analytics::removeLogSink();
    }

    // Meant for test bodies, which run after the constructor has installed the instant factory.
    std::shared_ptr<analytics::HTTPClient> makeClient()
    {
        return std::make_shared<analytics::HTTPClient>("Tessary", "tessary-tests", "https://ingest.invalid/");
    }

    std::shared_ptr<Census> census = std::make_shared<Census>();
    std::shared_ptr<HTTPResponse> response = std::make_shared<Reply>(200, false);
    std::shared_ptr<RecordingAnalyticsLogger> logger = RecordingAnalyticsLogger::install();

private:
    HTTPSessionFactory m_previous;
};

} // namespace

// Five transfers in a row each end before invoke returns. A client that kept their contexts would
// leave the count at 5 instead of 0.
TEST_F(InstantSessions, ATransferThatEndedBeforeInvokeReturnedIsNotKept)
{
    const auto client = makeClient();
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(client->post("https://ingest.invalid/", "key", "id", "{}"));
    EXPECT_EQ(logger->count(4, "Response status code for requestId  is: 200"), 5);
    // Read while client is still in scope, since destroying it would release any context it had
    // kept and hide the failure.
    EXPECT_EQ(census->contexts, 0) << "a finished transfer's context was kept";
    EXPECT_EQ(census->cancels, 0);
}

// The reply throws while the completion reads it on the transfer thread. The post itself still
// counts as accepted, and the failure shows only in the log.
TEST_F(InstantSessions, AnUnreadableReplyIsLoggedOnTheTransferThread)
{
    // Must come before makeClient, so that whenever the client makes its session, it gets the
    // unreadable reply.
    response = std::make_shared<Reply>(200, true);
    const auto client = makeClient();
    ASSERT_TRUE(client->post("https://ingest.invalid/", "key", "id", "{}"));
    // Exactly one line is expected, although both the header and the status would throw: the first
    // exception ends the reading.
    EXPECT_EQ(logger->count(2, "Error reading the response: malformed reply"), 1);
}
