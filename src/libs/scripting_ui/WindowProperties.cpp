/*
 * Implements the properties and methods that only windows have. put checks and normalises a value
 * before it is stored, and writeToWidget hands it to the live widget's window interface;
 * readFromWidget brings the minimized, maximized and opacity states back. The methods first turn
 * the object into its WindowElementBase and then work through that element, so center and close
 * also have an answer for a window that has no widget yet. Helpers signal bad input by throwing
 * RuntimeError inside the guarded call.
 */
#include "libs/scripting_ui/WindowProperties.h"

#include "libs/scripting_ui/Bounds.h"
#include "libs/scripting_ui/Dimension.h"
#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/ManagerSupport.h"
#include "libs/scripting_ui/PlatformServices.h"
#include "libs/scripting_ui/Point.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/UIWidgetInterfaces.h"
#include "libs/scripting_ui/UnitScaling.h"
#include "libs/scripting_ui/ValueHelpers.h"
#include "libs/scripting_ui/WindowElement.h"

#include <cmath>

namespace Velt {

namespace {

using namespace manager;
namespace Code = JqCore::ErrorCode;

// Workspace.cpp uses the same four characters when it forwards findElement to its root element, so
// the two have to stay equal.
constexpr std::uint32_t kFindElement = JqCore::FourCC("fdel");
constexpr std::uint32_t kOpacity = JqCore::FourCC("opcy");
constexpr std::uint32_t kUpdate = JqCore::FourCC("updt");

// Null for an object that is not a window; both callers test for it before going on.
WindowElementBase* windowOf(LiveObject& object)
{
    return static_cast<WindowElementBase*>(object.getAs(ElementTag::kWindow));
}

/// A default or cancel element: null, or an element that is no container (and so no window); else 19.
void checkButtonElement(const Variant& value)
{
    if (value.isNull())
        return;
    // A value of the wrong type keeps the code that validate gives. kBadArgument is left for
    // objects that are no element, or that are containers.
    if (const int code = value.validate(String(u"object")))
        throw RuntimeError(code, value);
    LiveObject* object = value.getLiveObject();
    if (!object || !object->getAs(ElementTag::kElement) || object->getAs(ElementTag::kContainer))
        throw RuntimeError(Code::kBadArgument, value);
}

DoubleRect logical(const JqCore::Rect& rect)
{
    return toLogicalUnits(DoubleRect{rect.left, rect.top, rect.right, rect.bottom});
}

/// The rectangle a window is centred on: the frame of the window given, else the platform's centring area.
DoubleRect centringReference(const Array& args, PlatformServices& services)
{
    // frameBounds is already in logical units and is used as it is, whereas the platform's area
    // has to be converted. An argument that is no window, or a window without frame bounds, falls
    // through to the platform's area.
    if (args.getLength() > 0) {
        if (ElementBase* other = ElementBase::from(args[0]); other && other->getAs(ElementTag::kWindow)) {
            Variant frame;
            other->get(kVeProperty_FrameBounds, frame);
            if (const Bounds* bounds = valueObject<Bounds>(frame))
                return DoubleRect{double(bounds->left()), double(bounds->top()), double(bounds->right()),
                                  double(bounds->bottom())};
        }
    }
    JqCore::Rect area;
    services.getDefaultCenteringBounds(area);
    return logical(area);
}

// Computes in logical units throughout: workspace, reference rectangle and frame size all have to
// be in the same units before they are compared.
int center(WindowElementBase& window, const Array& args, JqCore::Error* error)
{
    Variant size;
    window.get(kVeProperty_Size, size);
    if (size.isUndefined()) {
        // Never laid out: the window centres itself when it is first shown.
        window.setCenterPending(args.getLength() > 0 ? args[0] : Variant());
        return 0;
    }
    PlatformServices* services = currentPlatformServices();
    if (!services)
        throw RuntimeError(Code::kMissingObject);
    JqCore::Rect workspace;
    services->getWorkspaceBounds(workspace);
    const DoubleRect limit = logical(workspace);
    const DoubleRect reference = centringReference(args, *services);

    // Brings frameSize up to date from the widget before it is read, since the frame is known
    // there and not in the script's values.
    window.pullFromWidget(kVeProperty_FrameSize);
    Variant frameSize;
    window.get(kVeProperty_FrameSize, frameSize);
    const Dimension* frame = valueObject<Dimension>(frameSize);
    if (!frame)
        throw RuntimeError(Code::kBadArgument, frameSize);
    const std::int32_t w = frame->width();
    const std::int32_t h = frame->height();
    // The centre of the reference less half the frame. With a reference from 0 to 1000 and a frame
    // 300 wide, x is 500 - 150 = 350. The halving is an integer division, so a width of 301 also
    // takes off 150.
    auto x = std::int32_t(std::trunc((reference.right - reference.left) * 0.5 + reference.left)) - w / 2;
    auto y = std::int32_t(std::trunc((reference.bottom - reference.top) * 0.5 + reference.top)) - h / 2;
    // Inside the workspace: right and bottom first, so that a frame larger than it keeps its top left corner.
    if (x + w > limit.right)
        x = std::int32_t(std::trunc(limit.right)) - w;
    if (y + h > limit.bottom)
        y = std::int32_t(std::trunc(limit.bottom)) - h;
    // For a workspace from 0 to 1000 and a frame 1200 wide centred on 500, x starts at -100,
    // becomes -200 in the step for the right edge and ends at 0 here.
    if (limit.left > x)
        x = std::int32_t(std::trunc(limit.left));
    if (limit.top > y)
        y = std::int32_t(std::trunc(limit.top));
    auto location = RefPtr<Point>::make(x, y);
    // The move goes through the frameLocation property instead of straight to the widget, and the
    // code of that put becomes the result of center.
    return window.put(kVeProperty_FrameLocation, Variant(static_cast<LiveObject*>(location.get())), error);
}

int close(WindowElementBase& window, const Array& args, Variant& result, JqCore::Error* error)
{
    UIWidget* widget = window.getWidget();
    if (!widget) {
        // With no widget there is nothing on screen to close, so just the script's onClose handler
        // runs. A window without such a handler counts as closed successfully; other codes are
        // passed on.
        const int code = window.invokeHandler(String(u"onClose"), Array(), result, error);
        return code == Code::kNoSuchMethod ? 0 : code;
    }
    // Set before the window closes, so that the result is in place for whatever reacts to the
    // closing. close(2) leaves 2; close() or an undefined argument leaves 0.
    if (window.isDialog())
        window.setModalResult(args.getLength() > 0 && args[0].isDefined() ? args[0].getInteger() : 0);
    if (UIWidgetWindowInterface* frame = widgetInterface<UIWidgetWindowInterface>(widget))
        frame->close();
    else
        widget->setVisible(false); // a window that cannot close itself at least goes from the screen
    return 0;
}

// The window's own name is compared first, because the search below covers only its descendants.
// No match gives null and is not an error.
int findElement(WindowElementBase& window, const Array& args, Variant& result)
{
    const Variant name = requireArgument(args, 0);
    Variant own;
    window.getProperty(kVeProperty_Name, own);
    if (own.getString() == name.getString()) {
        result = Variant(static_cast<LiveObject*>(&window));
        return 0;
    }
    ElementBase* found = window.searchDescendants(kVeProperty_Name, name, nullptr, nullptr);
    result = found ? Variant(static_cast<LiveObject*>(found)) : Variant::null();
    return 0;
}

} // namespace

// Limits and defaults in the type texts are repeated in code: put holds opacity to 0 to 1, and
// initDefaults sets opacity to 1 and both states to false. Change them together.
const JqCore::LivePropertyInfo WindowProperties::kTable[] = {
    {"cancelElement", kVeProperty_CancelElement, kReadWrite, "object"},
    {"center", kVeProperty_Center, kMethod, "undefined,window:object"},
    {"close", kVeProperty_Close, kMethod, "undefined,return:any"},
    {"defaultElement", kVeProperty_DefaultElement, kReadWrite, "object"},
    {"findElement", kFindElement, kMethod, "object,name:string"},
    {"maximized", kVeProperty_Maximized, kReadWrite, "boolean;;;false"},
    {"minimized", kVeProperty_Minimized, kReadWrite, "boolean;;;false"},
    {"opacity", kOpacity, kReadWrite, "number;0;1;1"},
    {"update", kUpdate, kMethod, "undefined"},
    {nullptr, 0, 0, nullptr},
};

int WindowProperties::put(LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    // The lambda only checks the value or replaces it in place, and it refuses by throwing.
    // Storing is left to convertAndPut.
    return convertAndPut(object, id, value, error, [&](Variant& converted) {
        switch (id) {
        case kVeProperty_CancelElement:
        case kVeProperty_DefaultElement:
            checkButtonElement(converted);
            return;
        case kVeProperty_Minimized:
        case kVeProperty_Maximized:
            converted = Variant(converted.getBool());
            return;
        case kOpacity:
            converted = Variant(toNumberInRange(converted, 0, 1));
            return;
        default:
            throw RuntimeError(Code::kNotHandled);
        }
    });
}

int WindowProperties::call(LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
                           JqCore::Error* error)
{
    // The methods need a real window, so other objects are turned away before the guarded call
    // dereferences the pointer.
    WindowElementBase* window = windowOf(object);
    if (!window)
        return object.setError(Code::kNoSuchMethod, id, error);
    return guardedCodeCall(object, id, result, error, [&] {
        switch (id) {
        case kVeProperty_Center:
            return center(*window, args, error);
        case kVeProperty_Close:
            return close(*window, args, result, error);
        case kFindElement:
            return findElement(*window, args, result);
        case kUpdate: {
            UIWidget* widget = window->getWidget();
            // No widget is an error here, but a widget without a window interface is accepted and
            // nothing is done.
            if (!widget)
                throw RuntimeError(Code::kRefused);
            if (UIWidgetWindowInterface* frame = widgetInterface<UIWidgetWindowInterface>(widget))
                frame->update();
            return 0;
        }
        default:
            return Code::kNoSuchMethod;
        }
    });
}

void WindowProperties::initDefaults(ElementBase&)
{
    setDefault(kVeProperty_Maximized, Variant(false));
    setDefault(kVeProperty_Minimized, Variant(false));
    setDefault(kOpacity, Variant(1.0));
}

// out is left untouched when there is no window interface or the id is none of these three.
void WindowProperties::readFromWidget(ElementBase& element, std::uint32_t id, Variant& out)
{
    UIWidgetWindowInterface* frame = widgetInterface<UIWidgetWindowInterface>(widgetOf(element));
    if (!frame)
        return;
    widgetHolds([&] {
        if (id == kVeProperty_Minimized)
            out = Variant(frame->isMinimized());
        else if (id == kVeProperty_Maximized)
            out = Variant(frame->isMaximized());
        else if (id == kOpacity)
            out = Variant(frame->getOpacity());
    });
}

// False without a widget. The three window states also give false without a window interface, and
// otherwise return what widgetHolds gives. Ids that have no case here count as written.
bool WindowProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    UIWidget* widget = widgetOf(element);
    if (!widget)
        return false;
    UIWidgetWindowInterface* frame = widgetInterface<UIWidgetWindowInterface>(widget);
    switch (id) {
    case kVeProperty_Minimized:
        return frame && widgetHolds([&] { frame->setMinimized(value.getBool()); });
    case kVeProperty_Maximized:
        return frame && widgetHolds([&] { frame->setMaximized(value.getBool()); });
    case kOpacity:
        return frame && widgetHolds([&] { frame->setOpacity(value.getNumber()); });
    case kVeProperty_DefaultElement:
    case kVeProperty_CancelElement: {
        WindowElementBase* window = windowOf(element);
        if (!window)
            return true;
        // On the way through put, checkButtonElement has already limited the value to null or an
        // element that is no container.
        ElementBase* target = ElementBase::from(value);
        widgetHolds([&] {
            if (id == kVeProperty_DefaultElement)
                window->setDefaultElement(target);
            else
                window->setCancelElement(target);
        });
        return true;
    }
    default:
        return true;
    }
}

} // namespace Velt
