/*
 * Checks how a session is created through the replaceable, process-wide platform factory: its
 * arguments, a null result, and no factory at all.
 */
#include "libs/rhm/session/HTTPSessionFactory.h"

#include "libs/rhm/core/EnhancedHTTPSession.h"

#include <gtest/gtest.h>

using namespace CorvaneRHM;

namespace {

/// Puts a platform factory in place for the test and the previous one back after it.
class PlatformFactory {
public:
    // Trades the global factory for the new one in one step, so the old one is already saved when
    // the destructor puts it back.
    explicit PlatformFactory(HTTPSessionFactory factory)
        : previous_(std::exchange(platformHTTPSessionFactory(), std::move(factory)))
    {
    }
    ~PlatformFactory() { platformHTTPSessionFactory() = std::move(previous_); }

private:
    HTTPSessionFactory previous_;
};

} // namespace

TEST(HTTPSessionFactory, MakesAnEnhancedSessionEvenWithoutAPlatformSession)
{
    std::string seen;
    const PlatformFactory factory([&seen](const std::string& base, const std::string&, const std::string& agent) {
        seen = base + " " + agent;
        return std::shared_ptr<HTTPSession>();
    });
    // The factory returns null, yet an enhanced session must still come back.
    const auto session = createHTTPSession("https://ingest.example.test/", "", "agent/1");
    EXPECT_NE(std::dynamic_pointer_cast<EnhancedHTTPSession>(session), nullptr);
    EXPECT_EQ(seen, "https://ingest.example.test/ agent/1");
}

TEST(HTTPSessionFactory, AnEmptyFactoryIsAnError)
{
    // A null factory is an empty std::function, and calling one throws bad_function_call.
    const PlatformFactory factory(nullptr);
    EXPECT_THROW((void)createPlatformHTTPSession("", "", ""), std::bad_function_call);
    EXPECT_THROW((void)createHTTPSession("", "", ""), std::bad_function_call);
}
