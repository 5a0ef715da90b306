#pragma once

#include "libs/property_model/values/AnyRegular.h"
#include "libs/torv_layout/TorvLexer.h"

#include <optional>
#include <string>
#include <vector>

namespace lumotorvplim {

/// What a node of a layout description is.
enum class PlimNodeKind {
    kRow,
    kColumn,
    kGroup,
    kPanel,
    kButton,
    kIconButton,
    kToggle,
    kCheckBox,
    kPopup,
    kEdit,
    kText,
    kSeparator,
    kSpacer,
    kPlaceholder,
    kTouchPopup,
    kTouchMenu,
};

/// Where a node sits across its row or column when there is more room than it needs.
enum class PlimAlign { kDefault, kStart, kCenter, kEnd, kFill };

/// One node of a layout description, as written.
struct PlimDeclaration {
    PlimNodeKind kind = PlimNodeKind::kPanel;
    int line = 0;
    int column = 0;
    std::string id;
    std::string title;
    std::string tooltip;
    std::string icon;
    corvane::name_t action;
    corvane::name_t bind;
    /// Expressions over the sheet's cells; empty for always.
    corvane::array_t enabled;
    corvane::array_t visible;
    /// What a button or toggle writes into its cell; a toggle with one is on while the cell holds it.
    std::optional<corvane::any_regular_t> value;
    std::vector<std::string> items;
    std::vector<corvane::any_regular_t> values;
    /// In layout units; negative for the kind's own.
    float spacing = -1;
    float margin = -1;
    float width = 0;
    float height = 0;
    /// The node takes a share of the room left over along its row or column.
    bool stretch = false;
    PlimAlign horizontal = PlimAlign::kDefault;
    PlimAlign vertical = PlimAlign::kDefault;
    std::vector<PlimDeclaration> children;

    [[nodiscard]] bool IsContainer() const
    {
        return kind == PlimNodeKind::kRow || kind == PlimNodeKind::kColumn || kind == PlimNodeKind::kGroup
               || kind == PlimNodeKind::kPanel;
    }
};

/// Reads a layout description: `layout [name] { node }`, each node `kind attribute: value ... ( ; | { nodes } )`.
/// Faults throw a `corvane::stream_error_t` with "source:line:column: " before the message.
[[nodiscard]] PlimDeclaration ParsePlimDescription(std::istream& stream, const std::string& sourceName);

} // namespace lumotorvplim
