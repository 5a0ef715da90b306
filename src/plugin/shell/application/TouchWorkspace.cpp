/*
 * Asks the host's touch utility on every call and keeps no copy of the answer.
 */
#include "plugin/shell/application/TouchWorkspace.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/session/application/ITouchWSUtils.h"

bool IsTouchWorkspaceActive()
{
    const Utils<ITouchWSUtils> touch;
    return touch && touch->IsAppInTouchWSMode();
}
