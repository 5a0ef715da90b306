#include "libs/analytics/HTTPClient.h"

#include "libs/analytics/Analytics.h"
#include "libs/rhm/core/Errors.h"
#include "libs/rhm/core/HTTPRequest.h"
#include "libs/rhm/core/HTTPResponse.h"
#include "libs/rhm/core/HTTPSession.h"
#include "libs/rhm/core/HTTPTransferContext.h"
#include "libs/rhm/session/HTTPSessionFactory.h"

#include <algorithm>
#include <array>
#include <exception>

namespace analytics {
namespace {

[[nodiscard]] bool isSuccessStatus(std::int32_t status)
{
    static constexpr std::array kListed{200, 201, 202, 204, 304};
    return std::ranges::find(kListed, status) != kListed.end();
}

} // namespace

HTTPClient::HTTPClient(const std::string& appName, const std::string& userAgent, const std::string& endpointUrl)
    : m_session(CorvaneRHM::createHTTPSession(endpointUrl, appName, userAgent))
{
}

HTTPClient::~HTTPClient()
{
    {
        const std::lock_guard lock(m_pendingLock);
        for (const auto& [number, context] : m_pending)
            context->cancel();
    }
    const std::lock_guard lock(m_pendingLock);
    m_pending.clear();
}

bool HTTPClient::post(const std::string& url, const std::string& apiKey, const std::string& requestId,
                      const std::string& body)
{
    if (url.empty() || apiKey.empty() || body.empty() || !m_session)
        return false;
    const std::uint32_t number = ++m_requestCounter;
    const auto request = m_session->request("POST", url);
    if (!request)
        return false;
    request->setHeader("x-api-key", apiKey);
    request->setHeader("x-request-id", requestId);
    request->setData(body, std::string("application/json"));

    auto context = request->invoke(
        [client = weak_from_this(), number](const std::shared_ptr<CorvaneRHM::HTTPResponse>& response,
                                            const std::shared_ptr<CorvaneRHM::Error>& error) {
            // This runs on a thread of the HTTP layer, which catches nothing: a reply it cannot read is logged.
            try {
                if (const auto self = client.lock())
                    self->forget(number);
                report(response, error);
            } catch (const std::exception& failure) {
                logMessage(2, std::string("Error reading the response: ") + failure.what());
            } catch (...) {
                logMessage(2, "Error reading the response");
            }
        },
        nullptr);
    remember(number, std::move(context));
    return true;
}

void HTTPClient::remember(std::uint32_t number, std::shared_ptr<CorvaneRHM::HTTPTransferContext> context)
{
    const std::lock_guard lock(m_pendingLock);
    if (m_completedBeforeKept.erase(number) != 0 || !context)
        return;
    m_pending[number] = std::move(context);
}

void HTTPClient::forget(std::uint32_t number)
{
    const std::lock_guard lock(m_pendingLock);
    if (m_pending.erase(number) == 0)
        m_completedBeforeKept.insert(number);
}

void HTTPClient::report(const std::shared_ptr<CorvaneRHM::HTTPResponse>& response,
                        const std::shared_ptr<CorvaneRHM::Error>& error)
{
    if (error) {
        logMessage(2, "Error " + CorvaneRHM::errorToString(error));
        return;
    }
    if (!response)
        return;
    const std::int32_t status = response->getStatusCode();
    if (!isSuccessStatus(status)) {
        logMessage(2, "Request failed with status code " + std::to_string(status));
        return;
    }
    const auto header = response->getHeader("x-request-id");
    const std::string requestId = header.isValid() ? header.value() : std::string();
    if (const std::string body = response->getData(); !body.empty())
        logMessage(4, "Response body for requestId " + requestId + " is: " + body);
    logMessage(4, "Response status code for requestId " + requestId + " is: " + std::to_string(status));
}

} // namespace analytics
