#include "libs/rhm/core/HTTPSession.h"

#include "libs/rhm/core/Errors.h"
#include "libs/rhm/core/HTTPRequest.h"
#include "libs/rhm/core/Uuid.h"

namespace CorvaneRHM {

std::shared_ptr<HTTPRequest> HTTPSession::requestWithOptions(const std::string& method, const std::string& url,
                                                             bool flag, const Optional<RequestOptions>& options,
                                                             ErrorSlot error)
{
    if (options.isValid()) {
        setRHMError(error, ErrorCodes::kUnsupportedRequestForm, nullptr);
        return nullptr;
    }
    return requestWithFlag(method, url, flag, error);
}

std::shared_ptr<HTTPRequest> HTTPSession::requestWithFlag(const std::string& method, const std::string& url, bool flag,
                                                          ErrorSlot error)
{
    if (flag) {
        setRHMError(error, ErrorCodes::kUnsupportedRequestForm, nullptr);
        return nullptr;
    }
    return request(method, url);
}

std::string HTTPSession::generateUUID()
{
    return makeRandomUUID();
}

} // namespace CorvaneRHM
