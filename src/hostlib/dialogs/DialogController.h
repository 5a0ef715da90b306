#pragma once

#include "hostlib/base/ZqString.h"

#include <optional>

namespace lumoui::ui {
class UI_Node;
}

/// What the owner of a dialog does at each turn of its life: fills its fields when it opens and when the user resets
/// it, checks them when the user confirms, and applies them or drops them. The fields are found in the content by
/// their ids.
class DialogController {
public:
    /// A field whose value cannot be applied, and the message that says why; the focus goes back to it.
    struct Refusal {
        lumoui::ui::UI_Node* field = nullptr;
        ZqString message;
    };

    virtual ~DialogController() = default;

    virtual void InitializeDialog(lumoui::ui::UI_Node& content) = 0;
    [[nodiscard]] virtual std::optional<Refusal> ValidateDialog(lumoui::ui::UI_Node& content)
    {
        (void)content;
        return std::nullopt;
    }
    virtual void ApplyDialog(lumoui::ui::UI_Node& content) = 0;
    virtual void CancelDialog(lumoui::ui::UI_Node& content) { (void)content; }
    /// The values the dialog opened with come back.
    virtual void ResetDialog(lumoui::ui::UI_Node& content) { InitializeDialog(content); }
    /// Whether the dialog has a Reset button, which calls ResetDialog.
    [[nodiscard]] virtual bool OffersReset() const { return false; }
};
