#pragma once

#include "hostlib/object_model/Ids.h"

class IPanelMgr;

/// The host's sample kit: a panel whose view is a row of three control sets of 100 units each, hosted as a tab
/// panel. The row shows as many of the chosen sets as its palette has room for, follows the palette as it is
/// resized, and its panel menu offers the customize dialog where the product allows it.
namespace SampleKit {

inline constexpr ActionID kKitAction{30105};

/// Registers the kit unless the manager holds it already.
void Register(IPanelMgr& panels);
/// The kit's X and W show where the front view's selection stands and how wide it is, in points; with nothing
/// selected they show nothing and take nothing. A value entered there moves the selection, or makes the one selected
/// frame that wide keeping its left edge, as one step to undo.
void ShowSelection();

} // namespace SampleKit
