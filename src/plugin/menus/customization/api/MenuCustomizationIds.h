#pragma once

#include "hostlib/object_model/Ids.h"

/// Opens the menu dialog.
inline constexpr ActionID kCustomizeMenusAction{91229};
/// Shows every menu item: the workspace's set keeps its name but hides and colours nothing.
inline constexpr ActionID kShowFullMenusAction{91230};
