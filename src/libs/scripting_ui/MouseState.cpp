#include "libs/scripting_ui/MouseState.h"

namespace Velt {

using JqCore::String;

String& MouseButtonsState::toString(String& out) const
{
    out = String(u"MouseButtons:");
    static const char16_t digits[] = u"12345";
    for (int i = 0; i < 5; ++i)
        if (bits_ & (1u << i))
            out += digits[i];
    out += String(u": ");
    return out;
}

MouseState::MouseState(std::int32_t eventType, std::int32_t button, std::int32_t screenX, std::int32_t screenY,
                       std::int32_t clientX, std::int32_t clientY, std::int32_t detail, std::int32_t extra)
    : eventType_(eventType)
    , button_(button)
    , screenX_(screenX)
    , screenY_(screenY)
    , clientX_(clientX)
    , clientY_(clientY)
    , detail_(detail)
    , extra_(extra)
{
}

void MouseState::assign(const MouseState& other)
{
    if (this == &other)
        return;
    eventType_ = other.eventType_;
    button_ = other.button_;
    screenX_ = other.screenX_;
    screenY_ = other.screenY_;
    clientX_ = other.clientX_;
    clientY_ = other.clientY_;
    detail_ = other.detail_;
    extra_ = other.extra_;
    setTarget(other.target_.get());
    setRelatedTarget(other.relatedTarget_.get());
}

String& MouseState::toString(String& out) const
{
    out = String::print("btn:%d screenXY:%d/%d clientXY:%d/%d target:%lX relTarget:%lX", button_, screenX_, screenY_,
                        clientX_, clientY_, reinterpret_cast<std::uintptr_t>(target_.get()),
                        reinterpret_cast<std::uintptr_t>(relatedTarget_.get()));
    return out;
}

String& MouseState::mouseEventTypeName(String& out) const
{
    static const char16_t* const names[] = {u"mousedown", u"mouseup",   u"click",
                                            u"mousemove", u"mouseover", u"mouseout"};
    out = eventType_ >= kMouseDown && eventType_ <= kMouseOut ? String(names[eventType_ - 1]) : String();
    return out;
}

} // namespace Velt
