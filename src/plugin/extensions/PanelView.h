#pragma once

#include "platform/lumo/ui/UI_Node.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <variant>

/// An extension panel's view, which its script declares as data (docs/extensions.md has the format): labels, buttons,
/// text fields, lists and images, in rows and columns, drawn by our own controls so that it scales and follows the
/// theme like any panel. What the user does to a control with an id goes back to the script.
namespace PanelView {

/// The control's id, what happened ("click", "change", "commit", "select") and its value as JSON text.
using EventSink = std::function<void(const std::string& control, const std::string& event, const std::string& value)>;

/// Nodes for the declaration; images are SVG files inside `folder`. A declaration that is not understood, is too deep
/// or too large gives the reason in place of nodes.
[[nodiscard]] std::variant<lumoui::IntrusivePtr<lumoui::ui::UI_Node>, std::string>
Build(const nlohmann::json& declaration, const std::filesystem::path& folder, const EventSink& sink);

} // namespace PanelView
