/*
 * Carries script reads and writes of element properties between an element's own store and its
 * platform widget. A get asks the element first and falls back on the manager's default; a put
 * stores first, then pushes a changed value to the widget and records whether the widget took it.
 * Two hooks installed at static initialization let the element's store call back into the manager
 * that serves an id. The guarded helpers turn a raised RuntimeError into an error code, so derived
 * managers can simply throw.
 */
#include "libs/scripting_ui/UIElementProperties.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/ElementHooks.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UIWidget.h"

#include "platform/jq/Error.h"
#include "platform/jq/LiveObject.h"

namespace Velt {

namespace {

using JqCore::LiveObject;
using JqCore::Variant;
namespace CoreError = JqCore::ErrorCode;

/// The element's store reaches the widget through the manager that serves the id.
[[maybe_unused]] const bool installed = [] {
    auto& hooks = getElementHooks();
    hooks.readFromWidget = [](JqCore::LiveComponent& component, ElementBase& element, std::uint32_t id, Variant& out) {
        auto* manager = dynamic_cast<UIElementProperties*>(&component);
        // The answer says only that a manager was found, so it is true even when the manager read
        // nothing and `out` is untouched.
        if (manager)
            manager->readFromWidget(element, id, out);
        return manager != nullptr;
    };
    hooks.writeToWidget = [](JqCore::LiveComponent& component, ElementBase& element, std::uint32_t id,
                             const Variant& value) {
        auto* manager = dynamic_cast<UIElementProperties*>(&component);
        // False covers two cases: the component is no property manager, or its widget does not
        // hold the value.
        return manager && manager->writeToWidget(element, id, value);
    };
    return true;
}();

} // namespace

UIElementProperties::UIElementProperties(const JqCore::LivePropertyManager* sharedRegistry)
    : JqCore::LiveComponent(sharedRegistry)
{
}

UIElementProperties::~UIElementProperties() = default;

ElementBase* UIElementProperties::elementOf(LiveObject& object)
{
    // getAs yields an untyped pointer, so the cast is right only while the tag and the type named
    // here belong together.
    return static_cast<ElementBase*>(object.getAs(ElementTag::kElement));
}

UIWidget* UIElementProperties::widgetOf(ElementBase& element)
{
    return static_cast<UIWidget*>(element.getAs(ElementTag::kWidget));
}

int UIElementProperties::get(LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    ElementBase* element = elementOf(object);
    if (!element)
        return object.setError(CoreError::kMissingObject, id, error);
    element->getProperty(id, out);
    // Only undefined gives way to the default; a stored 0 or false is a value and is returned as
    // it is.
    if (out.isUndefined())
        out = getDefault(id);
    return 0;
}

int UIElementProperties::put(LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    ElementBase* element = elementOf(object);
    if (!element)
        return object.setError(CoreError::kMissingObject, id, error);
    // An unchanged value is neither stored again nor pushed to the widget.
    if (element->setProperty(id, value, true)) {
        const bool held = writeToWidget(*element, id, value);
        // A widget that did not take the value is no error: the element keeps the value, the put
        // still answers 0, and only this mark tells the difference.
        element->setWidgetSynced(id, held);
    }
    return 0;
}

int UIElementProperties::convertAndPut(LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error,
                                       const std::function<void(Variant&)>& convert)
{
    int code = 0;
    try {
        Variant converted = value;
        convert(converted);
        // The qualified name bypasses virtual dispatch. A derived put that calls convertAndPut
        // would otherwise be entered again from here without end. Being inside the try, a
        // RuntimeError raised while the widget is written also becomes a code.
        code = UIElementProperties::put(object, id, converted, error);
    } catch (const RuntimeError& e) {
        code = e.report(error, id);
    }
    return object.setError(code, id, error);
}

int UIElementProperties::guardedCall(LiveObject& object, std::uint32_t id, Variant& result, JqCore::Error* error,
                                     const std::function<void()>& body)
{
    return guardedCodeCall(object, id, result, error, [&] {
        body();
        return 0;
    });
}

int UIElementProperties::guardedCodeCall(LiveObject& object, std::uint32_t id, Variant& result, JqCore::Error* error,
                                         const std::function<int()>& body)
{
    result.erase();
    int code = 0;
    try {
        code = body();
    } catch (const RuntimeError& e) {
        code = e.report(error, id);
    }
    return object.setError(code, id, error);
}

void UIElementProperties::linkToProperty(LiveObject& element, std::uint32_t id, const Variant& out)
{
    if (LiveObject* value = out.getLiveObject())
        value->setAutostore(&element, id);
}

void UIElementProperties::followStoredIdentity(ElementBase& element, std::uint32_t id, LiveObject& made)
{
    Variant stored;
    element.getProperty(id, stored);
    // With no object stored, `made` keeps the number it has. With one numbered 7 stored, `made`
    // gets 8.
    if (const LiveObject* current = stored.getLiveObject())
        made.setObjectID(current->getObjectID() + 1);
}

void UIElementProperties::initDefaults(ElementBase&) { }

void UIElementProperties::setDefault(std::uint32_t id, const Variant& value)
{
    defaults_[id] = value;
}

const Variant& UIElementProperties::getDefault(std::uint32_t id) const
{
    // A static value, because the function returns a reference that must outlive the call.
    static const Variant none;
    const auto it = defaults_.find(id);
    return it == defaults_.end() ? none : it->second;
}

void UIElementProperties::readFromWidget(ElementBase&, std::uint32_t, Variant&) { }

bool UIElementProperties::writeToWidget(ElementBase&, std::uint32_t, const Variant&)
{
    // True although nothing is written, so put marks an id without a widget side as synced.
    return true;
}

} // namespace Velt
