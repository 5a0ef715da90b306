#pragma once

#include "hostlib/events/IEvent.h"
#include "platform/lumo/ui/Events.h"

#include <optional>

namespace lumoui::ui {
class UI_Node;
}

/// A host event made from the interface framework's input, or one of the application's own events (activation, the
/// idle pass), so that host handlers see the framework's windows as they see any other.
class LmEvent final : public IEvent {
public:
    explicit LmEvent(EventType type)
        : type_(type)
    {
    }
    /// `node` is the one that took the event from the framework; it must outlive the event.
    LmEvent(const lumoui::ui::MouseEvent& mouse, lumoui::ui::UI_Node* node);
    LmEvent(const lumoui::ui::KeyboardEvent& keyboard, lumoui::ui::UI_Node* node);

    [[nodiscard]] EventType GetType() const override { return type_; }
    [[nodiscard]] ZqPoint GlobalWhere() const override;
    [[nodiscard]] std::int32_t GetVirtualKey() const override { return keyboard_ ? keyboard_->key : 0; }
    [[nodiscard]] bool ShiftKeyDown() const override { return (Modifiers() & lumoui::ui::kShift) != 0; }
    [[nodiscard]] bool CmdKeyDown() const override { return (Modifiers() & lumoui::ui::kControl) != 0; }
    [[nodiscard]] bool OptionKeyDown() const override { return (Modifiers() & lumoui::ui::kAlt) != 0; }
    [[nodiscard]] std::u16string GetChars() const override { return keyboard_ ? keyboard_->text : std::u16string(); }

    /// The framework's own event, when the event came from the framework.
    [[nodiscard]] const lumoui::ui::MouseEvent* GetOstrelMouseEvent() const { return mouse_ ? &*mouse_ : nullptr; }
    [[nodiscard]] const lumoui::ui::KeyboardEvent* GetOstrelKeyboardEvent() const
    {
        return keyboard_ ? &*keyboard_ : nullptr;
    }
    [[nodiscard]] lumoui::ui::UI_Node* GetNode() const { return node_; }

private:
    [[nodiscard]] unsigned Modifiers() const;

    EventType type_;
    std::optional<lumoui::ui::MouseEvent> mouse_;
    std::optional<lumoui::ui::KeyboardEvent> keyboard_;
    lumoui::ui::UI_Node* node_ = nullptr;
};
