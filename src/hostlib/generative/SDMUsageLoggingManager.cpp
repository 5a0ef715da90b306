/*
 * Appends usage events to one list in memory, with each read, append and clear made under the same
 * mutex.
 */
#include "hostlib/generative/SDMUsageLoggingManager.h"

SDMUsageLoggingManager& SDMUsageLoggingManager::GetInstance()
{
    static SDMUsageLoggingManager manager;
    return manager;
}

void SDMUsageLoggingManager::LogUsageEvent(const TySDMEvent& event, bool /*immediately*/)
{
    const std::lock_guard lock(mutex_);
    events_.push_back(event);
}

std::vector<TySDMEvent> SDMUsageLoggingManager::Events() const
{
    const std::lock_guard lock(mutex_);
    // The copy is made under the lock, so later logging does not change it.
    return events_;
}

void SDMUsageLoggingManager::Clear()
{
    const std::lock_guard lock(mutex_);
    events_.clear();
}
