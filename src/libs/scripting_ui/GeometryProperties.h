#pragma once

#include "libs/scripting_ui/UIElementProperties.h"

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
    /// What the get and put of the geometry ids do, for the window manager to fall back on; RuntimeError for what
    /// fails.
    int getGeometry(ElementBase& element, JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out,
                    JqCore::Error* error);
    int putGeometry(ElementBase& element, JqCore::LiveObject& object, std::uint32_t id, const JqCore::Variant& value,
                    JqCore::Error* error);
    /// The base put of a made value object.
    int store(JqCore::LiveObject& object, std::uint32_t id, JqCore::LiveObject& made, JqCore::Error* error);
};

} // namespace Velt
