#pragma once

#include "libs/rhm/core/HTTPHandlers.h"
#include "libs/rhm/core/Optional.h"

#include <cstdint>
#include <memory>
#include <string>

/// Makes requests and holds what all of them share: base URL, default headers, authorization.

namespace CorvaneRHM {

class HTTPRequest;

/// Options of a request form that this layer does not support; only their presence is looked at.
struct RequestOptions {
    friend bool operator==(const RequestOptions&, const RequestOptions&) = default;
};

class HTTPSession {
public:
    virtual ~HTTPSession() = default;

    /// With options present, fails with code 58 and gives no request.
    virtual std::shared_ptr<HTTPRequest> requestWithOptions(const std::string& method, const std::string& url,
                                                            bool flag, const Optional<RequestOptions>& options,
                                                            ErrorSlot error);
    /// With the flag set, fails with code 58 and gives no request.
    virtual std::shared_ptr<HTTPRequest> requestWithFlag(const std::string& method, const std::string& url, bool flag,
                                                         ErrorSlot error);
    /// A new request for the URL resolved against the base URL.
    virtual std::shared_ptr<HTTPRequest> request(const std::string& method, const std::string& url) = 0;
    virtual void setDefaultHeader(const std::string& name, const std::string& value) = 0;
    /// The authorization becomes "Bearer " and the token.
    virtual void setAuthorizationToken(const std::string& token) = 0;
    virtual void setAuthenticationHandler(const authenticationHandler& handler) = 0;
    /// A new random version-4 UUID in lower-case hexadecimal.
    virtual std::string generateUUID();
    /// Names the platform implementation underneath.
    [[nodiscard]] virtual std::uint8_t sessionKind() const = 0;
};

} // namespace CorvaneRHM
