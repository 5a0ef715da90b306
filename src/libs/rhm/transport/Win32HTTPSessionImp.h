#pragma once

#include "libs/rhm/core/UrlReference.h"
#include "libs/rhm/transport/Win32HTTPSession.h"
#include "platform/windows/winhttp/WinHttp.h"

#include <mutex>
#include <unordered_map>

/// Owns the WinHTTP session handle and its status callback, the transfers in flight, the defaults stamped on every
/// request, and the queue on which completions run.

namespace CorvaneRHM {

class TaskQueue;
class Win32HTTPResponse;

class Win32HTTPSessionImp : public Win32HTTPSession, public std::enable_shared_from_this<Win32HTTPSessionImp> {
public:
    explicit Win32HTTPSessionImp(const std::string& baseUrl);
    ~Win32HTTPSessionImp() override;

    bool initSession(const std::string& userAgent);

    std::shared_ptr<HTTPRequest> request(const std::string& method, const std::string& url) override;
    void setDefaultHeader(const std::string& name, const std::string& value) override;
    void setAuthorizationToken(const std::string& token) override;
    void setAuthenticationHandler(const authenticationHandler& handler) override;
    [[nodiscard]] std::uint8_t sessionKind() const override { return 5; }

    // For the session's requests and responses.
    [[nodiscard]] HINTERNET sessionHandle() const { return m_sessionHandle; }
    [[nodiscard]] const std::shared_ptr<TaskQueue>& callbackQueue() const { return m_callbackQueue; }
    void registerTransfer(HINTERNET request, std::shared_ptr<Win32HTTPResponse> response);
    void unregisterTransfer(HINTERNET request);
    [[nodiscard]] authenticationHandler authenticationHandlerCopy() const { return m_authenticationHandler; }

private:
    static void statusCallback(HINTERNET handle, DWORD_PTR context, DWORD status, LPVOID information, DWORD length);

    std::mutex m_tableLock;
    UrlReference m_baseUrl;
    std::string m_authorization;
    std::unordered_map<std::string, std::string> m_defaultHeaders;
    std::unordered_map<HINTERNET, std::shared_ptr<Win32HTTPResponse>> requestTable;
    authenticationHandler m_authenticationHandler;
    HINTERNET m_sessionHandle = nullptr;
    std::shared_ptr<TaskQueue> m_callbackQueue;
};

/// This system stands for a current Windows: HTTP/2, decompression and automatic proxies are asked for.
[[nodiscard]] bool isWindows10OrLater();

} // namespace CorvaneRHM
