#pragma once

#include "libs/rhm/core/Error.h"

#include <cstddef>
#include <functional>
#include <memory>

/// The callbacks through which a transfer reports back.

namespace CorvaneRHM {

class HTTPResponse;
class HTTPSession;

/// Called once when a transfer ends: a response and no error, or an error and possibly a response.
using completionHandler =
    std::function<void(const std::shared_ptr<HTTPResponse>& response, const std::shared_ptr<Error>& error)>;
/// Called during a transfer with the number of bytes moved so far.
using progressHandler = std::function<void(unsigned long long bytes)>;
/// Takes the response body chunk by chunk; a handler that cannot take a chunk stores an error into the slot.
using dataHandler = std::function<void(const char* bytes, std::size_t count, ErrorSlot error)>;
/// Called when the server rejects the session's credentials.
using authenticationHandler = std::function<void(const std::shared_ptr<HTTPSession>& session)>;

} // namespace CorvaneRHM
