#pragma once

#include "libs/scripting_ui/UIElementProperties.h"
#include "libs/scripting_ui/UnitScaling.h"

namespace Velt {

/// An element's position and size: bounds, location, size, the size limits and the preferred size that the layout
/// managers use, and its bounds within its window. Values are Bounds, Point and Dimension objects of whole script
/// units; bounds is never stored but always location plus size.
class GeometryProperties : public SharedPropertyManager<GeometryProperties> {
public:
    static const JqCore::LivePropertyInfo kTable[];

    GeometryProperties();
    ~GeometryProperties() override;

    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
    int put(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error) override;
    void readFromWidget(ElementBase& element, std::uint32_t id, JqCore::Variant& out) override;
    bool writeToWidget(ElementBase& element, std::uint32_t id, const JqCore::Variant& value) override;

    /// When the element's current value of `id` is an object, `made` takes its identity number plus one, so that
    /// the element sees it as a changed value.
    virtual void renumberValue(ElementBase& element, std::uint32_t id, JqCore::LiveObject& made);

protected:
    /// What the get and put of each geometry id do; a manager with ids of its own serves them here and leaves the
    /// others to these. RuntimeError for what fails.
    virtual int getGeometry(ElementBase& element, JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out,
                            JqCore::Error* error);
    virtual int putGeometry(ElementBase& element, JqCore::LiveObject& object, std::uint32_t id,
                            const JqCore::Variant& value, JqCore::Error* error);
    /// The base put of a made value object.
    int store(JqCore::LiveObject& object, std::uint32_t id, JqCore::LiveObject& made, JqCore::Error* error);
    /// The get of a rectangle that is never stored: a Bounds of the stored location and size of those ids, linked
    /// to `id`; 2 while either is missing.
    int joinBounds(ElementBase& element, JqCore::LiveObject& object, std::uint32_t id, std::uint32_t locationId,
                   std::uint32_t sizeId, JqCore::Variant& out, JqCore::Error* error);
    /// The get of a stored location or size, linked to `id`.
    int getLinked(ElementBase& element, JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out,
                  JqCore::Error* error);
    /// The put of a location: a Point made of the value, with the next identity.
    int putLocation(ElementBase& element, JqCore::LiveObject& object, std::uint32_t id, const JqCore::Variant& value,
                    JqCore::Error* error);
    /// A Point of a widget's location, or a Dimension of its size, in device pixels, as script units.
    [[nodiscard]] static JqCore::Variant logicalPoint(IntPoint device);
    [[nodiscard]] static JqCore::Variant logicalSize(UIntPoint device);
    /// The device pixels of a Point value; false when it holds none.
    [[nodiscard]] static bool devicePoint(const JqCore::Variant& value, IntPoint& out);
};

} // namespace Velt
