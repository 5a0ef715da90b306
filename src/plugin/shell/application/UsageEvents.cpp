#include "plugin/shell/application/UsageEvents.h"

#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"

void LogUsageEvent(std::string_view category, std::string_view name, std::string_view value)
{
    const auto logger = FromSession<IUsageEventLogger>();
    if (logger && logger->IsEnabled())
        logger->LogEvent(category, name, value);
}
