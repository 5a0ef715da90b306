#include "libs/scripting_ui/Bounds.h"

#include "libs/scripting_ui/GeometryValueProperties.h"
#include "libs/scripting_ui/RuntimeError.h"

namespace Velt {

namespace {

namespace ErrorCode = JqCore::ErrorCode;
using JqCore::FourCC;
using JqCore::Variant;

constexpr std::uint32_t kLeft = FourCC("left");
constexpr std::uint32_t kRight = FourCC("rite");
constexpr std::uint32_t kTop = FourCC("top ");
constexpr std::uint32_t kBottom = FourCC("botm");
constexpr std::uint32_t kX = FourCC("x   ");
constexpr std::uint32_t kY = FourCC("y   ");
constexpr std::uint32_t kWidth = FourCC("wdth");
constexpr std::uint32_t kHeight = FourCC("hite");

/// The components that every Bounds shares, made with the first and let go with the last.
struct Shared {
    int instances = 0;
    JqCore::RefPtr<BoundsProperties> bounds;
    JqCore::RefPtr<RectangleProperties> rectangle;
} shared;

Variant Unless(std::int32_t value, std::int32_t unset)
{
    return value == unset ? Variant() : Variant(value);
}

} // namespace

void Bounds::share()
{
    if (shared.instances++ == 0) {
        shared.bounds = JqCore::RefPtr<BoundsProperties>::make();
        shared.rectangle = JqCore::RefPtr<RectangleProperties>::make();
    }
    addComponent(shared.bounds.get());
    addComponent(shared.rectangle.get());
}

Bounds::Bounds()
    : Bounds(kUnsetLeading, kUnsetLeading, kUnsetTrailing, kUnsetTrailing)
{
}

Bounds::Bounds(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
    : GeometryValue(u"Bounds", 4, kTag)
{
    share();
    set({left, top, right, bottom});
}

Bounds::Bounds(double left, double top, double right, double bottom)
    : Bounds(roundToPixel(left), roundToPixel(top), roundToPixel(right), roundToPixel(bottom))
{
}

Bounds::Bounds(const Bounds& other)
    : Bounds(other.left(), other.top(), other.right(), other.bottom())
{
}

Bounds::Bounds(const Variant& value)
    : Bounds()
{
    std::array<std::int32_t, 4> values{};
    convert(value, values);
    set(values);
}

Bounds::~Bounds()
{
    if (--shared.instances == 0) {
        shared.bounds.reset();
        shared.rectangle.reset();
    }
}

void Bounds::set(std::array<std::int32_t, 4> values)
{
    for (std::size_t i = 0; i < 4; ++i)
        setElement(i, values[i]);
}

void Bounds::readNamed(JqCore::LiveObject& object, std::array<std::int32_t, 4>& out) const
{
    std::int32_t x = 0;
    if (ReadNamedInteger(object, u"x", x)) {
        std::int32_t y = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
        if (!ReadNamedInteger(object, u"y", y) || !ReadNamedInteger(object, u"width", width)
            || !ReadNamedInteger(object, u"height", height))
            throw RuntimeError(ErrorCode::kBadArgument);
        out = {x, y, x + width, y + height};
        return;
    }
    for (std::size_t i = 0; const char16_t* name : {u"left", u"top", u"right", u"bottom"})
        if (!ReadNamedInteger(object, name, out[i++]))
            throw RuntimeError(ErrorCode::kBadArgument);
}

int Bounds::get(std::uint32_t id, Variant& out, JqCore::Error*)
{
    out.erase();
    switch (id) {
    case kLeft:
    case kX:
        out = Unless(left(), kUnsetLeading);
        return 0;
    case kTop:
    case kY:
        out = Unless(top(), kUnsetLeading);
        return 0;
    case kRight:
        out = Unless(right(), kUnsetTrailing);
        return 0;
    case kBottom:
        out = Unless(bottom(), kUnsetTrailing);
        return 0;
    case kWidth:
        if (right() != kUnsetTrailing)
            out = Variant(left() == kUnsetLeading ? right() : right() - left());
        return 0;
    case kHeight:
        if (bottom() != kUnsetTrailing)
            out = Variant(top() == kUnsetLeading ? bottom() : bottom() - top());
        return 0;
    case JqCore::kLengthID:
        out = Variant(4);
        return 0;
    default:
        return ErrorCode::kNotHandled;
    }
}

int Bounds::put(std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    const std::int32_t n = value.getInteger();
    switch (id) {
    case kRight:
        setElement(2, n);
        break;
    case kBottom:
        setElement(3, n);
        break;
    case kWidth:
        setElement(2, left() == kUnsetLeading ? n : left() + n);
        break;
    case kHeight:
        setElement(3, top() == kUnsetLeading ? n : top() + n);
        break;
    case kLeft:
    case kX: {
        const bool wasUnset = left() == kUnsetLeading;
        setElement(0, n);
        if (wasUnset && right() != kUnsetTrailing)
            setElement(2, right() + n);
        break;
    }
    case kTop:
    case kY: {
        const bool wasUnset = top() == kUnsetLeading;
        setElement(1, n);
        if (wasUnset && bottom() != kUnsetTrailing)
            setElement(3, bottom() + n);
        break;
    }
    case JqCore::kLengthID:
        return setError(ErrorCode::kReadOnly, id, error);
    default:
        return ErrorCode::kNotHandled;
    }
    return stored(error);
}

bool Bounds::isFullyDefined() const
{
    return left() != kUnsetLeading && top() != kUnsetLeading && right() != kUnsetTrailing && bottom() != kUnsetTrailing;
}

JqCore::Rect Bounds::toRect() const
{
    return {double(left()), double(top()), double(right()), double(bottom())};
}

} // namespace Velt
