#include "libs/rhm/logging/Logging.h"
#include "libs/rhm/logging/DefaultLogger.h"
#include "tests/libs/rhm/support/RecordingLogger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace CorvaneRHM;

namespace {

/// Puts a logger in place for the test and the previous one back after it.
class InstalledLogger {
public:
    explicit InstalledLogger(Logger& logger)
        : previous_(setLogger(&logger))
    {
    }
    ~InstalledLogger() { setLogger(previous_); }

private:
    Logger* previous_;
};

std::string utcNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%F %T", &parts));
}

} // namespace

TEST(Logging, WritesALineWithTimeCategoryPlaceTagAndBanner)
{
    std::ostringstream output;
    DefaultLogger logger(output);
    const InstalledLogger installed(logger);

    const std::string before = utcNow();
    logMessage("rhm.exception", RHM_LOG_LEVEL_ERROR, "queues\\TaskQueue.cpp", 130, "threadProc", "boom");
    const std::string after = utcNow();

    std::smatch match;
    const std::string line = output.str();
    ASSERT_TRUE(std::regex_match(
        line, match,
        std::regex(R"(ERROR (\d{4}-\d\d-\d\d \d\d:\d\d:\d\d) rhm\.exception TaskQueue\.cpp:130 \(threadProc\) -- )"
                   R"(rhm-cpp v9\.19\.0 boom\n)")))
        << line;
    EXPECT_TRUE(match[1] == before || match[1] == after) << match[1];
}

TEST(Logging, TheDefaultThresholdIsError)
{
    std::ostringstream output;
    DefaultLogger logger(output);
    const InstalledLogger installed(logger);

    int composed = 0;
    auto compose = [&composed] { return ++composed; };
    RHM_LOG("rhm.http", RHM_LOG_LEVEL_INFO, "test", "info " << compose());
    RHM_LOG("rhm.http", RHM_LOG_LEVEL_WARN, "test", "warn " << compose());
    EXPECT_EQ(composed, 0);
    EXPECT_EQ(output.str(), "");

    RHM_LOG("rhm.http", RHM_LOG_LEVEL_ERROR, "test", "error " << compose());
    RHM_LOG("rhm.http", RHM_LOG_LEVEL_ALWAYS, "test", "always " << compose());
    EXPECT_EQ(composed, 2);
    EXPECT_NE(output.str().find("ERROR "), std::string::npos);
    EXPECT_NE(output.str().find("ALWAYS "), std::string::npos);
    EXPECT_NE(output.str().find("LoggingTest.cpp:"), std::string::npos) << "the bare file name";
}

TEST(Logging, NamesLevels)
{
    const std::pair<LogLevel, const char*> names[] = {
        {RHM_LOG_LEVEL_TRACE, "TRACE"},
        {RHM_LOG_LEVEL_DEBUG, "DEBUG"},
        {RHM_LOG_LEVEL_INFO, "INFO"},
        {RHM_LOG_LEVEL_WARN, "WARN"},
        {RHM_LOG_LEVEL_ERROR, "ERROR"},
        {RHM_LOG_LEVEL_ALWAYS, "ALWAYS"},
        {7, "UNKNOWN"},
        {-1, "UNKNOWN"},
    };
    for (const auto& [level, name] : names)
        EXPECT_EQ(logLevelToString(level), name) << level;
}

TEST(Logging, TheNeverLevelHasNoName)
{
    RecordingLogger logger(RHM_LOG_LEVEL_NEVER);
    EXPECT_THROW((void)logLevelToString(RHM_LOG_LEVEL_NEVER), std::logic_error);
    ASSERT_EQ(logger.entries().size(), 1U);
    EXPECT_EQ(logger.entries()[0].message,
              "rhm-cpp v9.19.0 Assertion failed: false -- RHM_LOG_LEVEL_NEVER should never be used for output.");
}

TEST(Logging, TakesTheLastComponentOfASourcePath)
{
    const std::pair<const char*, const char*> paths[] = {
        {"src/libs/rhm/Queue.cpp", "Queue.cpp"},
        {"C:\\rhm\\src\\Queue.cpp", "Queue.cpp"},
        {"a/b\\c.cpp", "c.cpp"},
        {"Queue.cpp", "Queue.cpp"},
        {"src/rhm/", ""},
        {nullptr, ""},
    };
    for (const auto& [path, name] : paths)
        EXPECT_STREQ(fileNameOf(path), name) << (path ? path : "(none)");

    // Its own answer is a valid argument.
    const char* once = fileNameOf("x/y/z.cpp");
    EXPECT_STREQ(fileNameOf(once), "z.cpp");
}

TEST(Logging, AnAssertionLogsWithoutAskingAndThrows)
{
    RecordingLogger logger(RHM_LOG_LEVEL_NEVER); // wants nothing, yet assertions are written
    const int line = __LINE__ + 2;
    try {
        RHM_ASSERT(1 + 1 == 3, "arithmetic", "numbers have changed.");
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        const std::string text = error.what();
        EXPECT_EQ(text.rfind("Assertion failed: 1 + 1 == 3 -- numbers have changed.\nFile: ", 0), 0U) << text;
        EXPECT_TRUE(text.ends_with("\nLine: " + std::to_string(line) + "\n")) << text;
    }
    const auto entries = logger.entries();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].category, "rhm.assertion.fail");
    EXPECT_EQ(entries[0].level, RHM_LOG_LEVEL_ALWAYS);
    EXPECT_EQ(entries[0].tag, "arithmetic");
    EXPECT_EQ(entries[0].line, line);
}

TEST(Logging, NothingIsWrittenWithoutALogger)
{
    const Logger* previous = setLogger(nullptr);
    EXPECT_FALSE(isLoggingEnabled("rhm.http", RHM_LOG_LEVEL_ALWAYS));
    logMessage("rhm.http", RHM_LOG_LEVEL_ALWAYS, "f", 1, "t", "dropped");
    setLogger(const_cast<Logger*>(previous));
    EXPECT_EQ(currentLogger(), &DefaultLogger::instance());
}

// A thread that logs while recorders come and go (a transfer reporting its closing as a test ends) reaches a recorder
// that is still there or none, and the logger of before once the last has gone.
TEST(Logging, RecordersMayLeaveWhileAnotherThreadLogs)
{
    std::atomic<bool> stop{false};
    std::thread logging([&] {
        while (!stop.load()) {
            if (isLoggingEnabled("rhm.test", RHM_LOG_LEVEL_DEBUG))
                logMessage("rhm.test", RHM_LOG_LEVEL_DEBUG, "f", 1, "t", "late");
        }
    });
    for (int i = 0; i < 2000; ++i) {
        const RecordingLogger recorder;
        if (i % 2 == 0) {
            const RecordingLogger inner(RHM_LOG_LEVEL_ERROR);
        }
    }
    stop = true;
    logging.join();
    EXPECT_EQ(currentLogger(), &DefaultLogger::instance());
}
