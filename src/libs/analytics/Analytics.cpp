/*
 * Holds the process-wide state of analytics, the sending switch and the log sink, and creates the
 * instances; the switch starts off, and the code here only turns it on.
 */
#include "libs/analytics/Analytics.h"

#include "libs/analytics/BasicAnalyticsInstance.h"

#include <atomic>
#include <mutex>

namespace analytics {
namespace {

std::atomic<bool> sendingEnabled{false};

struct LogSink {
    std::mutex mutex;
    std::shared_ptr<IAnalyticsLogger> logger;
};

LogSink& logSink()
{
    static LogSink sink;
    return sink;
}

} // namespace

std::unique_ptr<IAnalyticsInstance> createAnalyticsInstance()
{
    return std::make_unique<BasicAnalyticsInstance>();
}

void enableSending()
{
    sendingEnabled = true;
}

bool isSendingEnabled()
{
    return sendingEnabled;
}

void logMessage(int level, const std::string& message)
{
    // The logger is called outside the mutex, so that one which logs in turn cannot deadlock.
    std::shared_ptr<IAnalyticsLogger> logger;
    {
        const std::lock_guard lock(logSink().mutex);
        // The copied pointer keeps the logger alive for the call even if removeLogSink runs
        // meanwhile.
        logger = logSink().logger;
    }
    if (logger)
        logger->log(level, message);
}

bool installLogSink(std::shared_ptr<IAnalyticsLogger> sink)
{
    // A null sink is refused and the installed one stays; removeLogSink takes it out.
    if (!sink)
        return false;
    const std::lock_guard lock(logSink().mutex);
    logSink().logger = std::move(sink);
    return true;
}

void removeLogSink()
{
    const std::lock_guard lock(logSink().mutex);
    logSink().logger.reset();
}

} // namespace analytics
