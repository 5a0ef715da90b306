#pragma once

#include "platform/lumo/ui/UI_Node.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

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

/// A view declared anew replaces the fields in which the user may be typing. Each field of `after` whose id is in
/// `typedSince`, keys that the script had not heard of when it declared the view, takes the text of its namesake in
/// `before`, so that no key is lost to a view that was declared before they came.
void KeepTypedText(const lumoui::ui::UI_Node& before, lumoui::ui::UI_Node& after,
                   const std::vector<std::string>& typedSince);

/// The id of the first control that the declaration marks with `focus`, to take the keyboard once it is shown; empty
/// when none does.
[[nodiscard]] std::string FocusedId(const nlohmann::json& declaration);

} // namespace PanelView
