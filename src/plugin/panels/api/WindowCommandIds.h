#pragma once

#include "hostlib/commands/ICommand.h"
#include "hostlib/object_model/Ids.h"
#include "plugin/panels/api/IResizeWinCmdData.h"
#include "plugin/panels/api/IZoomWinCmdData.h"

/// The window-resize and window-zoom commands, made through `CmdUtils::CreateCommand` with these classes.
inline constexpr ClassID kResizeWinCmdBoss{283};
inline constexpr auto kZoomWinCmdBoss = IdFromName<ClassID>("ZoomWinCmdBoss");

/// Announced on the window's subject, protocol `IWindow`, once the window has its new size or zoom.
inline constexpr ClassID kWindowResizedChange{283};
inline constexpr ClassID kWindowZoomedChange{284};
