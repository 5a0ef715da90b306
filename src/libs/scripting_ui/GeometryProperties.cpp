/*
 * Serves an element's location, size, bounds and size limits to scripts, and carries location and
 * size between the element and its widget. The public get and put find the element, run
 * getGeometry or putGeometry, and turn a thrown RuntimeError into an error code on the object. A
 * put builds a new value object, in most cases applies limits or a fresh identity number, and
 * stores it through the base class. The widget side converts between script units and device
 * pixels, so stored values stay in script units.
 */
#include "libs/scripting_ui/GeometryProperties.h"

#include "libs/scripting_ui/Bounds.h"
#include "libs/scripting_ui/Dimension.h"
#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/ManagerSupport.h"
#include "libs/scripting_ui/Point.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/UnitScaling.h"
#include "libs/scripting_ui/ValueHelpers.h"

#include "platform/jq/Error.h"

#include <algorithm>

namespace Velt {

namespace {

using namespace manager;
namespace CoreError = JqCore::ErrorCode;

// The Variant has to hold a reference of its own: logicalPoint and others pass an object whose
// last RefPtr ends with the statement.
Variant objectValue(LiveObject& object)
{
    return Variant(&object);
}

/// The element's current limit, through its get so that the default minimum applies.
Variant limitOf(ElementBase& element, std::uint32_t id)
{
    Variant limit;
    element.get(id, limit);
    return limit;
}

} // namespace

// "placement" carries the id of bounds, so it runs through the same cases in getGeometry and
// putGeometry. The entry with the null name ends the table.
const JqCore::LivePropertyInfo GeometryProperties::kTable[] = {
    {"bounds", kVeProperty_Bounds, kReadWrite, "Bounds"},
    {"location", kVeProperty_Location, kReadWrite, "Point"},
    {"maximumSize", kVeProperty_MaximumSize, kReadWrite, "Dimension"},
    {"minimumSize", kVeProperty_MinimumSize, kReadWrite, "Dimension"},
    {"placement", kVeProperty_Bounds, kAlias, nullptr},
    {"preferredSize", kVeProperty_PreferredSize, kReadWrite, "Dimension"},
    {"size", kVeProperty_Size, kReadWrite, "Dimension"},
    {"windowBounds", kVeProperty_WindowBounds, kReadOnly, "Bounds"},
    {nullptr, 0, 0, nullptr},
};

GeometryProperties::GeometryProperties() = default;
GeometryProperties::~GeometryProperties() = default;

// Has to run before store, while the element still holds the old value from which the next number
// is taken.
void GeometryProperties::renumberValue(ElementBase& element, std::uint32_t id, LiveObject& made)
{
    followStoredIdentity(element, id, made);
}

// Names the base class outright, so the finished object is not sent through this class's put
// again, which would convert it a second time.
int GeometryProperties::store(LiveObject& object, std::uint32_t id, LiveObject& made, JqCore::Error* error)
{
    return UIElementProperties::put(object, id, objectValue(made), error);
}

// Reads both parts through the base get, whose codes are ignored: a part that is missing or of
// another type shows up as a null pointer below.
int GeometryProperties::joinBounds(ElementBase& element, LiveObject& object, std::uint32_t id, std::uint32_t locationId,
                                   std::uint32_t sizeId, Variant& out, JqCore::Error* error)
{
    Variant location;
    Variant size;
    UIElementProperties::get(object, locationId, location, error);
    UIElementProperties::get(object, sizeId, size, error);
    const auto* point = valueObject<Point>(location);
    const auto* dimension = valueObject<Dimension>(size);
    if (!point || !dimension)
        return Code::kNotHandled;
    // Right and bottom are derived from the size: a location of 10, 20 and a size of 300 by 200
    // give the bounds 10, 20, 310, 220.
    auto bounds =
        RefPtr<Bounds>::make(point->x(), point->y(), point->x() + dimension->width(), point->y() + dimension->height());
    out = objectValue(*bounds);
    linkToProperty(element, id, out);
    return 0;
}

int GeometryProperties::getLinked(ElementBase& element, LiveObject& object, std::uint32_t id, Variant& out,
                                  JqCore::Error* error)
{
    const int code = UIElementProperties::get(object, id, out, error);
    linkToProperty(element, id, out);
    return code;
}

int GeometryProperties::putLocation(ElementBase& element, LiveObject& object, std::uint32_t id, const Variant& value,
                                    JqCore::Error* error)
{
    // If making the Point throws, nothing has been stored yet and the element keeps its old
    // location.
    auto point = RefPtr<Point>::make(value);
    renumberValue(element, id, *point);
    return store(object, id, *point, error);
}

Variant GeometryProperties::logicalPoint(IntPoint device)
{
    const IntPoint at = toLogicalUnits(device);
    return objectValue(*RefPtr<Point>::make(at.x, at.y));
}

Variant GeometryProperties::logicalSize(UIntPoint device)
{
    const UIntPoint size = toLogicalUnits(device);
    return objectValue(*RefPtr<Dimension>::make(std::int32_t(size.x), std::int32_t(size.y)));
}

// Leaves `out` untouched when the value holds no Point.
bool GeometryProperties::devicePoint(const Variant& value, IntPoint& out)
{
    const auto* point = valueObject<Point>(value);
    if (!point)
        return false;
    out = toDeviceUnits(IntPoint{point->x(), point->y()});
    return true;
}

int GeometryProperties::get(LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    // Erased at once, so a caller gets undefined rather than an old value when there is no
    // element.
    out.erase();
    ElementBase* element = elementOf(object);
    if (!element)
        return object.setError(Code::kMissingObject, id, error);
    int code = 0;
    try {
        code = getGeometry(*element, object, id, out, error);
    } catch (const RuntimeError& failure) {
        // getGeometry may have filled `out` before it threw, and a failed get must not hand out
        // that partial result.
        out.erase();
        code = failure.report(error, id);
    }
    return object.setError(code, id, error);
}

int GeometryProperties::getGeometry(ElementBase& element, LiveObject& object, std::uint32_t id, Variant& out,
                                    JqCore::Error* error)
{
    switch (id) {
    case kVeProperty_Bounds:
        return joinBounds(element, object, id, kVeProperty_Location, kVeProperty_Size, out, error);
    case kVeProperty_Location:
    case kVeProperty_Size:
        return getLinked(element, object, id, out, error);
    // A stored preferred size is returned as it is when both sides were given. Otherwise the
    // element computes a size and the given side replaces the computed one: a stored width of 120
    // without a height, against a computed 80 by 25, gives 120 by 25.
    case kVeProperty_PreferredSize: {
        const int code = UIElementProperties::get(object, id, out, error);
        const auto* stored = valueObject<Dimension>(out);
        if (code != Code::kNotHandled && stored && stored->isWidthGiven() && stored->isHeightGiven()) {
            linkToProperty(element, id, out);
            return 0;
        }
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        element.getPreferredSize(width, height);
        // `stored` points into the object that `out` holds, so the new Dimension must be complete
        // before `out` is assigned.
        auto preferred =
            RefPtr<Dimension>::make(stored && stored->isWidthGiven() ? stored->width() : std::int32_t(width),
                                    stored && stored->isHeightGiven() ? stored->height() : std::int32_t(height));
        out = objectValue(*preferred);
        // Once computed the preferred size is kept, but the widget has nothing to take from it.
        element.setProperty(id, out, false);
        linkToProperty(element, id, out);
        return 0;
    }
    // Without a stored maximum the widget's own is answered as a new Dimension, neither stored nor
    // linked to the property. Without a widget as well, `out` stays undefined and the base's code
    // is returned.
    case kVeProperty_MaximumSize: {
        const int code = UIElementProperties::get(object, id, out, error);
        if (out.isDefined()) {
            linkToProperty(element, id, out);
            return code;
        }
        UIWidget* widget = widgetOf(element);
        if (!widget)
            return code;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        widget->getMaximumSize(width, height);
        out = objectValue(*RefPtr<Dimension>::make(std::int32_t(width), std::int32_t(height)));
        return 0;
    }
    // Unlike the maximum, this yields a value even without a widget: the sides then stay 0 by 0.
    // That is why the base's code can be dropped, and why limitOf finds a minimum to apply.
    case kVeProperty_MinimumSize: {
        UIElementProperties::get(object, id, out, error);
        if (out.isUndefined()) {
            std::uint32_t width = 0;
            std::uint32_t height = 0;
            if (UIWidget* widget = widgetOf(element))
                widget->getMinimumSize(width, height);
            out = objectValue(*RefPtr<Dimension>::make(std::int32_t(width), std::int32_t(height)));
        }
        linkToProperty(element, id, out);
        return 0;
    }
    default:
        return UIElementProperties::get(object, id, out, error);
    }
}

int GeometryProperties::put(LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    ElementBase* element = elementOf(object);
    if (!element)
        return object.setError(Code::kMissingObject, id, error);
    int code = 0;
    try {
        // The copy keeps the given value steady through the steps below, even if `value` refers to
        // a Variant that they overwrite.
        code = putGeometry(*element, object, id, Variant(value), error);
    } catch (const RuntimeError& failure) {
        code = failure.report(error, id);
    }
    return object.setError(code, id, error);
}

int GeometryProperties::putGeometry(ElementBase& element, LiveObject& object, std::uint32_t id, const Variant& value,
                                    JqCore::Error* error)
{
    switch (id) {
    case kVeProperty_Location:
        return putLocation(element, object, id, value, error);
    // The limits are applied before storing, so a size of 50 by 50 under a minimum of 100 by 80 is
    // stored as 100 by 80. The maximum comes second and therefore wins if the two contradict each
    // other.
    case kVeProperty_Size: {
        auto size = RefPtr<Dimension>::make(value);
        size->raiseTo(limitOf(element, kVeProperty_MinimumSize));
        size->lowerTo(limitOf(element, kVeProperty_MaximumSize));
        renumberValue(element, id, *size);
        return store(object, id, *size, error);
    }
    // Bounds are split into the two stored properties, each numbered under its own id: 10, 20,
    // 310, 220 become the location 10, 20 and the size 300 by 200. The limits act on the size
    // alone, so they move the right and bottom edges and leave the corner in place.
    case kVeProperty_Bounds: {
        const auto bounds = RefPtr<Bounds>::make(value);
        auto point = RefPtr<Point>::make(bounds->left(), bounds->top());
        renumberValue(element, kVeProperty_Location, *point);
        // The location goes first, and an error there ends the put with the size unchanged. An
        // error from the size later does not take the location back.
        if (const int code = store(object, kVeProperty_Location, *point, error))
            return code;
        auto size = RefPtr<Dimension>::make(bounds->right() - bounds->left(), bounds->bottom() - bounds->top());
        size->raiseTo(limitOf(element, kVeProperty_MinimumSize));
        size->lowerTo(limitOf(element, kVeProperty_MaximumSize));
        renumberValue(element, kVeProperty_Size, *size);
        return store(object, kVeProperty_Size, *size, error);
    }
    case kVeProperty_MaximumSize:
    case kVeProperty_MinimumSize: {
        // The limit already in force wins over the new one: a new maximum is raised to the
        // minimum, and a new minimum is lowered to the maximum. This keeps the two from crossing.
        const bool isMaximum = id == kVeProperty_MaximumSize;
        auto limit = RefPtr<Dimension>::make(value);
        if (isMaximum)
            limit->raiseTo(limitOf(element, kVeProperty_MinimumSize));
        else
            limit->lowerTo(limitOf(element, kVeProperty_MaximumSize));
        renumberValue(element, id, *limit);
        // The size follows the new limit as a new object: changing the stored one in place would leave the element
        // seeing no change, and the widget would keep its old size.
        Variant current;
        element.getProperty(kVeProperty_Size, current);
        if (const auto* size = valueObject<Dimension>(current)) {
            auto followed = RefPtr<Dimension>::make(*size);
            const bool changed = isMaximum ? followed->lowerTo(*limit) : followed->raiseTo(*limit);
            if (changed) {
                // Goes through the element's own put, while the old limit is still in force. The
                // followed size fits that too, because the new limit was first reconciled with the
                // opposite one. With a size of 300 by 250, a new maximum of 200 by 100 puts 200 by
                // 100 here. An error returns before the new limit is stored.
                if (const int code = element.put(kVeProperty_Size, objectValue(*followed), error))
                    return code;
            }
        }
        return store(object, id, *limit, error);
    }
    case kVeProperty_PreferredSize: {
        Variant held;
        element.getProperty(id, held);
        const auto* own = valueObject<Dimension>(held);
        RefPtr<Dimension> preferred;
        // Compares addresses, not contents: this is the element's own object being put back,
        // perhaps changed in place. Storing the same object would show no change, so a copy with
        // the next identity number takes its place. The limits are not applied to a preferred
        // size.
        if (own && own == valueObject<Dimension>(value)) {
            preferred = RefPtr<Dimension>::make(*own);
            preferred->setObjectID(own->getObjectID() + 1);
        } else {
            preferred = RefPtr<Dimension>::make(value);
        }
        return store(object, id, *preferred, error);
    }
    default:
        // Ids without a case, windowBounds among them, are answered as not handled, whereas
        // getGeometry passes them to the base get.
        return Code::kNotHandled;
    }
}

// Leaves `out` as it was when the element has no widget or the id is neither location nor size.
void GeometryProperties::readFromWidget(ElementBase& element, std::uint32_t id, Variant& out)
{
    UIWidget* widget = widgetOf(element);
    if (!widget)
        return;
    if (id == kVeProperty_Location) {
        IntPoint at;
        widget->getLocation(at.x, at.y);
        out = logicalPoint(at);
    } else if (id == kVeProperty_Size) {
        UIntPoint size;
        widget->getSize(size.x, size.y);
        out = logicalSize(size);
    }
}

// False means that there is no widget. An id or value with nothing to write still gives true.
bool GeometryProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    UIWidget* widget = widgetOf(element);
    if (!widget)
        return false;
    if (id == kVeProperty_Location) {
        if (IntPoint at; devicePoint(value, at))
            widget->setLocation(at.x, at.y);
    } else if (id == kVeProperty_Size) {
        if (const auto* size = valueObject<Dimension>(value)) {
            // Negative sides are raised to 0 before the cast to unsigned, where -5 would otherwise
            // become 4294967291.
            const UIntPoint device = toDeviceUnits(
                UIntPoint{std::uint32_t(std::max(size->width(), 0)), std::uint32_t(std::max(size->height(), 0))});
            widget->setSize(device.x, device.y);
        }
    }
    return true;
}

} // namespace Velt
