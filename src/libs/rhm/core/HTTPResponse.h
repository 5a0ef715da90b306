#pragma once

#include "libs/rhm/core/HTTPRequest.h"

/// What the server answered.

namespace CorvaneRHM {

class HTTPResponse : public std::enable_shared_from_this<HTTPResponse> {
public:
    virtual ~HTTPResponse() = default;
    /// Names are matched without regard to case.
    [[nodiscard]] virtual Optional<std::string> getHeader(const std::string& name) const = 0;
    [[nodiscard]] virtual HeaderMap getHeaders() const = 0;
    [[nodiscard]] virtual std::int32_t getStatusCode() const = 0;
    [[nodiscard]] virtual std::uint64_t getContentLength() const = 0;
    /// The body, when it is kept in memory.
    [[nodiscard]] virtual std::string getData() const = 0;
};

} // namespace CorvaneRHM
