/*
 * Passes the task to the session's idle task manager; without one, installing and removing do
 * nothing and the task counts as not installed.
 */
#include "hostlib/idle/CIdleTask.h"

#include "hostlib/session/ISession.h"

void CIdleTask::InstallTask(uint32_t firstDelay)
{
    if (const auto manager = FromSession<IIdleTaskManager>())
        manager->AddTask(this, firstDelay);
}

void CIdleTask::UninstallTask()
{
    if (const auto manager = FromSession<IIdleTaskManager>())
        manager->RemoveTask(this);
}

bool CIdleTask::IsInstalled() const
{
    const auto manager = FromSession<IIdleTaskManager>();
    return manager && manager->HasTask(this);
}
