#pragma once

#include "libs/rhm/core/HTTPSession.h"

#include <memory>
#include <string>

/// The platform session of the HTTP layer, over the asynchronous WinHTTP calls. The enhanced session drives it.

namespace CorvaneRHM {

class Win32HTTPSession : public HTTPSession { };

/// A session whose requests resolve against `baseUrl`; none when WinHTTP cannot be opened. `second` is not used.
std::shared_ptr<HTTPSession> createWin32HTTPSession(const std::string& baseUrl, const std::string& second,
                                                    const std::string& userAgent);

} // namespace CorvaneRHM
