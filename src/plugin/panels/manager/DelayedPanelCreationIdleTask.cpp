#include "plugin/panels/manager/DelayedPanelCreationIdleTask.h"
#include "hostlib/idle/CIdleTask.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/object_model/Utils.h"
#include "plugin/panels/api/IPrivatePanelMgrUtils.h"

REGISTER_IMPLEMENTATION(DelayedPanelCreationIdleTask, kDelayedPanelCreationIdleTaskImpl);

std::uint32_t DelayedPanelCreationIdleTask::RunTask(std::uint32_t flags, const IdleInterruption& shouldStop)
{
    if (flags & (0x02 | 0x04 | 0x08))
        return kOnFlagChange;
    if (flags & 0x10)
        return kDelayedPanelCreationInterval;
    if (shouldStop && shouldStop())
        return kDelayedPanelCreationInterval;

    const Utils<IPrivatePanelMgrUtils> utils;
    if (!utils || utils->CreateDelayedPanels(shouldStop) == 0) {
        UninstallTask();
        return kEndOfTime;
    }
    return kDelayedPanelCreationInterval;
}
