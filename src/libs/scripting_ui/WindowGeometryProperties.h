#pragma once

#include "libs/scripting_ui/GeometryProperties.h"

namespace Velt {

/// The geometry of a window, with its frame: the outer rectangle with the title bar and border, as frameBounds,
/// frameLocation and frameSize. The frame comes from the widget's window interface.
class WindowGeometryProperties : public GeometryProperties {
public:
    static const JqCore::LivePropertyInfo kWindowTable[];

    WindowGeometryProperties();
    ~WindowGeometryProperties() override;

    void readFromWidget(ElementBase& element, std::uint32_t id, JqCore::Variant& out) override;
    bool writeToWidget(ElementBase& element, std::uint32_t id, const JqCore::Variant& value) override;

protected:
    int getGeometry(ElementBase& element, JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out,
                    JqCore::Error* error) override;
    int putGeometry(ElementBase& element, JqCore::LiveObject& object, std::uint32_t id, const JqCore::Variant& value,
                    JqCore::Error* error) override;
};

} // namespace Velt
