/*
 * Counts nesting depth and numbers each outermost run from 1, leaving 0 to mean none.
 */
#include "hostlib/actions/ActionUpdateRun.h"

namespace {

int gDepth = 0;
std::uint64_t gRun = 0;

} // namespace

ActionUpdateRun::ActionUpdateRun()
{
    if (gDepth++ == 0)
        ++gRun;
}

ActionUpdateRun::~ActionUpdateRun()
{
    --gDepth;
}

std::uint64_t ActionUpdateRun::Current()
{
    return gDepth > 0 ? gRun : 0;
}
