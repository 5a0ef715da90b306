#pragma once

#include "platform/jq/LiveComponent.h"
#include "platform/jq/LivePropertyManager.h"

#include <memory>

namespace Velt {

/// The named members of the geometry values: components whose get and put go to the value object's own get and
/// put. Each class keeps one registry for all its instances, made by the first and freed by the last.
class GeometryValueProperties : public JqCore::LiveComponent {
public:
    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
    int put(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error) override;

protected:
    GeometryValueProperties() = default;
};

/// left, right, top, bottom: of Bounds and Margins.
class BoundsProperties : public GeometryValueProperties {
public:
    BoundsProperties();
    ~BoundsProperties() override;
};

/// x, y, width, height: of Bounds.
class RectangleProperties : public GeometryValueProperties {
public:
    RectangleProperties();
    ~RectangleProperties() override;
};

/// width, height: of Dimension.
class DimensionProperties : public GeometryValueProperties {
public:
    DimensionProperties();
    ~DimensionProperties() override;
};

/// x, y: of Point.
class PointProperties : public GeometryValueProperties {
public:
    PointProperties();
    ~PointProperties() override;
};

} // namespace Velt
