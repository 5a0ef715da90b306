/*
 * Runs a small HTTP or HTTPS server inside the test process, built on sockets, OpenSSL and zlib.
 * The constructor binds a loopback port and starts an accept thread, which gives each accepted
 * connection its own thread running `serve`. That thread parses requests out of a buffer, records
 * them, and lets `answer` find the handler and write the response. Handlers, recorded requests,
 * offered protocols and open sockets are shared between threads under `m_mutex`, while
 * `m_stopping` tells the loops to end. The destructor depends on a fixed order of waking, joining
 * and closing.
 */
#include "tests/platform/windows/winhttp/server/LoopbackServer.h"

#include "tests/platform/windows/winhttp/server/TestCertificate.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <stdexcept>

namespace {

std::string lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can have.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string gzipped(const std::string& data)
{
    z_stream stream{};
    // Adding 16 to the window bits of 15 makes zlib write a gzip header and trailer instead of its
    // own format. This must come before deflateBound, which sizes the output from these settings,
    // so that one deflate call with Z_FINISH can complete the stream.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, data.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

} // namespace

// The caller passes the name in lower case, since `serve` stores names that way and the comparison
// is exact. If a header is repeated, the first one wins.
std::optional<std::string> ServerRequest::header(const std::string& lowerName) const
{
    for (const auto& [name, value] : headers) {
        if (name == lowerName)
            return value;
    }
    return std::nullopt;
}

// One client connection, plain or TLS depending on `ssl`. Bytes read beyond the current request
// stay in `pending` for the next one. The descriptor is not owned here: `serve` closes it after
// the destructor has run, because SSL_shutdown still writes to the socket.
struct LoopbackServer::Connection {
    int fd = -1;
    SSL* ssl = nullptr;
    std::string pending;

    ~Connection()
    {
        if (ssl) {
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
    }

    long receive(char* buffer, int size) { return ssl ? SSL_read(ssl, buffer, size) : ::recv(fd, buffer, size, 0); }

    bool send(const char* data, size_t size)
    {
        while (size > 0) {
            // The cap of 1 MiB keeps the length within the int that SSL_write takes. Either call
            // may accept less than asked, hence the loop.
            const int chunk = static_cast<int>(std::min<size_t>(size, 1 << 20));
            // MSG_NOSIGNAL covers only the plain socket; TLS writes rely on the constructor
            // ignoring SIGPIPE.
            const long sent = ssl ? SSL_write(ssl, data, chunk) : ::send(fd, data, chunk, MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            data += sent;
            size -= static_cast<size_t>(sent);
        }
        return true;
    }
    bool send(const std::string& text) { return send(text.data(), text.size()); }

    // Reads until `pending` holds at least `size` bytes, or `marker` when one is given.
    bool fill(size_t size, const char* marker = nullptr)
    {
        char buffer[65536];
        // With a marker, `size` is not looked at. Bytes already buffered count, so no read happens
        // when `pending` suffices.
        while (marker ? pending.find(marker) == std::string::npos : pending.size() < size) {
            const long got = receive(buffer, sizeof buffer);
            if (got <= 0)
                return false;
            pending.append(buffer, static_cast<size_t>(got));
        }
        return true;
    }
};

// Keeps the protocols that a client offers in its TLS hello and chooses none of them: the server speaks HTTP/1.1.
int LoopbackServer::noteOfferedProtocols(ssl_st*, const unsigned char**, unsigned char*, const unsigned char* offer,
                                         unsigned int length, void* self)
{
    // The offer is a list of names, each preceded by one length byte. For 2 "h2" 8 "http/1.1", 12
    // bytes in all, `at` goes from 0 to 3 to 12. A length that runs past the end stops the parsing
    // and keeps the names found so far.
    std::vector<std::string> protocols;
    for (unsigned int at = 0; at < length;) {
        const unsigned int size = offer[at++];
        if (at + size > length)
            break;
        protocols.emplace_back(reinterpret_cast<const char*>(offer + at), size);
        at += size;
    }
    auto& server = *static_cast<LoopbackServer*>(self);
    // This runs on a connection's thread, inside SSL_accept, so `serve` must not hold `m_mutex`
    // during the handshake.
    std::lock_guard lock(server.m_mutex);
    server.m_offeredProtocols = std::move(protocols);
    return SSL_TLSEXT_ERR_NOACK;
}

LoopbackServer::LoopbackServer(const TestCertificate* certificate)
{
    std::signal(SIGPIPE, SIG_IGN); // a client that hangs up is no reason to end the test
    if (certificate) {
        m_tls = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(m_tls, certificate->certificate());
        SSL_CTX_use_PrivateKey(m_tls, certificate->key());
        SSL_CTX_set_alpn_select_cb(m_tls, &LoopbackServer::noteOfferedProtocols, this);
    }
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in `address` is 0, so the system picks a free one, and getsockname reads it back
    // for `m_port`.
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_listener, 128) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on loopback");
    m_port = ntohs(address.sin_port);
    // Started last, because the accept loop uses the listener at once.
    m_acceptor = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer()
{
    m_stopping = true;
    m_stopped.notify_all();
    // Once the acceptor has ended, `m_threads` and `m_openSockets` can gain no more entries.
    m_acceptor.join();
    {
        std::lock_guard lock(m_mutex);
        // Shutting down wakes threads blocked in a read or write but leaves the descriptors for
        // `serve` to close. The lock is released before the joins, since those threads need it to
        // finish.
        for (const int fd : m_openSockets)
            ::shutdown(fd, SHUT_RDWR);
    }
    for (auto& thread : m_threads)
        thread.join();
    ::close(m_listener);
    if (m_tls)
        SSL_CTX_free(m_tls);
}

void LoopbackServer::on(const std::string& path, Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_handlers[path] = std::move(handler);
}

std::string LoopbackServer::url(const std::string& path) const
{
    return std::string(m_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<ServerRequest> LoopbackServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<std::string> LoopbackServer::offeredProtocols() const
{
    std::lock_guard lock(m_mutex);
    return m_offeredProtocols;
}

void LoopbackServer::acceptLoop()
{
    while (!m_stopping) {
        pollfd waiting{m_listener, POLLIN, 0};
        // The 50 ms timeout bounds how long the loop takes to notice `m_stopping`.
        if (::poll(&waiting, 1, 50) <= 0)
            continue;
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        const int noDelay = 1; // answers go out at once, not after the client's delayed acknowledgement
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        // Counted before the TLS handshake, so a connection whose handshake fails has a number
        // too.
        const int number = ++m_connections;
        std::lock_guard lock(m_mutex);
        // Registered before its thread exists, so that `serve` finds the entry to erase.
        m_openSockets.push_back(fd);
        m_threads.emplace_back([this, fd, number] { serve(fd, number); });
    }
}

bool LoopbackServer::waitOrStop(int ms)
{
    std::unique_lock lock(m_mutex);
    // True means the whole delay passed, false that the server is stopping. The mutex is released
    // while waiting, so other connections carry on.
    return !m_stopped.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopping.load(); });
}

void LoopbackServer::serve(int fd, int number)
{
    {
        Connection connection;
        connection.fd = fd;
        if (m_tls) {
            connection.ssl = SSL_new(m_tls);
            SSL_set_fd(connection.ssl, fd);
            if (SSL_accept(connection.ssl) <= 0) {
                SSL_free(connection.ssl);
                // Cleared so that the destructor doesn't free it a second time.
                connection.ssl = nullptr;
                ::close(fd);
                return;
            }
        }
        while (!m_stopping && connection.fill(0, "\r\n\r\n")) {
            const size_t end = connection.pending.find("\r\n\r\n");
            const std::string head = connection.pending.substr(0, end);
            connection.pending.erase(0, end + 4);

            ServerRequest request;
            request.connection = number;
            size_t lineEnd = head.find("\r\n");
            const std::string requestLine = head.substr(0, lineEnd);
            const size_t firstSpace = requestLine.find(' ');
            request.method = requestLine.substr(0, firstSpace);
            // In "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6
            // characters from 4: "/a?b=1".
            request.target = requestLine.substr(firstSpace + 1, requestLine.rfind(' ') - firstSpace - 1);
            while (lineEnd != std::string::npos) {
                const size_t start = lineEnd + 2;
                lineEnd = head.find("\r\n", start);
                const std::string line =
                    head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
                const size_t colon = line.find(':');
                if (colon == std::string::npos)
                    continue;
                const size_t valueStart = line.find_first_not_of(' ', colon + 1);
                request.headers.emplace_back(lower(line.substr(0, colon)),
                                             valueStart == std::string::npos ? "" : line.substr(valueStart));
            }
            // Without the header the length is 0, and `fill` returns at once.
            const size_t length = std::stoull(request.header("content-length").value_or("0"));
            if (!connection.fill(length))
                break;
            request.body = connection.pending.substr(0, length);
            connection.pending.erase(0, length);
            {
                std::lock_guard lock(m_mutex);
                // Recorded before answering, so a client that has its response will find the
                // request in `requests()`.
                m_requests.push_back(request);
            }
            if (!answer(connection, request))
                break;
        }
    }
    std::lock_guard lock(m_mutex);
    // Erased before closing: once closed, the number can be given to a newly accepted socket,
    // whose entry would then be the one removed.
    std::erase(m_openSockets, fd);
    ::close(fd);
}

// Answers false when the connection is to be closed.
bool LoopbackServer::answer(Connection& connection, const ServerRequest& request)
{
    // Copied out under the lock and called without it, so a handler may itself use `on` or
    // `requests`, and handlers of several connections can run at the same time.
    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_handlers.find(request.target.substr(0, request.target.find('?')));
        if (found != m_handlers.end())
            handler = found->second;
    }
    ServerResponse response = handler ? handler(request) : ServerResponse{404, "Not Found", {}, "no such path"};
    if (response.delayMs > 0 && !waitOrStop(response.delayMs))
        return false;
    if (response.gzip) {
        response.body = gzipped(response.body);
        response.headers.emplace_back("Content-Encoding", "gzip");
    }
    const std::uint64_t length = response.generatedBody ? response.generatedBody : response.body.size();
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    // A HEAD answer with no body gets no length here, which leaves the handler free to give one in
    // its own headers.
    if (request.method != "HEAD" || response.generatedBody || !response.body.empty())
        head += "Content-Length: " + std::to_string(length) + "\r\n";
    head += "\r\n";
    if (!connection.send(head) || request.method == "HEAD")
        return request.method == "HEAD";

    // With a body of 10 bytes and `cutAfter` 4, the head announces 10 and 4 are sent. A `cutAfter`
    // of 0 sends none, and one above the length is clamped to it.
    const std::uint64_t sent = response.cutAfter ? std::min<std::uint64_t>(*response.cutAfter, length) : length;
    if (response.generatedBody) {
        // The pattern repeats every 26 bytes, so one chunk of a multiple of 26 serves every offset.
        std::string chunk(26 * 2520, '\0');
        for (size_t i = 0; i < chunk.size(); ++i)
            chunk[i] = generatedByte(i);
        // For 100000 bytes this sends 65520, then 34480. The second chunk again starts at 'a', as
        // 65520 is 26 times 2520.
        for (std::uint64_t offset = 0; offset < sent && !m_stopping;) {
            const size_t n = static_cast<size_t>(std::min<std::uint64_t>(chunk.size(), sent - offset));
            if (!connection.send(chunk.data(), n))
                return false;
            offset += n;
        }
    } else if (!connection.send(response.body.data(), static_cast<size_t>(sent))) {
        return false;
    }
    // Any `cutAfter` closes the connection, even one that let the whole body through.
    return !response.cutAfter && lower(request.header("connection").value_or("")) != "close";
}
