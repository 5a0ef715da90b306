#pragma once

#include "plugin/generative/api/AssistantServiceSettings.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class ConversationLog;

/// The assistant's credentials: the signed-in user's bearer token from the host's service connections and GUID from
/// its account service, and a
/// session with the prediction service, created by a small multipart request and kept for its time-to-live.
class AssistantSession {
public:
    static constexpr int32_t kInitialTimeToLive = 1800;
    /// A session with this many seconds or fewer left (but some) is renewed before a prompt.
    static constexpr int64_t kRefreshWithin = 300;
    static constexpr char kBoundary[] = "----WebKitFormBoundary7MA4YWxkTrZu0gW";

    /// `isLocalSetup` says whether requests go to the local development server.
    AssistantSession(AssistantServiceSettings settings, ConversationLog& log, std::function<bool()> isLocalSetup);

    /// Empty, with a line on the standard error stream, when there is none.
    [[nodiscard]] static std::string GetBearerToken();
    [[nodiscard]] static std::string GetUserGuid();

    /// The new session's identifier, or the empty text with the session unchanged.
    std::string CreateSession();
    [[nodiscard]] bool IsSessionValid() const;
    [[nodiscard]] bool ShouldRefreshSession() const;
    /// Drops the session and creates another; the empty text when none could be.
    std::string RefreshSession();
    /// Forgets the session, as a new conversation does.
    void Clear();
    /// Takes other deployment settings; the session, if any, is kept.
    void SetSettings(AssistantServiceSettings settings) { m_settings = std::move(settings); }
    [[nodiscard]] const AssistantServiceSettings& GetSettings() const { return m_settings; }

    [[nodiscard]] const std::string& GetSessionId() const { return m_sessionId; }
    [[nodiscard]] int64_t GetSessionStartTime() const { return m_startTime; }
    [[nodiscard]] int32_t GetTimeToLive() const { return m_timeToLive; }
    /// The URL that session requests go to now.
    [[nodiscard]] std::string GetSessionUrl() const;

    /// Seconds since 1970-01-01 UTC, by the program's clock.
    [[nodiscard]] static int64_t Now();

private:
    AssistantServiceSettings m_settings;
    ConversationLog& m_log;
    std::function<bool()> m_isLocalSetup;
    std::string m_sessionId;
    int64_t m_startTime = 0;
    int32_t m_timeToLive = kInitialTimeToLive;
};
