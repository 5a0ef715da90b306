#pragma once

#include "libs/scripting_ui/EventObject.h"
#include "libs/scripting_ui/KeyState.h"
#include "libs/scripting_ui/MouseState.h"

#include "platform/jq/Variant.h"

#include <cstdint>

/// The events that scripts receive and create: "Event", "UIEvent", "KeyboardEvent" and "MouseEvent". Their members
/// come from shared components (EventProperties.h), each made by the first event that needs it and gone with the
/// last.
namespace Velt {

/// "Event": a DOM event whose eventPhase reads as a number.
class VeEventObject : public JqObjects::EventObject {
public:
    /// The default event of class "Event".
    VeEventObject();
    /// The default event of a class.
    explicit VeEventObject(JqCore::String className);
    VeEventObject(JqCore::String type, bool captures, bool bubbles, bool cancelable);
    VeEventObject(JqCore::String className, JqCore::String type, bool captures, bool bubbles, bool cancelable);

    int clone(JqCore::RefPtr<JqCore::LiveObject>& out, JqCore::Error* error) const override;
    /// The text that traces show of the event.
    [[nodiscard]] virtual JqCore::String describe() const;

    /// Makes this object the class object: it keeps only the static constants and becomes the class's factory in
    /// the interface scope, from which scripts construct events.
    virtual void initClass();

private:
    void attachComponents();
};

/// "UIEvent": an event with a view and a detail (1 by default).
class VeUIEventObject : public VeEventObject {
public:
    /// Type empty, capturing, neither bubbling nor cancelable, view undefined, detail 1.
    VeUIEventObject();
    VeUIEventObject(JqCore::String type, bool captures, bool bubbles, bool cancelable, JqCore::Variant view,
                    std::int32_t detail);
    VeUIEventObject(JqCore::String className, JqCore::String type, bool captures, bool bubbles, bool cancelable,
                    JqCore::Variant view, std::int32_t detail);

    int clone(JqCore::RefPtr<JqCore::LiveObject>& out, JqCore::Error* error) const override;
    /// initUIEvent: (type, canBubble, cancelable, view, detail).
    int initialize(const JqCore::Array& args, JqCore::Error* error) override;
    [[nodiscard]] JqCore::String describe() const override;

    [[nodiscard]] const JqCore::Variant& getView() const { return view_; }
    [[nodiscard]] std::int32_t getDetail() const { return detail_; }

protected:
    /// The UIEvent initialisation, which throws RuntimeError.
    void initUIEvent(const JqCore::Array& args);

private:
    JqCore::Variant view_;
    std::int32_t detail_ = 1;
};

/// "KeyboardEvent": a UI event that carries a key state.
class W3CKeyboardEventObject : public VeUIEventObject {
public:
    /// Type "keyboard", otherwise as the UIEvent default; no key.
    W3CKeyboardEventObject();
    /// The type is the key state's ("keydown", "keyup"); detail 1.
    W3CKeyboardEventObject(const KeyState& keyState, JqCore::Variant view, bool captures, bool bubbles,
                           bool cancelable);

    int clone(JqCore::RefPtr<JqCore::LiveObject>& out, JqCore::Error* error) const override;
    /// initKeyboardEvent: (type, canBubble, cancelable, view, keyIdentifier, modifiersList, keyLocation).
    int initialize(const JqCore::Array& args, JqCore::Error* error) override;
    [[nodiscard]] JqCore::String describe() const override;
    void initClass() override;

    /// "Control", "Shift", "Alt", "Meta" or "Win", "CapsLock", "NumLock", in any case: whether it is down. Any other
    /// name leaves `result` as it was.
    virtual void getModifierState(const JqCore::String& name, JqCore::Variant& result) const;
    /// The key's name for the keys that have a DOM identifier, else "U+" and the character in hexadecimal; a key
    /// without either leaves `result` as it was.
    virtual void getKeyIdentifier(JqCore::Variant& result) const;

    [[nodiscard]] const KeyState& getKeyState() const { return keyState_; }

private:
    void attachKeyboardComponents();

    KeyState keyState_;
};

/// "MouseEvent": a UI event that carries a mouse state with the modifier keys and lock modes.
class W3CMouseEventObject : public VeUIEventObject {
public:
    W3CMouseEventObject();
    /// The type is the mouse state's ("mousedown", "click" and so on).
    W3CMouseEventObject(const MouseState& mouseState, const KeyModifierState& modifiers, const KeyModeState& modes,
                        bool captures, bool bubbles, bool cancelable, JqCore::Variant view, std::int32_t detail);

    /// initMouseEvent: (type, canBubble, cancelable, view, detail, screenX, screenY, clientX, clientY, ctrlKey,
    /// altKey, shiftKey, metaKey, button, relatedTarget).
    int initialize(const JqCore::Array& args, JqCore::Error* error) override;
    [[nodiscard]] JqCore::String describe() const override;

    virtual void getModifierState(const JqCore::String& name, JqCore::Variant& result) const;

    [[nodiscard]] const MouseState& getMouseState() const { return mouseState_; }
    [[nodiscard]] const KeyModifierState& getModifiers() const { return modifiers_; }
    [[nodiscard]] const KeyModeState& getModes() const { return modes_; }

private:
    MouseState mouseState_;
    KeyModifierState modifiers_;
    KeyModeState modes_;
};

/// The test of getModifierState that keyboard and mouse events share.
void ModifierStateOf(const JqCore::String& name, std::uint32_t modifiers, std::uint32_t modes, JqCore::Variant& result);

} // namespace Velt
