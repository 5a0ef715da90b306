/*
 * Lets the edges, origins and sizes of geometry values be read and written by name, by pairing
 * each name with a four-character id and handing the work back to the value object. A constructor
 * acquires its class's shared registry and passes it to setRegistry; get and put then forward an
 * id to the object and pass the outcome through setError. The registries are shared by all
 * instances, so each acquire in a constructor needs its matching release in the destructor.
 */
#include "libs/scripting_ui/GeometryValueProperties.h"

#include "libs/scripting_ui/ClassRegistry.h"

#include "platform/jq/LiveFlags.h"
#include "platform/jq/LiveObject.h"

namespace Velt {

namespace {

using JqCore::FourCC;
using JqCore::LivePropertyInfo;

constexpr std::uint32_t kNumber = 0xFF0042; // a named read/write property

// Ids are exactly four characters, so short names are padded with spaces and long ones shortened,
// as in "rite" for right. The row of nulls marks the end and must stay last.
const LivePropertyInfo kBoundsTable[] = {
    {"left", FourCC("left"), kNumber, "number"},
    {"right", FourCC("rite"), kNumber, "number"},
    {"top", FourCC("top "), kNumber, "number"},
    {"bottom", FourCC("botm"), kNumber, "number"},
    {nullptr, 0, 0, nullptr},
};
// These ids equal those in the dimension and point tables, so an object sees the same id for width
// whichever table named it.
const LivePropertyInfo kRectangleTable[] = {
    {"x", FourCC("x   "), kNumber, "number"},
    {"y", FourCC("y   "), kNumber, "number"},
    {"width", FourCC("wdth"), kNumber, "number"},
    {"height", FourCC("hite"), kNumber, "number"},
    {nullptr, 0, 0, nullptr},
};
const LivePropertyInfo kDimensionTable[] = {
    {"width", FourCC("wdth"), kNumber, "number"},
    {"height", FourCC("hite"), kNumber, "number"},
    {nullptr, 0, 0, nullptr},
};
const LivePropertyInfo kPointTable[] = {
    {"x", FourCC("x   "), kNumber, "number"},
    {"y", FourCC("y   "), kNumber, "number"},
    {nullptr, 0, 0, nullptr},
};

ClassRegistry boundsRegistry{kBoundsTable};
ClassRegistry rectangleRegistry{kRectangleTable};
ClassRegistry dimensionRegistry{kDimensionTable};
ClassRegistry pointRegistry{kPointTable};

} // namespace

int GeometryValueProperties::get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out,
                                 JqCore::Error* error)
{
    // The object's own get runs first, as an argument; its result then goes through setError
    // together with the id.
    return object.setError(object.get(id, out, error), id, error);
}

int GeometryValueProperties::put(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Variant& value,
                                 JqCore::Error* error)
{
    return object.setError(object.put(id, value, error), id, error);
}

BoundsProperties::BoundsProperties()
{
    setRegistry(boundsRegistry.acquire());
}
BoundsProperties::~BoundsProperties()
{
    boundsRegistry.release();
}
RectangleProperties::RectangleProperties()
{
    setRegistry(rectangleRegistry.acquire());
}
RectangleProperties::~RectangleProperties()
{
    rectangleRegistry.release();
}
DimensionProperties::DimensionProperties()
{
    setRegistry(dimensionRegistry.acquire());
}
DimensionProperties::~DimensionProperties()
{
    dimensionRegistry.release();
}
PointProperties::PointProperties()
{
    setRegistry(pointRegistry.acquire());
}
PointProperties::~PointProperties()
{
    pointRegistry.release();
}

} // namespace Velt
