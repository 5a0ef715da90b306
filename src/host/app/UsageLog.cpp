#include "host/app/UsageLog.h"

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"

#include <mutex>

namespace {

std::mutex gMutex;
std::vector<UsageLog::Event> gEvents;

/// Keeps the events in the process: nothing leaves the machine.
class HostUsageEventLogger final : public CZqUnknown<IUsageEventLogger> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsEnabled() const override { return true; }

    void LogEvent(std::string_view category, std::string_view name, std::string_view value) override
    {
        const std::lock_guard lock(gMutex);
        gEvents.push_back({std::string(category), std::string(name), std::string(value)});
    }
};

const AddIn kOnSession{kSessionBoss, {Implementation<HostUsageEventLogger>()}};

} // namespace

std::vector<UsageLog::Event> UsageLog::Events()
{
    const std::lock_guard lock(gMutex);
    return gEvents;
}

void UsageLog::Clear()
{
    const std::lock_guard lock(gMutex);
    gEvents.clear();
}
