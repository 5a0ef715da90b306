#pragma once

#include "platform/lumo/ui/UI_Node.h"

/// The bar's gripper: the handle by which the user drags the bar. It draws a pattern of dots in the interface's
/// colours; its event handler (ContextBarHUDRibbonGripperEH) takes the bar along with the mouse.
namespace ContextBarHUDPanelGripperView {

/// Gives the gripper's node, as its view resource makes it, its drawing.
void Install(lumoui::ui::UI_Node& gripper);

/// Whether the node is the gripper or stands inside it, as the bar's window asks for its cursor.
[[nodiscard]] bool IsGripper(const lumoui::ui::UI_Node* node);

} // namespace ContextBarHUDPanelGripperView
