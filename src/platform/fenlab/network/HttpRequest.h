#pragma once

#include "platform/fenlab/network/HttpResponse.h"

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fenlab::network {

/// One HTTP or HTTPS request, performed synchronously over the application's HTTP client. Headers are sent in the
/// order added. Servers are checked as a browser would: the certificate chain against the trusted authorities (the
/// file that SSL_CERT_FILE names, when set) and the certificate against the host name. Redirects are not followed.
class HttpRequest {
public:
    /// Result codes of Perform other than an HTTP status.
    static constexpr int kNotPerformed = -1;    // no URL, a URL that is not http or https, or no client
    static constexpr int kTransportFailed = -2; // no answer: name, connection, TLS or transfer failure
    static constexpr int kCancelled = -3;

    [[nodiscard]] static std::shared_ptr<HttpRequest> Create();

    void SetUrl(std::string url) { m_url = std::move(url); }
    [[nodiscard]] const std::string& GetUrl() const { return m_url; }
    void SetMethod(std::string method) { m_method = std::move(method); }
    [[nodiscard]] const std::string& GetMethod() const { return m_method; }
    void AddHeader(std::string name, std::string value);
    [[nodiscard]] const std::vector<HttpResponse::Header>& GetHeaders() const { return m_headers; }
    void SetBody(std::string body) { m_body = std::move(body); }
    [[nodiscard]] const std::string& GetBody() const { return m_body; }
    /// Gives up a transfer that takes longer; 0, the default, waits as long as the server keeps the connection.
    void SetTimeoutMs(long milliseconds) { m_timeoutMs = milliseconds; }

    /// Sends the request and waits for the answer. Returns the HTTP status of the answer (200 for success), or one of
    /// the negative codes above when there is none.
    int Perform();
    /// The answer of the latest Perform; empty when it had none.
    [[nodiscard]] std::shared_ptr<HttpResponse> GetResponse() const { return m_response; }
    /// Why the latest Perform had no answer, for diagnostics; empty after an answer.
    [[nodiscard]] const std::string& GetErrorText() const { return m_error; }

    /// Makes a Perform running on another thread stop soon with kCancelled.
    void Cancel() { m_cancelled = true; }

private:
    HttpRequest() = default;

    std::string m_url;
    std::string m_method = "GET";
    std::vector<HttpResponse::Header> m_headers;
    std::string m_body;
    long m_timeoutMs = 0;
    std::shared_ptr<HttpResponse> m_response;
    std::string m_error;
    std::atomic<bool> m_cancelled = false;
};

} // namespace fenlab::network
