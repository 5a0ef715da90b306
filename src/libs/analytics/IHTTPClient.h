#pragma once

#include <string>

/// Carries the ingest requests: one POST of a JSON body each.

namespace analytics {

class IHTTPClient {
public:
    virtual ~IHTTPClient() = default;
    /// True when the request was started; what became of it is only logged.
    virtual bool post(const std::string& url, const std::string& apiKey, const std::string& requestId,
                      const std::string& body) = 0;
};

} // namespace analytics
