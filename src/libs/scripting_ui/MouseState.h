#pragma once

#include "platform/jq/LiveObject.h"
#include "platform/jq/Refcountable.h"
#include "platform/jq/String.h"

#include <cstdint>

namespace Velt {

/// Which mouse buttons are down: bits 1, 2, 4, 8, 16 for buttons 1 to 5.
class MouseButtonsState {
public:
    explicit MouseButtonsState(std::uint32_t bits = 0)
        : bits_(bits)
    {
    }
    virtual ~MouseButtonsState() = default;
    MouseButtonsState(const MouseButtonsState&) = default;
    MouseButtonsState& operator=(const MouseButtonsState&) = default;

    [[nodiscard]] virtual std::uint32_t getButtons() const { return bits_; }
    virtual void setButtons(std::uint32_t bits) { bits_ = bits; }
    [[nodiscard]] virtual bool isEmpty() const { return bits_ == 0; }
    [[nodiscard]] virtual bool hasAny(std::uint32_t mask) const { return (bits_ & mask) != 0; }
    [[nodiscard]] virtual bool equals(std::uint32_t mask) const { return bits_ == mask; }
    [[nodiscard]] virtual bool isButton1Only() const { return (bits_ & 0x1F) == 1; }
    [[nodiscard]] virtual bool isButton2Only() const { return (bits_ & 0x1F) == 2; }
    [[nodiscard]] virtual bool isButton3Only() const { return (bits_ & 0x1F) == 4; }
    [[nodiscard]] virtual bool isButton4Only() const { return (bits_ & 0x1F) == 8; }
    [[nodiscard]] virtual bool isButton5Only() const { return (bits_ & 0x1F) == 16; }
    /// "MouseButtons:" and the numbers of the buttons down, then ": ".
    virtual JqCore::String& toString(JqCore::String& out) const;

    friend bool operator==(const MouseButtonsState& a, const MouseButtonsState& b) { return a.bits_ == b.bits_; }

private:
    std::uint32_t bits_;
};

/// Mouse event kinds.
enum MouseEventType : std::int32_t {
    kMouseNone = 0,
    kMouseDown = 1,
    kMouseUp = 2,
    kMouseClick = 3,
    kMouseMove = 4,
    kMouseOver = 5,
    kMouseOut = 6,
};

/// One mouse event: its kind and button, where the pointer is on the screen and in the element, the click count,
/// and the element under the pointer and the one it came from or goes to (each held by a reference).
class MouseState {
public:
    MouseState() = default;
    MouseState(std::int32_t eventType, std::int32_t button, std::int32_t screenX, std::int32_t screenY,
               std::int32_t clientX, std::int32_t clientY, std::int32_t detail, std::int32_t extra);
    MouseState(const MouseState& other) { assign(other); }
    MouseState& operator=(const MouseState& other)
    {
        assign(other);
        return *this;
    }
    virtual void assign(const MouseState& other);
    virtual ~MouseState() = default;

    [[nodiscard]] virtual bool hasEvent() const { return eventType_ != kMouseNone; }
    [[nodiscard]] virtual std::int32_t getButton() const { return button_; }
    virtual void setButton(std::int32_t button) { button_ = button; }
    /// "btn:B screenXY:X/Y clientXY:X/Y target:ADDRESS relTarget:ADDRESS".
    virtual JqCore::String& toString(JqCore::String& out) const;

    void setTarget(JqCore::LiveObject* object) { target_ = JqCore::RefPtr<JqCore::LiveObject>(object); }
    void setRelatedTarget(JqCore::LiveObject* object) { relatedTarget_ = JqCore::RefPtr<JqCore::LiveObject>(object); }
    /// "mousedown", "mouseup", "click", "mousemove", "mouseover", "mouseout", or empty for none.
    JqCore::String& mouseEventTypeName(JqCore::String& out) const;

    [[nodiscard]] std::int32_t getEventType() const { return eventType_; }
    [[nodiscard]] std::int32_t getScreenX() const { return screenX_; }
    [[nodiscard]] std::int32_t getScreenY() const { return screenY_; }
    [[nodiscard]] std::int32_t getClientX() const { return clientX_; }
    [[nodiscard]] std::int32_t getClientY() const { return clientY_; }
    void setScreen(std::int32_t x, std::int32_t y)
    {
        screenX_ = x;
        screenY_ = y;
    }
    void setClient(std::int32_t x, std::int32_t y)
    {
        clientX_ = x;
        clientY_ = y;
    }
    [[nodiscard]] std::int32_t getDetail() const { return detail_; }
    [[nodiscard]] std::int32_t getExtra() const { return extra_; }
    [[nodiscard]] JqCore::LiveObject* getTarget() const { return target_.get(); }
    [[nodiscard]] JqCore::LiveObject* getRelatedTarget() const { return relatedTarget_.get(); }

private:
    std::int32_t eventType_ = kMouseNone;
    std::int32_t button_ = -1;
    std::int32_t screenX_ = 0;
    std::int32_t screenY_ = 0;
    std::int32_t clientX_ = 0;
    std::int32_t clientY_ = 0;
    std::int32_t detail_ = 0;
    std::int32_t extra_ = 0; // carried along; nothing reads it
    JqCore::RefPtr<JqCore::LiveObject> target_;
    JqCore::RefPtr<JqCore::LiveObject> relatedTarget_;
};

} // namespace Velt
