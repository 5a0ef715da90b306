#pragma once

#include "hostlib/object_model/Ids.h"

// The commands through which the host destroys or hides a panel; the first item of their list names it.
inline constexpr auto kDestroyPanelCmdBoss = IdFromName<ClassID>("DestroyPanelCmdBoss");
inline constexpr auto kHidePanelCmdBoss = IdFromName<ClassID>("HidePanelCmdBoss");
