#pragma once

#include "hostlib/base/TyFile.h"
#include "platform/lumo/ui/UI_Node.h"

#include <string>
#include <string_view>
#include <variant>

/// Builds a view from its resource: one control a line, each indented by two spaces below the row or column that holds
/// it, with a symbolic id and its texts as string keys, so that no view depends on pixel positions:
///
///     # The name of a preset.
///     column id=content spacing=2
///       label text="$$$/Presets/Name"
///       textfield id=name
///       row
///         numberfield id=width min=1 max=5000 decimals=2
///         checkbox id=portrait text="$$$/Presets/Portrait"
///
/// Controls: row, column, label, textfield, numberfield, checkbox, button, separator. Attributes: id, text,
/// placeholder, spacing, padding, min, max, decimals, value, checked, default.
class ViewResource {
public:
    /// "FILE:LINE: reason" when the resource is broken.
    using Result = std::variant<lumoui::IntrusivePtr<lumoui::ui::UI_Node>, std::string>;

    /// `name` stands for the file in messages.
    [[nodiscard]] static Result Parse(std::string_view text, const std::string& name);
    [[nodiscard]] static Result Load(const TyFile& file);
};
