#pragma once

#include "libs/rhm/core/EnhancedHTTPSessionSettings.h"
#include "libs/rhm/core/HTTPSession.h"

#include <functional>
#include <memory>
#include <string>

/// How clients get a session: through a process-wide factory that by default builds an enhanced session over a
/// platform session.

namespace CorvaneRHM {

/// Base URL, a second text and a third text (the platform session's user agent).
using HTTPSessionFactory = std::function<std::shared_ptr<HTTPSession>(
    const std::string& baseUrl, const std::string& second, const std::string& third)>;

/// Initially createDefaultHTTPSession.
HTTPSessionFactory& httpSessionFactory();
/// The sessions under enhanced ones; initially the WinHTTP session.
HTTPSessionFactory& platformHTTPSessionFactory();

/// Throws std::bad_function_call when the factory is empty.
std::shared_ptr<HTTPSession> createHTTPSession(const std::string& baseUrl, const std::string& second,
                                               const std::string& third);
std::shared_ptr<HTTPSession> createDefaultHTTPSession(const std::string& baseUrl, const std::string& second,
                                                      const std::string& third);
/// Made even when the platform factory gives no session.
std::shared_ptr<HTTPSession> createEnhancedHTTPSession(const std::string& baseUrl, const std::string& second,
                                                       const std::string& third,
                                                       const EnhancedHTTPSessionSettings& settings);
/// Throws std::bad_function_call when the factory is empty; may give no session.
std::shared_ptr<HTTPSession> createPlatformHTTPSession(const std::string& baseUrl, const std::string& second,
                                                       const std::string& third);

} // namespace CorvaneRHM
