#include "libs/scripting_ui/Point.h"

#include "libs/scripting_ui/GeometryValueProperties.h"
#include "libs/scripting_ui/RuntimeError.h"

namespace Velt {

namespace {

namespace ErrorCode = JqCore::ErrorCode;
using JqCore::FourCC;
using JqCore::Variant;

constexpr std::uint32_t kX = FourCC("x   ");
constexpr std::uint32_t kY = FourCC("y   ");

struct Shared {
    int instances = 0;
    JqCore::RefPtr<PointProperties> point;
} shared;

} // namespace

Point::Point()
    : Point(0, 0)
{
}

Point::Point(std::int32_t x, std::int32_t y)
    : GeometryValue(u"Point", 2, kTag)
{
    if (shared.instances++ == 0)
        shared.point = JqCore::RefPtr<PointProperties>::make();
    addComponent(shared.point.get());
    setElement(0, x);
    setElement(1, y);
}

Point::Point(double x, double y)
    : Point(roundToPixel(x), roundToPixel(y))
{
}

Point::Point(const Point& other)
    : Point(other.x(), other.y())
{
}

Point::Point(const Variant& value)
    : Point()
{
    std::array<std::int32_t, 4> values{};
    convert(value, values);
    setElement(0, values[0]);
    setElement(1, values[1]);
}

Point::~Point()
{
    if (--shared.instances == 0)
        shared.point.reset();
}

void Point::readNamed(JqCore::LiveObject& object, std::array<std::int32_t, 4>& out) const
{
    if (!ReadNamedInteger(object, u"x", out[0]) || !ReadNamedInteger(object, u"y", out[1]))
        throw RuntimeError(ErrorCode::kBadArgument);
}

int Point::get(std::uint32_t id, Variant& out, JqCore::Error*)
{
    out.erase();
    if (id == kX)
        out = Variant(x());
    else if (id == kY)
        out = Variant(y());
    else if (id == JqCore::kLengthID)
        out = Variant(int(getLength()));
    else
        return ErrorCode::kNotHandled;
    return 0;
}

int Point::put(std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    if (id == kX)
        setElement(0, value.getInteger());
    else if (id == kY)
        setElement(1, value.getInteger());
    else if (id == JqCore::kLengthID)
        return setError(ErrorCode::kReadOnly, id, error);
    else
        return ErrorCode::kNotHandled;
    return stored(error);
}

} // namespace Velt
