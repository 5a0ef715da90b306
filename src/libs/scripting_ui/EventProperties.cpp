#include "libs/scripting_ui/EventProperties.h"

#include "libs/scripting_ui/ClassRegistry.h"
#include "libs/scripting_ui/EventTarget.h"
#include "libs/scripting_ui/VeEventObject.h"

#include "platform/jq/Array.h"
#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"

namespace Velt {

namespace {

using JqCore::Array;
using JqCore::LiveObject;
using JqCore::LivePropertyInfo;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
using JqObjects::EventObject;
namespace ErrorCode = JqCore::ErrorCode;

constexpr std::uint32_t kProperty = 0x10001; // read-only, byte 1
constexpr std::uint32_t kMethod = 0x10005;

const LivePropertyInfo kStaticTable[] = {
    {"NOT_DISPATCHING", kEventNotDispatching, kProperty, nullptr},
    {"CAPTURING_PHASE", kEventCapturingPhase, kProperty, nullptr},
    {"AT_TARGET", kEventAtTarget, kProperty, nullptr},
    {"BUBBLING_PHASE", kEventBubblingPhase, kProperty, nullptr},
    {nullptr, 0, 0, nullptr},
};
const LivePropertyInfo kEventTable[] = {
    {"captures", JqObjects::kEventCaptures, kProperty, nullptr},
    {"bubbles", JqObjects::kEventBubbles, kProperty, nullptr},
    {"cancelable", JqObjects::kEventCancelable, kProperty, nullptr},
    {"currentTarget", JqObjects::kEventCurrentTarget, kProperty, nullptr},
    {"eventPhase", JqObjects::kEventPhase, kProperty, nullptr},
    {"target", JqObjects::kEventTarget, kProperty, nullptr},
    {"timeStamp", JqObjects::kEventTimeStamp, kProperty, nullptr},
    {"type", JqObjects::kEventType, kProperty, nullptr},
    {"preventDefault", JqObjects::kEventPreventDefault, kMethod, nullptr},
    {"stopPropagation", JqObjects::kEventStopPropagation, kMethod, nullptr},
    {"initEvent", kEventInitEvent, kMethod, nullptr},
    {nullptr, 0, 0, nullptr},
};
const LivePropertyInfo kUIEventTable[] = {
    {"view", kEventView, kProperty, nullptr},
    {"detail", kEventDetail, kProperty, nullptr},
    {"initUIEvent", kEventInitUIEvent, kMethod, nullptr},
    {nullptr, 0, 0, nullptr},
};
const LivePropertyInfo kKeyboardStaticTable[] = {
    {"DOM_KEY_LOCATION_STANDARD", kEventKeyLocationStandard, kProperty, nullptr},
    {"DOM_KEY_LOCATION_LEFT", kEventKeyLocationLeft, kProperty, nullptr},
    {"DOM_KEY_LOCATION_RIGHT", kEventKeyLocationRight, kProperty, nullptr},
    {"DOM_KEY_LOCATION_NUMPAD", kEventKeyLocationNumpad, kProperty, nullptr},
    {nullptr, 0, 0, nullptr},
};
const LivePropertyInfo kKeyboardTable[] = {
    {"keyName", kEventKeyName, kProperty, nullptr},
    {"keyIdentifier", kEventKeyIdentifier, kProperty, nullptr},
    {"keyLocation", kEventKeyLocation, kProperty, nullptr},
    {"ctrlKey", kEventCtrlKey, kProperty, nullptr},
    {"altKey", kEventAltKey, kProperty, nullptr},
    {"shiftKey", kEventShiftKey, kProperty, nullptr},
    {"metaKey", kEventMetaKey, kProperty, nullptr},
    {"getModifierState", kEventGetModifierState, kMethod, nullptr},
    {"initKeyboardEvent", kEventInitKeyboardEvent, kMethod, nullptr},
    {nullptr, 0, 0, nullptr},
};
const LivePropertyInfo kMouseTable[] = {
    {"altKey", kEventAltKey, kProperty, nullptr},
    {"button", kEventButton, kProperty, nullptr},
    {"clientX", kEventClientX, kProperty, nullptr},
    {"clientY", kEventClientY, kProperty, nullptr},
    {"ctrlKey", kEventCtrlKey, kProperty, nullptr},
    {"detail", kEventDetail, kProperty, nullptr},
    {"metaKey", kEventMetaKey, kProperty, nullptr},
    {"screenX", kEventScreenX, kProperty, nullptr},
    {"screenY", kEventScreenY, kProperty, nullptr},
    {"shiftKey", kEventShiftKey, kProperty, nullptr},
    {"relatedTarget", kEventRelatedTarget, kProperty, nullptr},
    {"getModifierState", kEventGetModifierState, kMethod, nullptr},
    {"initMouseEvent", kEventInitMouseEvent, kMethod, nullptr},
    {nullptr, 0, 0, nullptr},
};
const LivePropertyInfo kEventsTable[] = {
    {"createEvent", 0, JqCore::MemberFlags(JqCore::kKindMethod, 0), nullptr},
    {nullptr, 0, 0, nullptr},
};
const LivePropertyInfo kVeltEventsTable[] = {
    {"events", kVeltEvents, kProperty, nullptr},
    {nullptr, 0, 0, nullptr},
};

ClassRegistry eventsRegistry{kEventsTable};
ClassRegistry veltEventsRegistry{kVeltEventsTable};

EventObject* EventOf(LiveObject& object)
{
    return static_cast<EventObject*>(object.getAs(JqObjects::kEventInterface));
}

/// The four constants of a static table, 0 to 3 in table order.
int StaticConstant(LiveObject& object, std::uint32_t id, std::uint32_t first, Variant& out, JqCore::Error* error)
{
    if (id < first || id > first + 3)
        return object.setError(ErrorCode::kNotHandled, id, error);
    out = Variant(int(id - first));
    return 0;
}

/// The event's own get, for the ids a component leaves to it.
int EventGet(LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    EventObject* event = EventOf(object);
    if (!event)
        return object.setError(ErrorCode::kMissingObject, id, error);
    return event->getEventMember(id, out, error);
}

int EventCall(LiveObject& object, std::uint32_t id, const Array& args, Variant& result, JqCore::Error* error)
{
    EventObject* event = EventOf(object);
    if (!event)
        return object.setError(ErrorCode::kMissingObject, id, error);
    return event->callEventMember(id, args, result, error);
}

/// Runs the event's initialisation unless it is being dispatched, when the call silently does nothing.
int InitWhenIdle(LiveObject& object, std::uint32_t id, const Array& args, JqCore::Error* error)
{
    EventObject* event = EventOf(object);
    if (!event)
        return object.setError(ErrorCode::kMissingObject, id, error);
    if (event->getEventPhase() != JqObjects::kPhaseNone)
        return 0;
    // The initialisation records its own failure.
    return event->initialize(args, error);
}

/// Keyboard modifier keys read as undefined while they are themselves the key of the event.
bool IsModifierKey(std::uint32_t code)
{
    return code == 16 || code == 17 || code == 18 || code == 91 || code == kNoKey;
}

std::uint32_t ModifierBitOf(std::uint32_t id)
{
    switch (id) {
    case kEventCtrlKey:
        return kModifierCtrl;
    case kEventAltKey:
        return kModifierAlt;
    case kEventShiftKey:
        return kModifierShift;
    case kEventMetaKey:
        return kModifierMeta;
    default:
        return 0;
    }
}

} // namespace

VeEventStaticProperties::VeEventStaticProperties()
    : SharedEventComponent(kStaticTable)
{
}

int VeEventStaticProperties::get(LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    return StaticConstant(object, id, kEventNotDispatching, out, error);
}

VeEventProperties::VeEventProperties()
    : SharedEventComponent(kEventTable)
{
}

int VeEventProperties::get(LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    if (id == JqObjects::kEventPhase) {
        EventObject* event = EventOf(object);
        if (!event)
            return object.setError(ErrorCode::kMissingObject, id, error);
        out = Variant(int(event->getEventPhase()));
        return 0;
    }
    return EventGet(object, id, out, error);
}

int VeEventProperties::call(LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
                            JqCore::Error* error)
{
    if (id == kEventInitEvent)
        return InitWhenIdle(object, id, args, error);
    return EventCall(object, id, args, result, error);
}

VeUIEventProperties::VeUIEventProperties()
    : SharedEventComponent(kUIEventTable)
{
}

int VeUIEventProperties::get(LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    auto* event = dynamic_cast<VeUIEventObject*>(EventOf(object));
    if (!event)
        return EventGet(object, id, out, error);
    switch (id) {
    case kEventView:
        out = event->getView();
        return 0;
    case kEventDetail:
        out = Variant(event->getDetail());
        return 0;
    default:
        return EventGet(object, id, out, error);
    }
}

int VeUIEventProperties::call(LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
                              JqCore::Error* error)
{
    if (id == kEventInitUIEvent)
        return InitWhenIdle(object, id, args, error);
    return EventCall(object, id, args, result, error);
}

W3CKeyboardEventStaticProperties::W3CKeyboardEventStaticProperties()
    : SharedEventComponent(kKeyboardStaticTable)
{
}

int W3CKeyboardEventStaticProperties::get(LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    return StaticConstant(object, id, kEventKeyLocationStandard, out, error);
}

W3CKeyboardEventProperties::W3CKeyboardEventProperties()
    : SharedEventComponent(kKeyboardTable)
{
}

int W3CKeyboardEventProperties::get(LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    auto* event = dynamic_cast<W3CKeyboardEventObject*>(EventOf(object));
    if (!event)
        return EventGet(object, id, out, error);
    const KeyState& key = event->getKeyState();
    switch (id) {
    case kEventCtrlKey:
    case kEventAltKey:
    case kEventShiftKey:
    case kEventMetaKey:
        out.erase();
        if (!IsModifierKey(key.getKeyCode()))
            out = Variant(key.getModifiers().hasAny(ModifierBitOf(id)));
        return 0;
    case kEventKeyName: {
        out.erase();
        const String name = key.getKeyCode() == kNoKey ? String() : keyNameOf(key.getKeyCode());
        if (!name.isEmpty())
            out = Variant(name);
        return 0;
    }
    case kEventKeyIdentifier:
        out.erase();
        event->getKeyIdentifier(out);
        return 0;
    case kEventKeyLocation:
        out = Variant(key.getKeyLocation());
        return 0;
    default:
        return EventGet(object, id, out, error);
    }
}

int W3CKeyboardEventProperties::call(LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
                                     JqCore::Error* error)
{
    auto* event = dynamic_cast<W3CKeyboardEventObject*>(EventOf(object));
    if (event && id == kEventGetModifierState) {
        if (args.getLength() == 1)
            event->getModifierState(args[0].getString(), result);
        return 0;
    }
    if (id == kEventInitKeyboardEvent)
        return InitWhenIdle(object, id, args, error);
    return EventCall(object, id, args, result, error);
}

W3CMouseEventProperties::W3CMouseEventProperties()
    : SharedEventComponent(kMouseTable)
{
}

int W3CMouseEventProperties::get(LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    auto* event = dynamic_cast<W3CMouseEventObject*>(EventOf(object));
    if (!event)
        return EventGet(object, id, out, error);
    const MouseState& mouse = event->getMouseState();
    out.erase();
    switch (id) {
    case kEventDetail:
        if (mouse.getEventType() >= kMouseDown && mouse.getEventType() <= kMouseClick)
            out = Variant(event->getDetail());
        return 0;
    case kEventScreenX:
        out = Variant(mouse.getScreenX());
        return 0;
    case kEventScreenY:
        out = Variant(mouse.getScreenY());
        return 0;
    case kEventClientX:
        out = Variant(mouse.getClientX());
        return 0;
    case kEventClientY:
        out = Variant(mouse.getClientY());
        return 0;
    case kEventCtrlKey:
    case kEventAltKey:
    case kEventShiftKey:
    case kEventMetaKey:
        out = Variant(event->getModifiers().hasAny(ModifierBitOf(id)));
        return 0;
    case kEventButton:
        if (mouse.getButton() != -1)
            out = Variant(mouse.getButton());
        return 0;
    case kEventRelatedTarget:
        if (LiveObject* related = mouse.getRelatedTarget())
            out = Variant(related);
        return 0;
    default:
        return EventGet(object, id, out, error);
    }
}

int W3CMouseEventProperties::call(LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
                                  JqCore::Error* error)
{
    auto* event = dynamic_cast<W3CMouseEventObject*>(EventOf(object));
    if (event && id == kEventGetModifierState) {
        if (args.getLength() == 1)
            event->getModifierState(args[0].getString(), result);
        return 0;
    }
    if (id == kEventInitMouseEvent)
        return InitWhenIdle(object, id, args, error);
    return EventCall(object, id, args, result, error);
}

EventsProperties::EventsProperties()
{
    setPropertyManager(eventsRegistry.acquire());
}

EventsProperties::~EventsProperties()
{
    eventsRegistry.release();
}

int EventsProperties::call(std::uint32_t id, const Array& args, Variant& result, JqCore::Error* error)
{
    if (id != 0)
        return setError(ErrorCode::kNoSuchMethod, id, error);
    result.erase();
    if (args[0].isUndefined())
        return setError(ErrorCode::kMissingArgument, id, error);
    const String name = args[0].getString();
    RefPtr<LiveObject> event;
    if (name == String(u"Event"))
        event = RefPtr<VeEventObject>::make();
    else if (name == String(u"UIEvent"))
        event = RefPtr<VeUIEventObject>::make();
    else if (name == String(u"KeyboardEvent"))
        event = RefPtr<W3CKeyboardEventObject>::make();
    else if (name == String(u"MouseEvent"))
        event = RefPtr<W3CMouseEventObject>::make();
    if (!event) {
        if (error)
            error->push(ErrorCode::kBadArgument, name);
        return ErrorCode::kBadArgument;
    }
    result = Variant(event);
    return 0;
}

VeltEventsProperties::VeltEventsProperties()
    : RegistryComponent(veltEventsRegistry)
{
}

VeltEventsProperties::~VeltEventsProperties() = default;

int VeltEventsProperties::get(LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    if (id != kVeltEvents)
        return object.setError(ErrorCode::kNotHandled, id, error);
    out = Variant(RefPtr<LiveObject>::adopt(new EventsProperties()));
    return 0;
}

} // namespace Velt
