#include "hostlib/events/LmEvent.h"

namespace {

using lumoui::ui::KeyboardEvent;
using lumoui::ui::MouseButton;
using lumoui::ui::MouseEvent;

EventType ButtonEvent(MouseButton button, bool press)
{
    switch (button) {
    case MouseButton::kRight:
        return press ? EventType::kRButtonDn : EventType::kRButtonUp;
    case MouseButton::kMiddle:
        return press ? EventType::kMButtonDn : EventType::kMButtonUp;
    default:
        return press ? EventType::kLButtonDn : EventType::kLButtonUp;
    }
}

EventType TypeOf(const MouseEvent& mouse)
{
    switch (mouse.type) {
    case MouseEvent::Type::kPress:
        return ButtonEvent(mouse.button, true);
    case MouseEvent::Type::kRelease:
        return ButtonEvent(mouse.button, false);
    case MouseEvent::Type::kWheel:
        return EventType::kMouseWheel;
    case MouseEvent::Type::kEnter:
        return EventType::kMouseEnter;
    case MouseEvent::Type::kLeave:
        return EventType::kMouseExit;
    case MouseEvent::Type::kMove:
        break;
    }
    return EventType::kMouseMove;
}

EventType TypeOf(const KeyboardEvent& keyboard)
{
    switch (keyboard.type) {
    case KeyboardEvent::Type::kKeyUp:
        return EventType::kKeyUp;
    case KeyboardEvent::Type::kText:
        return EventType::kKeyChar;
    case KeyboardEvent::Type::kKeyDown:
        break;
    }
    return EventType::kKeyDown;
}

} // namespace

LmEvent::LmEvent(const MouseEvent& mouse, lumoui::ui::UI_Node* node)
    : type_(TypeOf(mouse))
    , mouse_(mouse)
    , node_(node)
{
}

LmEvent::LmEvent(const KeyboardEvent& keyboard, lumoui::ui::UI_Node* node)
    : type_(TypeOf(keyboard))
    , keyboard_(keyboard)
    , node_(node)
{
}

ZqPoint LmEvent::GlobalWhere() const
{
    if (!mouse_)
        return {};
    return {mouse_->position.x, mouse_->position.y};
}

unsigned LmEvent::Modifiers() const
{
    if (mouse_)
        return mouse_->modifiers;
    return keyboard_ ? keyboard_->modifiers : 0;
}
