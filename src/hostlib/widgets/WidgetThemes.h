#pragma once

// A theme for a part of the interface that the host's widgets or the framework's nodes make up: the node takes it,
// with all below it that take none of their own (`lumoui::theme::ThemeID`). Nodes keep the framework's fonts; the
// callers' font records are the default ones, so they are not asked for.

class IControlView;
namespace lumoui::ui {
class UI_Node;
}

namespace lm_utils {

/// False, changing nothing, without a node.
bool SetThemeForUINode(lumoui::ui::UI_Node* node, int theme);
/// The theme for the node behind the widget; false when it has none.
bool SetThemeForView(IControlView* view, int theme);

} // namespace lm_utils
