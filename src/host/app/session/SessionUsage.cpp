#include "host/app/session/SessionUsage.h"

#include "hostlib/document/IUsageTrackingUIUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"

void session_usage::LogLaunch()
{
    const Utils<IUsageTrackingUIUtils> utils;
    if (!utils)
        return;
    utils->LogUIScalingLaunchInfo();
    const auto usage = FromSession<IUsageEventLogger>();
    if (!usage || !usage->IsEnabled())
        return;
    utils->LogDisplayProperties(usage.get());
    utils->LogUIBrightnessPreferences(usage.get());
}

void session_usage::LogExit()
{
    const Utils<IUsageTrackingUIUtils> utils;
    if (!utils)
        return;
    utils->StopHangMonitor();
    utils->LogUIScalingExitInfo();
}
