#include "libs/rhm/core/HTTPError.h"

#include "libs/rhm/core/HTTPResponse.h"

namespace CorvaneRHM {
namespace {

// A body can be large; the description only needs enough of it to see what the server said.
constexpr std::size_t kMaximumBodyShown = 1000;

} // namespace

HTTPError::HTTPError(std::shared_ptr<HTTPRequest> request, std::shared_ptr<HTTPResponse> response,
                     std::string description, std::shared_ptr<Error> underlying)
    : Error(kHTTPErrorDomain, 0, std::move(description), std::move(underlying))
    , request_(std::move(request))
    , response_(std::move(response))
{
}

std::int32_t HTTPError::getCode() const
{
    return response_ ? response_->getStatusCode() : 0;
}

std::shared_ptr<Error::Fields> HTTPError::getDescriptionFields() const
{
    auto fields = std::make_shared<Fields>();
    if (response_) {
        const std::int32_t status = response_->getStatusCode();
        (*fields)["status"] = status < 1 ? "[none]" : std::to_string(status);
        if (const auto requestId = response_->getHeader("x-request-id"); requestId.isValid())
            (*fields)["request id"] = requestId.value();
        if (std::string body = response_->getData(); !body.empty())
            (*fields)["body"] = body.substr(0, kMaximumBodyShown);
    }
    if (!getDescription().empty())
        (*fields)["description"] = getDescription();
    return fields;
}

} // namespace CorvaneRHM
