/*
 * Counts the holds of each flag in one table shared by all holds, so that the first hold records
 * the flag's earlier state and the last one restores it.
 */
#include "hostlib/idle/IdleFlagHold.h"

#include "hostlib/session/ISession.h"

#include <map>

namespace {

struct Holds {
    int count = 0;
    /// What the flag was before the first hold came.
    bool wasSet = false;
};

Holds& HoldsOf(IIdleTaskManager::Flags flag)
{
    static std::map<IIdleTaskManager::Flags, Holds> holds;
    return holds[flag];
}

} // namespace

IdleFlagHold::IdleFlagHold(IIdleTaskManager::Flags flag)
    : flag_(flag)
{
    Holds& holds = HoldsOf(flag_);
    const auto idle = FromSession<IIdleTaskManager>();
    // Read before the flag is set below, otherwise `wasSet` would be true each time. With two
    // nested holds the count goes 1, 2, 1, 0, and just the step to 0 restores.
    if (holds.count++ == 0)
        holds.wasSet = idle && (idle->GetFlags() & flag_) != 0;
    if (idle)
        idle->SetFlag(flag_, true);
}

IdleFlagHold::~IdleFlagHold()
{
    Holds& holds = HoldsOf(flag_);
    if (--holds.count > 0)
        return;
    if (const auto idle = FromSession<IIdleTaskManager>())
        idle->SetFlag(flag_, holds.wasSet);
}
