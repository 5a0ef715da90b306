#pragma once

#include "hostlib/selection/SelectionMessage.h"

// The lists of changed attributes are kept in ascending order of suite id, with at most one entry for each; both
// operations rely on that order.

/// Merges `source` into `target`; where both have a suite, the source's entry wins. True when the source had any.
bool MergeBroadcastData(SuiteBroadcastDataList& target, const SuiteBroadcastDataList& source);
/// Removes from `list` every suite that `reference` names. True when it removed any.
bool RemoveBroadcastData(const SuiteBroadcastDataList& reference, SuiteBroadcastDataList& list);
