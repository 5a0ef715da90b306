#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fenlab::network {

/// What a server answered to an HttpRequest: the status of the last response, its headers in the order received and
/// its body as bytes.
class HttpResponse {
public:
    using Header = std::pair<std::string, std::string>;

    HttpResponse(int status, std::vector<Header> headers, std::string body)
        : m_status(status)
        , m_headers(std::move(headers))
        , m_body(std::move(body))
    {
    }

    [[nodiscard]] int GetStatusCode() const { return m_status; }
    [[nodiscard]] const std::vector<Header>& GetHeaders() const { return m_headers; }
    /// The value of the first header of that name, compared without regard to case; none when it is missing.
    [[nodiscard]] std::optional<std::string> GetHeader(std::string_view name) const;
    [[nodiscard]] const std::string& GetBody() const { return m_body; }

private:
    int m_status;
    std::vector<Header> m_headers;
    std::string m_body;
};

} // namespace fenlab::network
