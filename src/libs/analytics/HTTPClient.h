#pragma once

#include "libs/analytics/IHTTPClient.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace CorvaneRHM {
class Error;
class HTTPResponse;
class HTTPSession;
class HTTPTransferContext;
} // namespace CorvaneRHM

/// Posts ingest requests over a session of the HTTP layer and logs how each ended. Transfers still running when
/// the client goes are cancelled. Always made shared: completions find the client through a weak reference.

namespace analytics {

class HTTPClient : public IHTTPClient, public std::enable_shared_from_this<HTTPClient> {
public:
    HTTPClient(const std::string& appName, const std::string& userAgent, const std::string& endpointUrl);
    ~HTTPClient() override;
    HTTPClient(const HTTPClient&) = delete;
    HTTPClient& operator=(const HTTPClient&) = delete;

    bool post(const std::string& url, const std::string& apiKey, const std::string& requestId,
              const std::string& body) override;

private:
    /// Keeps the transfer until it completes, unless it completed already.
    void remember(std::uint32_t number, std::shared_ptr<CorvaneRHM::HTTPTransferContext> context);
    void forget(std::uint32_t number);
    static void report(const std::shared_ptr<CorvaneRHM::HTTPResponse>& response,
                       const std::shared_ptr<CorvaneRHM::Error>& error);

    std::shared_ptr<CorvaneRHM::HTTPSession> m_session;
    std::atomic<std::uint32_t> m_requestCounter{0};
    std::unordered_map<std::uint32_t, std::shared_ptr<CorvaneRHM::HTTPTransferContext>> m_pending;
    std::unordered_set<std::uint32_t> m_completedBeforeKept; // completions that came before invoke returned
    std::mutex m_pendingLock;
};

} // namespace analytics
