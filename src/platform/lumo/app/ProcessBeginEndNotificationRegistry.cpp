/*
 * Puts what the application says about itself into the shared configuration, then hands it to the
 * listeners in the order they were added.
 */
#include "platform/lumo/app/ProcessBeginEndNotificationRegistry.h"

namespace nalu::app {

ProcessBeginEndNotificationRegistry& ProcessBeginEndNotificationRegistry::Instance()
{
    static ProcessBeginEndNotificationRegistry registry;
    return registry;
}

void ProcessBeginEndNotificationRegistry::NotifyProcessBegin(const Entries& entries)
{
    auto& configuration = lumocore::config::GetConfiguration();
    // Stored first, so that a begin listener already finds the entries there.
    for (const auto& [key, value] : entries)
        configuration.SetEntry(key, value);
    for (const auto& listener : beginListeners_)
        listener(entries);
}

void ProcessBeginEndNotificationRegistry::NotifyProcessEnd(const Entries& entries)
{
    for (const auto& listener : endListeners_)
        listener(entries);
}

} // namespace nalu::app
