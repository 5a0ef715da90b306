#include "plugin/generative/assistant_utils/AssistantSession.h"

#include "hostlib/identity/ServicesConnectionManager.h"
#include "platform/display/clock/Clock.h"
#include "platform/fenlab/network/HttpRequest.h"
#include "plugin/generative/assistant_utils/RequestDump.h"

#include <iostream>
#include <utility>

namespace {

/// The service type of the assistant's token.
constexpr int32_t kAssistantServiceType = 6;

std::string SessionJson(int32_t timeToLive)
{
    return "{\"session_ttl\": " + std::to_string(timeToLive) + "}";
}

std::string SessionBody(int32_t timeToLive)
{
    const std::string boundary = AssistantSession::kBoundary;
    return "--" + boundary + "\r\n" + "Content-Disposition: form-data; name=\"contentAnalyzerRequests\"\r\n\r\n"
           + SessionJson(timeToLive) + "\r\n" + "--" + boundary + "--\r\n";
}

} // namespace

AssistantSession::AssistantSession(AssistantServiceSettings settings, ConversationLog& log,
                                   std::function<bool()> isLocalSetup)
    : m_settings(std::move(settings))
    , m_log(log)
    , m_isLocalSetup(std::move(isLocalSetup))
{
}

int64_t AssistantSession::Now()
{
    return std::chrono::duration_cast<std::chrono::seconds>(display::Clock::WallTime().time_since_epoch()).count();
}

std::string AssistantSession::GetBearerToken()
{
    if (!IsSignedUser()) {
        std::cerr << "GetBearerToken: User not signed in" << std::endl;
        return {};
    }
    ServicesConnectionManager* connections = ServicesConnectionManager::GetInstance();
    if (!connections) {
        std::cerr << "GetBearerToken: ServicesConnectionManager not available" << std::endl;
        return {};
    }
    if (!connections->ValidateKYRConnection(kAssistantServiceType, true, nullptr)) {
        std::cerr << "GetBearerToken: KYR connection validation failed" << std::endl;
        return {};
    }
    std::string token;
    (void)connections->GetKYRToken(kAssistantServiceType, token);
    if (token.empty()) {
        std::cerr << "GetBearerToken: Retrieved token is empty" << std::endl;
        return {};
    }
    return token;
}

std::string AssistantSession::GetUserGuid()
{
    std::string guid;
    const int32_t error = ::GetUserGuid(guid, false);
    if (error == 0 && !guid.empty())
        return guid;
    std::cerr << "GetUserGuid: Failed to retrieve KYR user GUID (err=" << error << ")" << std::endl;
    return {};
}

std::string AssistantSession::GetSessionUrl() const
{
    if (m_isLocalSetup && m_isLocalSetup())
        return "http://127.0.0.1:" + std::to_string(m_settings.localPort) + "/session/create";
    return m_settings.sessionUrl;
}

std::string AssistantSession::CreateSession()
{
    const std::string token = GetBearerToken();
    if (token.empty())
        return {};

    const auto request = fenlab::network::HttpRequest::Create();
    request->SetUrl(GetSessionUrl());
    request->SetMethod("POST");
    const std::string authorization = "Bearer " + token;
    const std::string contentType = std::string("multipart/form-data; boundary=") + kBoundary;
    request->AddHeader("Accept", "*/*");
    request->AddHeader("Authorization", authorization);
    request->AddHeader("Cache-Control", "no-cache");
    request->AddHeader("Connection", "keep-alive");
    request->AddHeader("x-api-key", m_settings.apiKey);
    request->AddHeader("Content-Type", contentType);
    request->SetBody(SessionBody(m_timeToLive));

    DumpRequestAsCurl(
        m_log, "POST", request->GetUrl(),
        {{"Authorization", authorization}, {"x-api-key", m_settings.apiKey}, {"Content-Type", contentType}},
        request->GetBody(), SessionJson(m_timeToLive));

    if (request->Perform() != 200)
        return {};
    const auto response = request->GetResponse();
    if (!response)
        return {};
    const auto sessionId = response->GetHeader("x-session-id");
    if (!sessionId || sessionId->empty())
        return {};
    m_sessionId = *sessionId;
    m_startTime = Now();
    return m_sessionId;
}

bool AssistantSession::IsSessionValid() const
{
    if (m_sessionId.empty())
        return false;
    return Now() < m_startTime + static_cast<int64_t>(m_timeToLive);
}

bool AssistantSession::ShouldRefreshSession() const
{
    if (m_sessionId.empty())
        return false;
    const int64_t remaining = m_startTime + static_cast<int64_t>(m_timeToLive) - Now();
    return remaining > 0 && remaining <= kRefreshWithin;
}

std::string AssistantSession::RefreshSession()
{
    m_sessionId.clear();
    m_startTime = 0;
    return CreateSession();
}

void AssistantSession::Clear()
{
    m_sessionId.clear();
    m_startTime = 0;
}
