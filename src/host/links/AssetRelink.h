#pragma once

#include "hostlib/database/UIDList.h"

/// Relinking page items to assets that the user picks in the asset panel, one item after the other.
namespace AssetRelink {

/// The linked items among these.
[[nodiscard]] UIDList LinkedItems(const UIDList& items);
/// Asks the asset panel for a replacement of the first item's asset, and brings the panel forward; the rest follow
/// as the panel answers.
void Start(const UIDList& targets);

} // namespace AssetRelink
