#include "hostlib/selection/CToolChangeSuite.h"

#include "hostlib/selection/ITool.h"

void CToolChangeSuite::HandlePointerTools(ITool* tool, const IZqUnknown* view)
{
    if (!tool || !tool->HasFlag(ITool::kPointerFlag))
        return;
    HandlePointerTool(tool, view);
    HandleToolTarget(view);
}
