#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

/// A development stand-in for the prediction service, on 127.0.0.1 over plain HTTP/1.1. It speaks the service's
/// protocol: a multipart session request gets an "x-session-id"; a multipart prediction request of a known session,
/// sent with "Prefer: respond-sync", gets a multipart answer made from a few canned replies. It never connects
/// anywhere itself.
class AssistantServer {
public:
    /// What a client sent.
    struct Request {
        std::string method;
        std::string target;
        std::vector<std::pair<std::string, std::string>> headers; // names in lower case
        std::string body;

        [[nodiscard]] std::optional<std::string> Header(const std::string& lowerName) const;
    };

    /// Requests larger than this are refused (64 MiB).
    static constexpr std::size_t kLargestBody = std::size_t(64) << 20;

    /// Listens on `port`, or on a free one with 0. Throws std::runtime_error when it cannot.
    explicit AssistantServer(int port = 0);
    /// Stops listening and closes every connection.
    ~AssistantServer();
    AssistantServer(const AssistantServer&) = delete;
    AssistantServer& operator=(const AssistantServer&) = delete;

    [[nodiscard]] int Port() const { return m_port; }
    [[nodiscard]] std::vector<Request> Requests() const;

    /// The answer to one request: status, headers and body.
    struct Response {
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
    };
    [[nodiscard]] Response Answer(const Request& request);

private:
    void AcceptLoop();
    void Serve(int fd);
    Response CreateSession(const Request& request);
    Response Predict(const Request& request, bool local);

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex;
    std::vector<Request> m_requests;
    std::set<std::string> m_sessions;
    int m_lastSession = 0;
    int m_lastConversation = 0;
    int m_lastQuery = 0;
    std::vector<int> m_open;
    std::vector<std::thread> m_threads;
    std::thread m_acceptor;
};
