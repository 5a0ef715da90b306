#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/Ids.h"
#include "platform/lumo/ui/UI_Node.h"

#include <map>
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
/// Controls: dialog (a column), row, column, label, link, textfield, numberfield, checkbox, radio, button, iconbutton,
/// dropdown, slider, list, tree, progressbar, image, separator. Attributes: id, text, placeholder, spacing, padding,
/// min, max, decimals, value, checked, default, escape (in a dialog without a Cancel button, the first shown button
/// so marked is what Escape and the close box press), rows (of a list or a tree), group (the radio buttons of one
/// choice share its name), tip (a tool tip's key), class, title, items (a drop-down's keys, separated by "|"), icon (an
/// icon button's picture, by its file name), picture (a push button's icon resource, by its number, shown before its
/// title), toggle (an icon button that stays on), wrap (the width a label wraps at),
/// lines (the most lines a wrapping label shows, the last then ending in an ellipsis), shrink (a row or column short of
/// room may make the control shorter, a label's text then ending in an ellipsis); a row or column also takes align
/// (start, center, end or stretch: where its children sit across it) and fill (across, along or both: how it fills its
/// own place), hidden (a control that its observer shows when it is wanted); rows that share a lineup name have their
/// first controls as wide as the widest, a column of labels beside their fields.
///
/// As widgets, each id names a widget id (a number, "ok", "cancel", "reset", or any other name), and `class` names the
/// boss of a control by its number or its name: a dialog's own boss, or a field's with its validation. A dialog's
/// `title` is a string key.
class ViewResource {
public:
    /// "FILE:LINE: reason" when the resource is broken.
    using Result = std::variant<lumoui::IntrusivePtr<lumoui::ui::UI_Node>, std::string>;

    /// A view with what it says of the bosses that stand for its controls.
    struct Widgets {
        lumoui::IntrusivePtr<lumoui::ui::UI_Node> top;
        /// The controls that name a class.
        std::map<const lumoui::ui::UI_Node*, ClassID> classes;
        /// The push buttons that name an icon resource.
        std::map<const lumoui::ui::UI_Node*, ResourceID> pictures;
        /// The top line's `title`, translated.
        std::u16string title;
    };
    using WidgetsResult = std::variant<Widgets, std::string>;

    /// `name` stands for the file in messages.
    [[nodiscard]] static Result Parse(std::string_view text, const std::string& name);
    [[nodiscard]] static Result Load(const TyFile& file);

    [[nodiscard]] static WidgetsResult ParseWidgets(std::string_view text, const std::string& name);
    [[nodiscard]] static WidgetsResult LoadWidgets(const TyFile& file);
};
