#include "libs/scripting_ui/WindowGeometryProperties.h"

#include "libs/scripting_ui/Bounds.h"
#include "libs/scripting_ui/ClassRegistry.h"
#include "libs/scripting_ui/Dimension.h"
#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/Point.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UIWidgetInterfaces.h"
#include "libs/scripting_ui/UnitScaling.h"

#include "platform/jq/Error.h"

#include <algorithm>
#include <cmath>

namespace Velt {

namespace {

using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::Variant;
namespace CoreError = JqCore::ErrorCode;

constexpr std::uint32_t kReadOnly = 0xFF0041;
constexpr std::uint32_t kReadWrite = 0xFF0042;
constexpr std::uint32_t kAlias = 0xFF00C2;

ClassRegistry windowGeometryRegistry{WindowGeometryProperties::kWindowTable};

template <class Value>
Value* valueObject(const Variant& value)
{
    auto* object = value.getLiveObject();
    return object ? static_cast<Value*>(object->getAs(Value::kTag)) : nullptr;
}

/// The window interface of the element's live widget, or null.
UIWidgetWindowInterface* windowInterfaceOf(ElementBase& element)
{
    UIWidget* widget = element.getWidget();
    return widget ? static_cast<UIWidgetWindowInterface*>(widget->getInterface(WidgetInterfaceKind::kWindow)) : nullptr;
}

} // namespace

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

int WindowGeometryProperties::get(LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    if (id != kVeProperty_FrameBounds && id != kVeProperty_FrameLocation && id != kVeProperty_FrameSize)
        return GeometryProperties::get(object, id, out, error);
    out.erase();
    ElementBase* element = elementOf(object);
    if (!element)
        return object.setError(CoreError::kMissingObject, id, error);
    int code = 0;
    try {
        if (id == kVeProperty_FrameBounds) {
            Variant location;
            Variant size;
            UIElementProperties::get(object, kVeProperty_FrameLocation, location, error);
            UIElementProperties::get(object, kVeProperty_FrameSize, size, error);
            const auto* point = valueObject<Point>(location);
            const auto* dimension = valueObject<Dimension>(size);
            if (point && dimension) {
                auto bounds = RefPtr<Bounds>::make(point->x(), point->y(), point->x() + dimension->width(),
                                                   point->y() + dimension->height());
                out = Variant(static_cast<LiveObject*>(bounds.get()));
                linkToProperty(*element, id, out);
            } else {
                code = CoreError::kNotHandled;
            }
        } else {
            code = UIElementProperties::get(object, id, out, error);
            linkToProperty(*element, id, out);
        }
    } catch (const RuntimeError& failure) {
        out.erase();
        code = failure.report(error, id);
    }
    return object.setError(code, id, error);
}

int WindowGeometryProperties::put(LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    if (id != kVeProperty_FrameLocation)
        return GeometryProperties::put(object, id, value, error);
    ElementBase* element = elementOf(object);
    if (!element)
        return object.setError(CoreError::kMissingObject, id, error);
    int code = 0;
    try {
        auto point = RefPtr<Point>::make(value);
        renumberValue(*element, id, *point);
        code = store(object, id, *point, error);
    } catch (const RuntimeError& failure) {
        code = failure.report(error, id);
    }
    return object.setError(code, id, error);
}

void WindowGeometryProperties::readFromWidget(ElementBase& element, std::uint32_t id, Variant& out)
{
    if (id != kVeProperty_FrameLocation && id != kVeProperty_FrameSize) {
        GeometryProperties::readFromWidget(element, id, out);
        return;
    }
    UIWidgetWindowInterface* window = windowInterfaceOf(element);
    if (!window)
        return;
    if (id == kVeProperty_FrameLocation) {
        IntPoint at;
        window->getFrameLocation(at.x, at.y);
        at = toLogicalUnits(at);
        out = Variant(static_cast<LiveObject*>(RefPtr<Point>::make(at.x, at.y).get()));
        return;
    }
    JqCore::Rect frame;
    window->getFrameBounds(frame);
    const UIntPoint size = toLogicalUnits(UIntPoint{std::uint32_t(std::max(std::trunc(frame.width()), 0.0)),
                                                    std::uint32_t(std::max(std::trunc(frame.height()), 0.0))});
    out = Variant(static_cast<LiveObject*>(RefPtr<Dimension>::make(std::int32_t(size.x), std::int32_t(size.y)).get()));
}

bool WindowGeometryProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    if (id == kVeProperty_FrameLocation) {
        if (UIWidgetWindowInterface* window = windowInterfaceOf(element)) {
            if (const auto* point = valueObject<Point>(value)) {
                const IntPoint at = toDeviceUnits(IntPoint{point->x(), point->y()});
                window->setFrameLocation(at.x, at.y);
            }
            return true;
        }
    }
    return GeometryProperties::writeToWidget(element, id, value);
}

} // namespace Velt
