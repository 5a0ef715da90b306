/*
 * Serves what a control adds to its element: being the window's active control, a shortcut key,
 * and notify, which plays an event. A write goes through put, which converts the value and, for
 * the active state, keeps the window's focus element in step. notify hands the event to a live
 * widget, or acts it out on the element when there is none. The two widget functions at the end
 * carry the active state between element and widget; the shortcut key has no widget call here.
 */
#include "libs/scripting_ui/ControlProperties.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/KeyState.h"
#include "libs/scripting_ui/ManagerSupport.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/WindowElement.h"

namespace Velt {

namespace {

using namespace manager;
namespace Code = JqCore::ErrorCode;

/// One active control per window: the window's focus element follows the control that becomes active.
void noteActivation(ElementBase& element, bool active)
{
    // An element without a living window above it is left alone, and so is the window itself,
    // which must not become its own focus element.
    ElementBase* top = element.getWindow(true);
    auto* window = top ? static_cast<WindowElementBase*>(top->getAs(ElementTag::kWindow)) : nullptr;
    if (!window || static_cast<ElementBase*>(window) == &element)
        return;
    ElementBase* focus = window->getFocusElement();
    if (active) {
        // The former holder is told first. Where this manager serves its active property, that put
        // comes back into noteActivation with false and empties the window's focus element, which
        // the next statement then fills with the new one.
        if (focus && focus != &element)
            focus->put(kVeProperty_Active, Variant(false));
        window->setFocusElement(&element);
    } else if (focus == &element) {
        // A control that goes inactive without being the recorded one must not wipe out another
        // control's record.
        window->setFocusElement(nullptr);
    }
}

bool isEnabled(ElementBase& element, UIWidget* widget)
{
    // A live widget decides by itself. Without one the stored property counts, and an undefined
    // value means not enabled here, so notify then does nothing and returns 0.
    if (widget)
        return widget->isEnabled();
    Variant enabled;
    element.get(kVeProperty_Enabled, enabled);
    return enabled.isDefined() && enabled.getBool();
}

int notifyElement(ElementBase& element, const Array& args, Variant& result, JqCore::Error* error)
{
    // A handler may drop the last outside reference to the element; this one keeps it alive until
    // the function returns.
    const RefPtr<LiveObject> keep(&element);
    UIWidget* widget = element.getWidget();
    if (!isEnabled(element, widget))
        return 0;
    result.erase();
    // A missing or undefined first argument selects the element's default handler. If that is
    // absent too, the name is empty and the call ends with 0.
    const String name = args.getLength() > 0 && args[0].isDefined()
                            ? args[0].getString()
                            : String(element.getDefaultHandlerName() ? element.getDefaultHandlerName() : "");
    if (name.isEmpty())
        return 0;
    Array rest;
    for (std::size_t i = 1; i < args.getLength(); ++i)
        rest.add(args[i]);
    if (widget) {
        // The widget receives the event's name and the remaining arguments but not result, which
        // therefore stays erased.
        widget->notify(name, rest);
        return 0;
    }
    const char* defaultHandler = element.getDefaultHandlerName();
    // Without a widget nothing else flips a two-state control, so its default event does it here,
    // before the handler runs. With a value of false, notify() first stores true, and the handler
    // then reads true.
    if ((element.getKindFlags() & ElementKind::kBoolValue) && defaultHandler && name == String(defaultHandler)) {
        Variant value;
        element.get(kVeProperty_Value, value);
        element.put(kVeProperty_Value, Variant(!value.getBool()));
    }
    if (name == String(u"onClose"))
        return element.call(kVeProperty_Close, rest, result, error);
    const int code = element.invokeHandler(name, rest, result, error);
    // A control whose script defines no handler for the event is no failure.
    return code == Code::kNoSuchMethod ? 0 : code;
}

} // namespace

const JqCore::LivePropertyInfo ControlProperties::kTable[] = {
    {"active", kVeProperty_Active, kReadWrite, "boolean"},
    {"notify", kVeProperty_Notify, kMethod, "undefined,event:string"},
    {"shortcutKey", kVeProperty_ShortcutKey, kReadWrite, "string"},
    {nullptr, 0, 0, nullptr},
};

String ControlProperties::normalizeShortcutKey(const Variant& value)
{
    const String text = value.getString();
    String name;
    if (text.length() == 1) {
        const std::uint32_t code = keyCodeOfChar(text[0]);
        if (code != kNoKey)
            name = keyNameOf(code);
    } else if (text.length() > 1 && keyCodeOfName(text) != kNoKey) {
        // A key name is checked but kept as it was written; just the one-character form is
        // replaced by the key's own name.
        name = text;
    }
    if (name.isEmpty())
        throw RuntimeError(Code::kBadArgument, value);
    return name;
}

int ControlProperties::put(LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    return convertAndPut(object, id, value, error, [&](Variant& converted) {
        switch (id) {
        case kVeProperty_Active: {
            converted = Variant(converted.getBool());
            if (ElementBase* element = elementOf(object))
                noteActivation(*element, converted.getBool());
            return;
        }
        case kVeProperty_ShortcutKey:
            converted = Variant(normalizeShortcutKey(converted));
            return;
        default:
            throw RuntimeError(Code::kNotHandled);
        }
    });
}

int ControlProperties::call(LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
                            JqCore::Error* error)
{
    if (id != kVeProperty_Notify)
        return object.setError(Code::kNoSuchMethod, id, error);
    ElementBase* element = elementOf(object);
    if (!element)
        return object.setError(Code::kMissingObject, id, error);
    int code = 0;
    try {
        // A RuntimeError from the event's path is turned into a code here, so that setError can
        // report it against the notify id.
        code = notifyElement(*element, args, result, error);
    } catch (const RuntimeError& failure) {
        code = failure.report(error, id);
    }
    return object.setError(code, id, error);
}

void ControlProperties::initDefaults(ElementBase&)
{
    setDefault(kVeProperty_Active, Variant(false));
}

void ControlProperties::readFromWidget(ElementBase& element, std::uint32_t id, Variant& out)
{
    UIWidget* widget = widgetOf(element);
    if (widget && id == kVeProperty_Active)
        widgetHolds([&] { out = Variant(widget->isActive()); });
}

bool ControlProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    UIWidget* widget = widgetOf(element);
    if (!widget)
        return false;
    if (id == kVeProperty_Active)
        return widgetHolds([&] { widget->setActive(value.getBool()); });
    // With a live widget the other ids count as written, although nothing is passed to it.
    return true;
}

} // namespace Velt
