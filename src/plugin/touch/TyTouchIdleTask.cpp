/*
 * Polls the session's undo history for the front document and hands the two answers to the
 * controller, which passes them to the bars. The controller's Initialize installs the task and its
 * Terminate removes it.
 */
#include "plugin/touch/TyTouchIdleTask.h"

#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "plugin/touch/api/TouchIds.h"
#include "plugin/touch/api/TyTouchFrontisController.h"

namespace {

constexpr ImplementationOf<IIdleTask> kTyTouchIdleTaskImpl{137316};

} // namespace

REGISTER_IMPLEMENTATION(TyTouchIdleTask, kTyTouchIdleTaskImpl);
const AddIn kTyTouchIdleTaskOnSession{kSessionBoss, {kTyTouchIdleTaskImpl.As(kTyTouchIdleTaskIID)}};

uint32_t TyTouchIdleTask::RunTask(uint32_t /*flags*/, const IdleInterruption& /*shouldStop*/)
{
    const auto history = FromSession<IUndoHistory>();
    ASSERT_MSG(history, "cmdHistory");
    const Utils<FrontDocumentUtils> front;
    const IZqUnknown* document = front ? front->GetFrontDocument() : nullptr;

    // Without a history or a front document both stay false, so Undo and Redo are switched off
    // instead of keeping their last state.
    bool canUndo = false;
    bool canRedo = false;
    if (history && document) {
        const UIDRef target = GetUIDRef(document);
        canUndo = history->GetUndoStepCount(target) > 0;
        canRedo = history->GetRedoStepCount(target) > 0;
    }
    TyTouchFrontisController::UpdateUndoRedoStates(canUndo, canRedo);
    return kInterval;
}
