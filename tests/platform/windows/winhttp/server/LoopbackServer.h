#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class TestCertificate;
struct ssl_ctx_st;
struct ssl_st;

/// What the server was sent.
struct ServerRequest {
    std::string method;
    std::string target;                                       // path and query
    std::vector<std::pair<std::string, std::string>> headers; // names in lower case
    std::string body;
    int connection = 0; // which connection, counted from 1

    [[nodiscard]] std::optional<std::string> header(const std::string& lowerName) const;
};

/// How the server answers.
struct ServerResponse {
    int status = 200;
    std::string reason = "OK";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::uint64_t generatedBody = 0;     // when not 0, this many bytes of a pattern instead of `body`
    std::optional<std::size_t> cutAfter; // announce the whole length, send this many body bytes, then close
    int delayMs = 0;                     // wait before answering
    bool gzip = false;                   // compress the body, with Content-Encoding: gzip
};

/// The byte at `offset` of a generated body.
inline char generatedByte(std::uint64_t offset)
{
    return static_cast<char>('a' + offset % 26);
}

/// An HTTP/1.1 server on 127.0.0.1, with TLS when given a certificate. Each connection has a thread; connections are
/// kept alive, so that reuse can be seen. Paths without a handler answer 404.
class LoopbackServer {
public:
    using Handler = std::function<ServerResponse(const ServerRequest&)>;

    explicit LoopbackServer(const TestCertificate* certificate = nullptr);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// Answers requests for `path` (without the query).
    void on(const std::string& path, Handler handler);
    [[nodiscard]] int port() const { return m_port; }
    [[nodiscard]] std::string url(const std::string& path) const;
    [[nodiscard]] std::vector<ServerRequest> requests() const;
    [[nodiscard]] int connections() const { return m_connections; }
    /// The application protocols ("h2", "http/1.1") that the latest TLS client offered.
    [[nodiscard]] std::vector<std::string> offeredProtocols() const;

private:
    struct Connection;
    void acceptLoop();
    void serve(int fd, int number);
    bool answer(Connection& connection, const ServerRequest& request);
    bool waitOrStop(int ms);
    static int noteOfferedProtocols(ssl_st* ssl, const unsigned char** chosen, unsigned char* chosenLength,
                                    const unsigned char* offer, unsigned int length, void* self);

    ssl_ctx_st* m_tls = nullptr;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    std::map<std::string, Handler> m_handlers;
    std::vector<ServerRequest> m_requests;
    std::vector<std::string> m_offeredProtocols;
    std::vector<int> m_openSockets;
    std::vector<std::thread> m_threads;
    std::thread m_acceptor;
};
