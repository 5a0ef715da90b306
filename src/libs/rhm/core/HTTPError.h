#pragma once

#include "libs/rhm/core/Error.h"

/// An error that carries the request and the response of an exchange; its code is the response's status.

namespace CorvaneRHM {

class HTTPRequest;
class HTTPResponse;

class HTTPError : public Error {
public:
    HTTPError(std::shared_ptr<HTTPRequest> request, std::shared_ptr<HTTPResponse> response, std::string description,
              std::shared_ptr<Error> underlying);

    /// The response's status, or 0 without a response.
    std::int32_t getCode() const override;
    std::shared_ptr<Fields> getDescriptionFields() const override;

    [[nodiscard]] const std::shared_ptr<HTTPRequest>& getRequest() const { return request_; }
    [[nodiscard]] const std::shared_ptr<HTTPResponse>& getResponse() const { return response_; }

private:
    std::shared_ptr<HTTPRequest> request_;
    std::shared_ptr<HTTPResponse> response_;
};

} // namespace CorvaneRHM
