#pragma once

#include "platform/lumo/ui/UI_Node.h"

/// The bar's gripper: the handle by which the user drags the bar. It draws a pattern of dots in the interface's
/// colours; a press on it and a move take the bar along, kept inside the front layout view, and pin it where it is
/// left, so that it no longer follows the selection.
namespace ContextBarHUDPanelGripperView {

/// Gives the gripper's node, as its view resource makes it, its drawing and its handling of the mouse.
void Install(lumoui::ui::UI_Node& gripper);

/// Whether the node is the gripper or stands inside it, as the bar's window asks for its cursor.
[[nodiscard]] bool IsGripper(const lumoui::ui::UI_Node* node);

} // namespace ContextBarHUDPanelGripperView
