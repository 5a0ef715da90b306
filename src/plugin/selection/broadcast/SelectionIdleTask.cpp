/*
 * Runs the pending notifications of an abstract selection at idle time. InstallTask and
 * UninstallTask keep installed_ in step with the session's task manager, and RunTask clears it
 * unless NotifyPendingCSBs returns false.
 */
#include "plugin/selection/broadcast/SelectionIdleTask.h"

#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ISession.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/broadcast/api/BroadcastIDs.h"

REGISTER_IMPLEMENTATION(SelectionIdleTask, kSelectionIdleTaskImpl);

namespace {

// Every abstract selection has the task, whatever is selected.
const AddIn kOnAbstractSelections{kAlwaysEnabledSuitesClass, {kSelectionIdleTaskImpl.As(kSelectionIdleTaskIID)}};

/// Tells observers, while it lives, that the selection's news is being told.
class IdleBroadcastMark {
public:
    IdleBroadcastMark() { TessarySessionDataManager::GetInstance().Insert(kSelectionIdleBroadcastKey, true); }
    ~IdleBroadcastMark() { TessarySessionDataManager::GetInstance().Remove(kSelectionIdleBroadcastKey); }
    IdleBroadcastMark(const IdleBroadcastMark&) = delete;
    IdleBroadcastMark& operator=(const IdleBroadcastMark&) = delete;
};

} // namespace

SelectionIdleTask::~SelectionIdleTask()
{
    UninstallTask();
}

void SelectionIdleTask::InstallTask(uint32_t firstDelay)
{
    if (installed_)
        return;
    if (const auto manager = FromSession<IIdleTaskManager>()) {
        manager->AddTask(this, firstDelay);
        // Set only when there is a manager to add the task to, so a call made without one can be
        // repeated later.
        installed_ = true;
    }
}

void SelectionIdleTask::UninstallTask()
{
    if (!installed_)
        return;
    if (const auto manager = FromSession<IIdleTaskManager>())
        manager->RemoveTask(this);
    installed_ = false;
}

uint32_t SelectionIdleTask::RunTask(uint32_t, const IdleInterruption& shouldStop)
{
    // Declared first so that the key is set during the notification and removed on both return
    // paths.
    const IdleBroadcastMark mark;
    const InterfacePtr<ISelectionManager> manager(this);
    // When this returns false, installed_ stays true, so InstallTask does nothing meanwhile and
    // the destructor still removes the task.
    if (manager && !manager->NotifyPendingCSBs(&shouldStop))
        return 0;
    installed_ = false;
    return kEndOfTime;
}
