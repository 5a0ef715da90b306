/*
 * Holds a width and a height as a two-element scripted array, readable by name as well as by
 * position. The constructors all end in the one that takes two integers, which also attaches a
 * property manager shared by every Dimension. Other values come in through convert, with readNamed
 * handling objects that have named members. lowerTo and raiseTo adjust the two components
 * separately and say whether something changed, so callers can tell when a limit took hold.
 */
#include "libs/scripting_ui/Dimension.h"

#include "libs/scripting_ui/GeometryValueProperties.h"
#include "libs/scripting_ui/RuntimeError.h"

namespace Velt {

namespace {

namespace ErrorCode = JqCore::ErrorCode;
using JqCore::FourCC;
using JqCore::Variant;

constexpr std::uint32_t kWidth = FourCC("wdth");
constexpr std::uint32_t kHeight = FourCC("hite");

// The manager exists while at least one Dimension does: the constructor makes it for the first and
// the destructor drops it with the last.
struct Shared {
    int instances = 0;
    JqCore::RefPtr<DimensionProperties> dimension;
} shared;

// Null for a value that holds no object or an object of another kind.
const Dimension* DimensionIn(const Variant& value)
{
    const auto* object = value.getLiveObject();
    return object ? static_cast<const Dimension*>(object->getAs(Dimension::kTag)) : nullptr;
}

} // namespace

Dimension::Dimension()
    : Dimension(0, 0)
{
}

Dimension::Dimension(std::int32_t width, std::int32_t height)
    : GeometryValue(u"Dimension", 2, kTag)
{
    if (shared.instances++ == 0)
        shared.dimension = JqCore::RefPtr<DimensionProperties>::make();
    addComponent(shared.dimension.get());
    setElement(0, width);
    setElement(1, height);
}

Dimension::Dimension(double width, double height)
    : Dimension(roundToPixel(width), roundToPixel(height))
{
}

Dimension::Dimension(const Dimension& other)
    : Dimension(other.width(), other.height())
{
}

Dimension::Dimension(const Variant& value)
    : Dimension()
{
    // The conversion works on four slots, as geometry values may have up to that many; a Dimension
    // uses the first two. If convert throws, the destructor still runs, because the delegated
    // constructor has finished, and the shared count stays right.
    std::array<std::int32_t, 4> values{};
    convert(value, values);
    setElement(0, values[0]);
    setElement(1, values[1]);
}

Dimension::~Dimension()
{
    if (--shared.instances == 0)
        shared.dimension.reset();
}

void Dimension::readNamed(JqCore::LiveObject& object, std::array<std::int32_t, 4>& out) const
{
    // Both names are required; an object with just one of them is refused.
    if (!ReadNamedInteger(object, u"width", out[0]) || !ReadNamedInteger(object, u"height", out[1]))
        throw RuntimeError(ErrorCode::kBadArgument);
}

int Dimension::get(std::uint32_t id, Variant& out, JqCore::Error*)
{
    out.erase();
    if (id == kWidth)
        out = Variant(width());
    else if (id == kHeight)
        out = Variant(height());
    else if (id == JqCore::kLengthID)
        out = Variant(int(getLength()));
    else
        return ErrorCode::kNotHandled;
    return 0;
}

int Dimension::put(std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    if (id == kWidth)
        setElement(0, value.getInteger());
    else if (id == kHeight)
        setElement(1, value.getInteger());
    else if (id == JqCore::kLengthID)
        return setError(ErrorCode::kReadOnly, id, error);
    else
        return ErrorCode::kNotHandled;
    return stored(error);
}

bool Dimension::lowerTo(const Dimension& other)
{
    bool changed = false;
    // 100x50 lowered to 80x60 becomes 80x50: the width is cut and the height, already smaller,
    // stays.
    for (std::size_t i = 0; i < 2; ++i) {
        if (element(i) > other.element(i)) {
            setElement(i, other.element(i));
            changed = true;
        }
    }
    return changed;
}

bool Dimension::raiseTo(const Dimension& other)
{
    bool changed = false;
    // 100x50 raised to 80x60 becomes 100x60. A component that is not given is -1 and so takes any
    // given one.
    for (std::size_t i = 0; i < 2; ++i) {
        if (element(i) < other.element(i)) {
            setElement(i, other.element(i));
            changed = true;
        }
    }
    return changed;
}

bool Dimension::lowerTo(const Variant& other)
{
    const Dimension* dimension = DimensionIn(other);
    return dimension && lowerTo(*dimension);
}

bool Dimension::raiseTo(const Variant& other)
{
    const Dimension* dimension = DimensionIn(other);
    return dimension && raiseTo(*dimension);
}

} // namespace Velt
