#include "plugin/shell/application/TouchWorkspace.h"

bool IsTouchWorkspaceActive()
{
    return false;
}
