/*
 * Adds the frame of a window to the geometry properties inherited from GeometryProperties. Script
 * reads and writes enter through getGeometry and putGeometry, which pick out the frame ids and
 * pass the others to the base class. readFromWidget and writeToWidget do the same split on the
 * widget side, where the frame comes from the live widget's window interface and is converted
 * between device and logical units. Without a widget there is no frame to read or move.
 */
#include "libs/scripting_ui/WindowGeometryProperties.h"

#include "libs/scripting_ui/Bounds.h"
#include "libs/scripting_ui/ClassRegistry.h"
#include "libs/scripting_ui/Dimension.h"
#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/ManagerSupport.h"
#include "libs/scripting_ui/Point.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UIWidgetInterfaces.h"
#include "libs/scripting_ui/UnitScaling.h"
#include "libs/scripting_ui/ValueHelpers.h"

#include "platform/jq/Error.h"

#include <algorithm>
#include <cmath>

namespace Velt {

namespace {

using namespace manager;
namespace CoreError = JqCore::ErrorCode;

// Constructor and destructor call acquire and release on this one registry, so the two calls have
// to stay paired.
ClassRegistry windowGeometryRegistry{WindowGeometryProperties::kWindowTable};

/// The window interface of the element's live widget, or null.
UIWidgetWindowInterface* windowInterfaceOf(ElementBase& element)
{
    UIWidget* widget = element.getWidget();
    return widget ? static_cast<UIWidgetWindowInterface*>(widget->getInterface(WidgetInterfaceKind::kWindow)) : nullptr;
}

} // namespace

// placement carries the id of bounds, so both names reach the same value. The frame can be moved
// through frameLocation, but its size and bounds are read-only. The null row ends the table.
const JqCore::LivePropertyInfo WindowGeometryProperties::kWindowTable[] = {
    {"bounds", kVeProperty_Bounds, kReadWrite, "Bounds"},
    {"frameBounds", kVeProperty_FrameBounds, kReadOnly, "Bounds"},
    {"frameLocation", kVeProperty_FrameLocation, kReadWrite, "Point"},
    {"frameSize", kVeProperty_FrameSize, kReadOnly, "Dimension"},
    {"location", kVeProperty_Location, kReadWrite, "Point"},
    {"maximumSize", kVeProperty_MaximumSize, kReadWrite, "Dimension"},
    {"minimumSize", kVeProperty_MinimumSize, kReadWrite, "Dimension"},
    {"placement", kVeProperty_Bounds, kAlias, nullptr},
    {"preferredSize", kVeProperty_PreferredSize, kReadWrite, "Dimension"},
    {"size", kVeProperty_Size, kReadWrite, "Dimension"},
    {"windowBounds", kVeProperty_WindowBounds, kReadOnly, "Bounds"},
    {nullptr, 0, 0, nullptr},
};

WindowGeometryProperties::WindowGeometryProperties()
{
    setRegistry(windowGeometryRegistry.acquire());
}

WindowGeometryProperties::~WindowGeometryProperties()
{
    windowGeometryRegistry.release();
}

int WindowGeometryProperties::getGeometry(ElementBase& element, LiveObject& object, std::uint32_t id, Variant& out,
                                          JqCore::Error* error)
{
    // frameBounds is joined from frameLocation and frameSize at each read, so readFromWidget
    // handles just those two frame ids.
    switch (id) {
    case kVeProperty_FrameBounds:
        return joinBounds(element, object, id, kVeProperty_FrameLocation, kVeProperty_FrameSize, out, error);
    case kVeProperty_FrameLocation:
    case kVeProperty_FrameSize:
        return getLinked(element, object, id, out, error);
    default:
        return GeometryProperties::getGeometry(element, object, id, out, error);
    }
}

int WindowGeometryProperties::putGeometry(ElementBase& element, LiveObject& object, std::uint32_t id,
                                          const Variant& value, JqCore::Error* error)
{
    if (id == kVeProperty_FrameLocation)
        return putLocation(element, object, id, value, error);
    return GeometryProperties::putGeometry(element, object, id, value, error);
}

void WindowGeometryProperties::readFromWidget(ElementBase& element, std::uint32_t id, Variant& out)
{
    if (id != kVeProperty_FrameLocation && id != kVeProperty_FrameSize) {
        GeometryProperties::readFromWidget(element, id, out);
        return;
    }
    // Without a window interface out stays as the caller passed it.
    UIWidgetWindowInterface* window = windowInterfaceOf(element);
    if (!window)
        return;
    if (id == kVeProperty_FrameLocation) {
        IntPoint at;
        window->getFrameLocation(at.x, at.y);
        out = logicalPoint(at);
        return;
    }
    JqCore::Rect frame;
    window->getFrameBounds(frame);
    // Clamped before the cast, because converting a negative double to an unsigned integer is
    // undefined. A width of 300.9 gives 300, and -5.5 gives 0.
    out = logicalSize(UIntPoint{std::uint32_t(std::max(std::trunc(frame.width()), 0.0)),
                                std::uint32_t(std::max(std::trunc(frame.height()), 0.0))});
}

bool WindowGeometryProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    if (id == kVeProperty_FrameLocation) {
        if (UIWidgetWindowInterface* window = windowInterfaceOf(element)) {
            // A value that devicePoint cannot convert moves nothing, yet the write still counts as
            // handled. Only a missing window interface leads on to the base class.
            if (IntPoint at; devicePoint(value, at))
                window->setFrameLocation(at.x, at.y);
            return true;
        }
    }
    return GeometryProperties::writeToWidget(element, id, value);
}

} // namespace Velt
