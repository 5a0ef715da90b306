#include "libs/scripting_ui/EventNotifiers.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/VeEventObject.h"

#include "platform/jq/Refcountable.h"

namespace Velt {

namespace {

using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;

/// Dispatches `event` to `target` through the element's dispatchEvent, which traces it, and answers whether a
/// listener prevented its default action. The event is invalidated afterwards: scripts that kept it can no longer
/// use it.
bool Dispatch(JqObjects::EventObject& event, ElementBase& target)
{
    const RefPtr<LiveObject> keep(&target);
    Variant answered;
    const int code = target.dispatchEvent(event, answered, nullptr);
    const bool prevented = code == 0 && event.isDefaultPrevented();
    event.invalidate();
    return prevented;
}

bool IsAlive(ElementBase* target)
{
    return target && target->isAlive();
}

} // namespace

KeyboardEventNotifier::KeyboardEventNotifier(const KeyState& keyState, ElementBase* target)
{
    String type;
    if (!IsAlive(target) || keyState.keyEventTypeName(type).isEmpty())
        return;
    auto event =
        RefPtr<W3CKeyboardEventObject>::make(keyState, Variant(static_cast<LiveObject*>(target)), true, true, true);
    defaultPrevented_ = Dispatch(*event, *target);
}

MouseEventNotifier::MouseEventNotifier(const MouseState& mouseState, const KeyModifierState& modifiers,
                                       const KeyModeState& modes)
{
    ElementBase* target = ElementBase::from(mouseState.getTarget());
    String type;
    if (!IsAlive(target) || mouseState.mouseEventTypeName(type).isEmpty())
        return;
    const bool cancelable = mouseState.getEventType() != kMouseMove;
    auto event = RefPtr<W3CMouseEventObject>::make(mouseState, modifiers, modes, true, true, cancelable,
                                                   Variant(static_cast<LiveObject*>(target)), mouseState.getDetail());
    defaultPrevented_ = Dispatch(*event, *target);
}

} // namespace Velt
