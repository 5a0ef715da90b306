/*
 * Folds later changes into earlier ones, keeping only the oldest state of each implementation,
 * which one undo must bring back.
 */
#include "hostlib/database/ChangeSet.h"

void ChangeSet::Append(ChangeSet later)
{
    modifies = modifies || later.modifies;
    announcements.merge(later.announcements);
    for (Change& change : later.changes) {
        const auto* state = std::get_if<StateChange>(&change);
        if (!state || captured.emplace(state->uid, state->iid).second)
            changes.push_back(std::move(change));
    }
}
