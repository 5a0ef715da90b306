/*
 * Implements the fixed-length integer array behind the geometry values and the conversion that
 * reads one from what a script passes. Index access is translated into member ids and goes through
 * get and put, so it follows the same path as access by name. The conversion first reduces texts
 * and objects to a few kinds, then reads the integers by kind, and throws RuntimeError when
 * nothing fits. Subclasses steer it through readNamed and the three takes methods.
 */
#include "libs/scripting_ui/GeometryValue.h"

#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UnitScaling.h"
#include "libs/scripting_ui/ValueHelpers.h"

#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"

#include <cmath>
#include <limits>

namespace Velt {

namespace ErrorCode = JqCore::ErrorCode;
using JqCore::Variant;

// `length` may be at most 4, the room that convert and the id table provide. Elements start at 0,
// so element() finds a number before anything is put.
GeometryValue::GeometryValue(JqCore::String className, std::size_t length, std::uint32_t tag)
    : LiveArray(std::move(className))
    , length_(length)
    , tag_(tag)
{
    elements().setLength(length);
    for (std::size_t i = 0; i < length; ++i)
        setElement(i, 0);
}

// Refuses even the current length, since the element count is fixed by the class.
int GeometryValue::putLength(std::size_t, JqCore::Error* error)
{
    return setError(ErrorCode::kReadOnly, JqCore::kLengthID, error);
}

void* GeometryValue::getAs(std::uint32_t tag)
{
    // The untyped pointer is that of a GeometryValue, and operator== and convert cast it back to
    // that type.
    return tag == tag_ ? this : LiveArray::getAs(tag);
}

const void* GeometryValue::getAs(std::uint32_t tag) const
{
    return tag == tag_ ? this : LiveArray::getAs(tag);
}

bool GeometryValue::operator==(const JqCore::LiveObject& other) const
{
    const auto* same = static_cast<const GeometryValue*>(other.getAs(tag_));
    // The identity number counts as well as the contents: two sizes of 300 by 200 numbered 4 and 5
    // are unequal, which lets a renumbered value pass as a change.
    return same && same->getObjectID() == getObjectID() && same->elements() == elements();
}

std::uint32_t GeometryValue::elementID(std::size_t index) const
{
    using JqCore::FourCC;
    struct Members {
        std::uint32_t tag;
        std::array<std::uint32_t, 4> ids;
    };
    // The ids stand in element order, and changing that order would redirect index access. Rows
    // with two ids are filled up with 0, so the index must be checked against length_ beforehand,
    // as both callers do.
    static constexpr Members kMembers[] = {
        {FourCC("BdID"), {FourCC("left"), FourCC("top "), FourCC("rite"), FourCC("botm")}},
        {FourCC("MrID"), {FourCC("left"), FourCC("top "), FourCC("rite"), FourCC("botm")}},
        {FourCC("DmID"), {FourCC("wdth"), FourCC("hite")}},
        {FourCC("PtID"), {FourCC("x   "), FourCC("y   ")}},
    };
    for (const auto& members : kMembers) {
        if (members.tag == tag_)
            return members.ids[index];
    }
    return 0;
}

int GeometryValue::getByIndex(std::size_t index, Variant& out, JqCore::Error* error)
{
    out.erase();
    // Reading past the end gives undefined without an error, while putByIndex refuses such an
    // index.
    if (index >= length_)
        return 0;
    return get(elementID(index), out, error);
}

int GeometryValue::putByIndex(std::size_t index, const Variant& value, JqCore::Error* error)
{
    if (index >= length_)
        return setError(ErrorCode::kOutOfRange, 0, error);
    return put(elementID(index), value, error);
}

std::int32_t GeometryValue::roundToPixel(double value)
{
    if (std::isnan(value))
        return 0;
    // The limits are tested on the double, because casting one outside the 32-bit range is
    // undefined in C++. Thus 2.5 gives 3 and 1e12 gives 2147483647.
    const double rounded = std::floor(value + 0.5);
    if (rounded >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (rounded <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(rounded);
}

// On false `out` is untouched, so a caller's preset value survives a missing member.
bool ReadNamedInteger(JqCore::LiveObject& object, const char16_t* name, std::int32_t& out)
{
    Variant value;
    if (getByName(object, JqCore::String(name), value) != 0 || !value.isDefined())
        return false;
    out = value.getInteger();
    return true;
}

namespace {

/// Step 1: a text is an object literal, else an array literal.
Variant FromText(const JqCore::String& text)
{
    auto object = JqCore::RefPtr<JqCore::LiveObject>::make();
    const int objectCode = object->parse(text, nullptr, JqCore::kScopeInterface);
    if (objectCode == 0)
        return Variant(object);
    JqCore::Array array;
    if (array.parse(text, nullptr, JqCore::kScopeInterface) == 0)
        return Variant(std::move(array));
    // When both parses fail, the code reported is that of the object parse.
    throw RuntimeError(objectCode, Variant(text));
}

} // namespace

// Fills the first length_ slots of `out`; a subclass should not rely on the slots beyond them.
// Errors about the value as a whole carry `given`, the script's own value, rather than a converted
// form.
void GeometryValue::convert(const Variant& given, std::array<std::int32_t, 4>& out) const
{
    Variant value = given;
    if (value.isString())
        value = FromText(value.getString());

    if (value.isObject()) {
        JqCore::Array elements;
        JqCore::LiveObject* live = value.getLiveObject();
        // One of this class is copied element by element: reading it by index would turn unset edges to nothing.
        if (const auto* same = live ? static_cast<const GeometryValue*>(live->getAs(tag_)) : nullptr) {
            for (std::size_t i = 0; i < length_; ++i)
                out[i] = same->element(i);
            return;
        }
        // A collection stays a live object and is read by index below. Another object becomes an
        // array if it can list its elements, and one that is not live is wrapped so that its
        // members can be read by name.
        const bool collection = live && live->getAs(JqCore::kCollectionTag);
        if (!collection && value.getElements(elements)) {
            value = Variant(std::move(elements));
        } else if (!live) {
            auto plain = toLiveObject(value);
            if (!plain)
                throw RuntimeError(ErrorCode::kBadArgument, given);
            value = Variant(plain);
        }
    }

    switch (value.getKind()) {
    case Variant::Kind::kLiveObject: {
        JqCore::LiveObject& object = *value.getLiveObject();
        // A collection with too few elements is not refused here but read by its named members.
        if (object.getAs(JqCore::kCollectionTag) && object.getLength() >= length_) {
            for (std::size_t i = 0; i < length_; ++i) {
                Variant element;
                JqCore::Error error;
                // A failure stops the conversion at the first element alone; for later ones the
                // integer of whatever the Variant holds is taken. The collection's own error is
                // preferred to the bare code.
                if (const int code = object.getByIndex(i, element, &error); code && i == 0)
                    throw RuntimeError(error.isEmpty() ? JqCore::Error(code) : error);
                out[i] = element.getInteger();
            }
            return;
        }
        readNamed(object, out);
        return;
    }
    case Variant::Kind::kRect:
        if (!takesRect())
            break;
        out = {toWholePixels(value.getRect().left), toWholePixels(value.getRect().top),
               toWholePixels(value.getRect().right), toWholePixels(value.getRect().bottom)};
        return;
    case Variant::Kind::kPoint:
        if (!takesPoint())
            break;
        out[0] = toWholePixels(value.getPoint().x);
        out[1] = toWholePixels(value.getPoint().y);
        return;
    case Variant::Kind::kArray: {
        const JqCore::Array& array = *value.getArray();
        // Extra elements are ignored: for a class of two, [1, 2, 3] gives 1 and 2, while [1] is
        // refused.
        if (array.getLength() < length_)
            throw RuntimeError(ErrorCode::kBadArgument, given);
        for (std::size_t i = 0; i < length_; ++i)
            out[i] = array[i].getInteger();
        return;
    }
    case Variant::Kind::kNumber:
        if (!takesNumber())
            break;
        // A lone number applies to the whole value, so 5 sets all four slots to 5.
        out.fill(value.getInteger());
        return;
    default:
        break;
    }
    // Reached by kinds without a case and by a rectangle, point or number that the class does not
    // take.
    throw RuntimeError(ErrorCode::kObjectExpected, given);
}

} // namespace Velt
