#include "hostlib/generative/SDMUsageLoggingManager.h"

#include <algorithm>

SDMUsageLoggingManager& SDMUsageLoggingManager::GetInstance()
{
    static SDMUsageLoggingManager manager;
    return manager;
}

void SDMUsageLoggingManager::LogUsageEvent(const TySDMEvent& event, bool /*immediately*/)
{
    Log(Channel::kManager, event);
}

void SDMUsageLoggingManager::Log(Channel channel, TySDMEvent event)
{
    const std::lock_guard lock(mutex_);
    entries_.push_back({channel, std::move(event)});
}

std::vector<SDMUsageLoggingManager::Entry> SDMUsageLoggingManager::Entries() const
{
    const std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<TySDMEvent> SDMUsageLoggingManager::Events(Channel channel) const
{
    const std::lock_guard lock(mutex_);
    std::vector<TySDMEvent> events;
    for (const Entry& entry : entries_)
        if (entry.channel == channel)
            events.push_back(entry.event);
    return events;
}

void SDMUsageLoggingManager::Clear()
{
    const std::lock_guard lock(mutex_);
    entries_.clear();
}

void SDMUsageLoggingManager::Clear(Channel channel)
{
    const std::lock_guard lock(mutex_);
    std::erase_if(entries_, [channel](const Entry& entry) { return entry.channel == channel; });
}
