/*
 * Implements a value of four integers whose elements 0 to 3 are left, top, right and bottom,
 * reached by index or by the ids in kIDs. The constructors all end in the one that takes four
 * integers, which counts the instance and adds the shared bounds component; the destructor counts
 * it back. Named writes store the element and then let stored() settle the result.
 */
#include "libs/scripting_ui/Margins.h"

#include "libs/scripting_ui/GeometryValueProperties.h"
#include "libs/scripting_ui/RuntimeError.h"

namespace Velt {

namespace {

namespace ErrorCode = JqCore::ErrorCode;
using JqCore::FourCC;
using JqCore::Variant;

// The position in this table is the element index, so its order must match left(), top(), right()
// and bottom(): "rite" gives 2.
constexpr std::uint32_t kIDs[] = {FourCC("left"), FourCC("top "), FourCC("rite"), FourCC("botm")};

/// Margins keep a bounds component of their own, not the one that Bounds share.
struct Shared {
    // Counts live Margins; the first makes the component and the destructor of the last drops it.
    int instances = 0;
    JqCore::RefPtr<BoundsProperties> bounds;
} shared;

int IndexOf(std::uint32_t id)
{
    for (int i = 0; i < 4; ++i)
        if (kIDs[i] == id)
            return i;
    return -1;
}

} // namespace

Margins::Margins()
    : Margins(0, 0, 0, 0)
{
}

Margins::Margins(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
    : GeometryValue(u"Margins", 4, kTag)
{
    if (shared.instances++ == 0)
        shared.bounds = JqCore::RefPtr<BoundsProperties>::make();
    addComponent(shared.bounds.get());
    setElement(0, left);
    setElement(1, top);
    setElement(2, right);
    setElement(3, bottom);
}

Margins::Margins(double left, double top, double right, double bottom)
    : Margins(roundToPixel(left), roundToPixel(top), roundToPixel(right), roundToPixel(bottom))
{
}

// Delegates so that a copy is counted and gets the component too, which keeps the destructor's
// decrement balanced.
Margins::Margins(const Margins& other)
    : Margins(other.left(), other.top(), other.right(), other.bottom())
{
}

Margins::Margins(const Variant& value)
    : Margins()
{
    // Margins() has completed by now, so if convert() throws, the destructor still runs and the
    // instance count stays right.
    std::array<std::int32_t, 4> values{};
    convert(value, values);
    for (std::size_t i = 0; i < 4; ++i)
        setElement(i, values[i]);
}

Margins::~Margins()
{
    if (--shared.instances == 0)
        shared.bounds.reset();
}

void Margins::readNamed(JqCore::LiveObject& object, std::array<std::int32_t, 4>& out) const
{
    for (std::size_t i = 0; const char16_t* name : {u"left", u"top", u"right", u"bottom"})
        if (!ReadNamedInteger(object, name, out[i++]))
            throw RuntimeError(ErrorCode::kBadArgument);
}

int Margins::get(std::uint32_t id, Variant& out, JqCore::Error*)
{
    // Cleared first, so that an unknown id leaves no stale value behind.
    out.erase();
    if (id == JqCore::kLengthID) {
        out = Variant(4);
        return 0;
    }
    const int index = IndexOf(id);
    if (index < 0)
        return ErrorCode::kNotHandled;
    out = Variant(element(std::size_t(index)));
    return 0;
}

int Margins::put(std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    if (id == JqCore::kLengthID)
        return setError(ErrorCode::kReadOnly, id, error);
    const int index = IndexOf(id);
    if (index < 0)
        return ErrorCode::kNotHandled;
    setElement(std::size_t(index), value.getInteger());
    return stored(error);
}

std::array<double, 4> Margins::toDoubles() const
{
    return {double(left()), double(top()), double(right()), double(bottom())};
}

} // namespace Velt
