/*
 * Creates sessions through two replaceable process-wide factories, one for what clients get and
 * one for the platform session beneath. By default a call passes from createHTTPSession() to
 * createDefaultHTTPSession() and createEnhancedHTTPSession(), which asks the platform factory for
 * a session and wraps it.
 */
#include "libs/rhm/session/HTTPSessionFactory.h"

#include "libs/rhm/session/EnhancedHTTPSessionImpl.h"
#include "libs/rhm/transport/Win32HTTPSession.h"

namespace CorvaneRHM {

// Returns a reference, so assigning to the result changes later createHTTPSession() calls.
// First-use initialisation is thread-safe, but assignment is not guarded: replace the factory
// before other threads create sessions.
HTTPSessionFactory& httpSessionFactory()
{
    static HTTPSessionFactory factory = createDefaultHTTPSession;
    return factory;
}

HTTPSessionFactory& platformHTTPSessionFactory()
{
    static HTTPSessionFactory factory = createWin32HTTPSession;
    return factory;
}

std::shared_ptr<HTTPSession> createHTTPSession(const std::string& baseUrl, const std::string& second,
                                               const std::string& third)
{
    return httpSessionFactory()(baseUrl, second, third);
}

std::shared_ptr<HTTPSession> createDefaultHTTPSession(const std::string& baseUrl, const std::string& second,
                                                      const std::string& third)
{
    return createEnhancedHTTPSession(baseUrl, second, third, EnhancedHTTPSessionSettings());
}

std::shared_ptr<HTTPSession> createEnhancedHTTPSession(const std::string& baseUrl, const std::string& second,
                                                       const std::string& third,
                                                       const EnhancedHTTPSessionSettings& settings)
{
    auto underlying = createPlatformHTTPSession(baseUrl, second, third);
    // Both layers receive the same base URL.
    return std::make_shared<EnhancedHTTPSessionImpl>(std::move(underlying), baseUrl, settings);
}

std::shared_ptr<HTTPSession> createPlatformHTTPSession(const std::string& baseUrl, const std::string& second,
                                                       const std::string& third)
{
    return platformHTTPSessionFactory()(baseUrl, second, third);
}

} // namespace CorvaneRHM
