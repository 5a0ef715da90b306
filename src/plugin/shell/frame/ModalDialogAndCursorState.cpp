#include "plugin/shell/frame/ModalDialogAndCursorState.h"

#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/session/ISession.h"

ModalDialogAndCursorState::ModalDialogAndCursorState(bool)
{
    const auto idle = FromSession<IIdleTaskManager>();
    if (!idle)
        return;
    wasModal_ = idle->GetFlags() & IIdleTaskManager::kModalDialogUp;
    idle->SetFlag(IIdleTaskManager::kModalDialogUp, true);
}

ModalDialogAndCursorState::~ModalDialogAndCursorState()
{
    if (const auto idle = FromSession<IIdleTaskManager>())
        idle->SetFlag(IIdleTaskManager::kModalDialogUp, wasModal_);
}
