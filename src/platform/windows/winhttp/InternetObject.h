#pragma once

#include "platform/windows/winhttp/Strand.h"
#include "platform/windows/winhttp/WinHttp.h"

#include <memory>
#include <mutex>
#include <string>

namespace winhttp {

class CurlEngine;

/// The settings that a session passes to its connections, and a connection to its requests, when it makes them.
struct TransferSettings {
    int resolveTimeoutMs = 0; // 0: no limit
    int connectTimeoutMs = 60000;
    int sendTimeoutMs = 30000;
    int receiveTimeoutMs = 30000;
    int receiveResponseTimeoutMs = 90000;
    bool http2 = false;
    bool decompress = false;
    bool keepAlive = true;
    bool followRedirects = true;
    DWORD redirectPolicy = WINHTTP_OPTION_REDIRECT_POLICY_DISALLOW_HTTPS_TO_HTTP;
    DWORD maxRedirects = 10;

    /// Applies a timeout, flag or policy option; answers false for an option it does not know.
    bool apply(DWORD option, DWORD value);
};

/// What every WinHTTP handle is: the status callback it reports to, its context value and settings.
class InternetObject : public std::enable_shared_from_this<InternetObject> {
public:
    enum class Kind { Session, Connection, Request };

    InternetObject(Kind kind, std::shared_ptr<WorkerPool> pool);
    virtual ~InternetObject() = default;

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] HINTERNET handle() const { return m_handle; }
    void setHandle(HINTERNET handle) { m_handle = handle; }

    WINHTTP_STATUS_CALLBACK setCallback(WINHTTP_STATUS_CALLBACK callback, DWORD mask);
    void inheritCallback(const InternetObject& parent);
    void setContext(DWORD_PTR context);
    virtual bool setOption(DWORD option, LPVOID buffer, DWORD length);
    [[nodiscard]] TransferSettings settings() const;
    void setSettings(const TransferSettings& settings);

    /// Called once the handle has left the table: reports HANDLE_CLOSING as its last notification.
    virtual void close();

protected:
    /// Queues a notification; `information` is copied, unless `external` is set (the caller's own buffer).
    void notify(DWORD status, const void* information, DWORD length, bool external = false);
    void notifyNumber(DWORD status, DWORD value) { notify(status, &value, sizeof value); }
    [[nodiscard]] bool isClosed() const { return m_closed; }
    void markClosed() { m_closed = true; }

    mutable std::recursive_mutex m_mutex;
    std::shared_ptr<WorkerPool> m_pool;
    std::shared_ptr<Strand> m_strand;

private:
    void deliver(DWORD status, LPVOID information, DWORD length);

    const Kind m_kind;
    HINTERNET m_handle = nullptr;
    WINHTTP_STATUS_CALLBACK m_callback = nullptr;
    DWORD m_mask = 0;
    DWORD_PTR m_context = 0;
    TransferSettings m_settings;
    bool m_closed = false;
    bool m_closingDelivered = false;
};

/// The handle of WinHttpOpen: the user agent, the proxy choice, the worker pool and the transfer engine.
class InternetSession : public InternetObject {
public:
    InternetSession(std::string agent, DWORD accessType, std::string proxy, std::string proxyBypass);
    ~InternetSession() override;

    [[nodiscard]] const std::string& agent() const { return m_agent; }
    [[nodiscard]] DWORD accessType() const { return m_accessType; }
    [[nodiscard]] const std::string& proxy() const { return m_proxy; }
    [[nodiscard]] const std::string& proxyBypass() const { return m_proxyBypass; }
    [[nodiscard]] CurlEngine& engine() { return *m_engine; }
    [[nodiscard]] const std::shared_ptr<WorkerPool>& pool() const { return m_pool; }

private:
    std::string m_agent;
    DWORD m_accessType;
    std::string m_proxy;
    std::string m_proxyBypass;
    std::unique_ptr<CurlEngine> m_engine;
};

/// The handle of WinHttpConnect: a server and port of a session.
class InternetConnection : public InternetObject {
public:
    InternetConnection(std::shared_ptr<InternetSession> session, std::string host, INTERNET_PORT port);

    [[nodiscard]] InternetSession& session() const { return *m_session; }
    [[nodiscard]] const std::string& host() const { return m_host; }
    [[nodiscard]] INTERNET_PORT port() const { return m_port; }

private:
    std::shared_ptr<InternetSession> m_session;
    std::string m_host;
    INTERNET_PORT m_port;
};

} // namespace winhttp
