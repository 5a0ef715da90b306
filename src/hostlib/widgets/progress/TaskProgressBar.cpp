/*
 * Holds a task set running from 0 to `taskCount` while the object lives, and forwards each step to
 * the progress manager. If registration is refused, the id stays at 0 or less and the later calls
 * do nothing.
 */
#include "hostlib/widgets/progress/TaskProgressBar.h"

#include "hostlib/session/ISession.h"
#include "hostlib/widgets/progress/IProgressBarManager.h"

TaskProgressBar::TaskProgressBar(const ZqString& title, std::int32_t taskCount, bool cancelAllowed,
                                 bool openImmediately, IProgressBarControlData* controlData, std::int32_t usesSecondBar)
{
    if (const auto manager = FromApplication<IProgressBarManager>())
        id_ = manager->RegisterTaskSet(IProgressBarManager::kPrimaryKind, title, 0, taskCount, openImmediately,
                                       cancelAllowed, controlData, usesSecondBar);
}

TaskProgressBar::~TaskProgressBar()
{
    if (id_ <= 0)
        return;
    if (const auto manager = FromApplication<IProgressBarManager>())
        manager->UnregisterTaskSet(id_);
}

void TaskProgressBar::DoTask(const ZqString& text, std::int32_t tasks)
{
    // Such an id must not reach the manager, which would take it for the innermost live set and
    // advance another operation's progress.
    if (id_ <= 0)
        return;
    if (const auto manager = FromApplication<IProgressBarManager>())
        manager->DoTask(text, tasks, id_);
}

bool TaskProgressBar::WasCancelled() const
{
    if (id_ <= 0)
        return false;
    const auto manager = FromApplication<IProgressBarManager>();
    return manager && manager->WasCancelled(false);
}
