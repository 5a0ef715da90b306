/*
 * Lets tests build an HTTP response without any transfer. Header names are put in lower case both
 * when stored and when looked up, so the case of a name does not matter to getHeader, and
 * getHeaders returns lower-case names.
 */
#pragma once

#include "libs/rhm/core/HTTPResponse.h"
#include "libs/rhm/core/TextCase.h"

#include <stdexcept>

/// A response with a status, headers and a body fixed in advance.
class CannedResponse : public CorvaneRHM::HTTPResponse {
public:
    explicit CannedResponse(std::int32_t status, CorvaneRHM::HeaderMap headers = {}, std::string body = {})
        : status_(status)
        , body_(std::move(body))
    {
        // Names that differ only in case share one entry, and the one that comes later in the
        // map's order stays.
        for (auto& [name, value] : headers)
            headers_[CorvaneRHM::toLowerCopy(name)] = value;
    }

    CorvaneRHM::Optional<std::string> getHeader(const std::string& name) const override
    {
        const auto found = headers_.find(CorvaneRHM::toLowerCopy(name));
        if (found == headers_.end())
            return {};
        return found->second;
    }
    CorvaneRHM::HeaderMap getHeaders() const override { return headers_; }
    std::int32_t getStatusCode() const override { return status_; }
    /// Like a response whose server sent a Content-Length that is no number.
    std::uint64_t getContentLength() const override
    {
        const auto length = getHeader("content-length");
        // The header wins over the real size of the body. std::stoull throws std::invalid_argument
        // for text without a number and std::out_of_range for one too large, and both reach the
        // caller.
        if (length.isValid())
            return std::stoull(length.value());
        return body_.size();
    }
    std::string getData() const override { return body_; }

private:
    std::int32_t status_;
    std::string body_;
    CorvaneRHM::HeaderMap headers_;
};

inline std::shared_ptr<CorvaneRHM::HTTPResponse> cannedResponse(std::int32_t status, CorvaneRHM::HeaderMap headers = {},
                                                                std::string body = {})
{
    return std::make_shared<CannedResponse>(status, std::move(headers), std::move(body));
}
