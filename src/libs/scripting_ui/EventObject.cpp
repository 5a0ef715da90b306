#include "libs/scripting_ui/EventObject.h"

#include "libs/scripting_ui/ClassRegistry.h"
#include "libs/scripting_ui/EventTarget.h"

#include "platform/jq/Array.h"
#include "platform/jq/Engine.h"
#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/Time.h"

#include <new>
#include <vector>

namespace JqObjects {

namespace {

using JqCore::Array;
using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace ErrorCode = JqCore::ErrorCode;

constexpr std::uint32_t kProperty = 0x10001;
constexpr std::uint32_t kMethod = 0x10005;

const JqCore::LivePropertyInfo kMembers[] = {
    {"captures", kEventCaptures, kProperty, nullptr},
    {"bubbles", kEventBubbles, kProperty, nullptr},
    {"cancelable", kEventCancelable, kProperty, nullptr},
    {"currentTarget", kEventCurrentTarget, kProperty, nullptr},
    {"eventPhase", kEventPhase, kProperty, nullptr},
    {"target", kEventTarget, kProperty, nullptr},
    {"timeStamp", kEventTimeStamp, kProperty, nullptr},
    {"type", kEventType, kProperty, nullptr},
    {"preventDefault", kEventPreventDefault, kMethod, nullptr},
    {"stopPropagation", kEventStopPropagation, kMethod, nullptr},
    {nullptr, 0, 0, nullptr},
};

Velt::ClassRegistry registry{kMembers};

const char16_t* PhaseText(EventPhase phase)
{
    static const char16_t* const texts[] = {u"none", u"capture", u"target", u"bubble"};
    return phase >= kPhaseNone && phase <= kPhaseBubble ? texts[phase] : texts[0];
}

} // namespace

/// One object of the event path with its listeners for the event's type. The node and its target are held, so that
/// neither goes while listeners run.
struct EventObject::PathNode {
    RefPtr<LiveObject> node;
    RefPtr<EventTarget> target;
    EventHandlerList* list;
};

EventObject::EventObject(String className)
    : EventObject(std::move(className), String(u"event"), true, false, false)
{
}

EventObject::EventObject(String className, String type, bool captures, bool bubbles, bool cancelable)
    : JqCore::LiveObject(std::move(className))
    , type_(std::move(type))
    , timeStamp_(JqCore::Time::getUTCTime())
    , captures_(captures)
    , bubbles_(bubbles)
    , cancelable_(cancelable)
{
    setPropertyManager(registry.acquire());
}

EventObject::~EventObject()
{
    registry.release();
}

void* EventObject::getAs(std::uint32_t tag)
{
    return tag == kEventInterface ? this : JqCore::LiveObject::getAs(tag);
}

const void* EventObject::getAs(std::uint32_t tag) const
{
    return tag == kEventInterface ? this : JqCore::LiveObject::getAs(tag);
}

int EventObject::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    if (lookupComponent(id))
        return JqCore::LiveObject::get(id, out, error);
    return getEventMember(id, out, error);
}

int EventObject::call(std::uint32_t id, const Array& args, Variant& result, JqCore::Error* error)
{
    if (lookupComponent(id))
        return JqCore::LiveObject::call(id, args, result, error);
    return callEventMember(id, args, result, error);
}

int EventObject::getEventMember(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    switch (id) {
    case kEventCaptures:
        out = Variant(captures_);
        return 0;
    case kEventBubbles:
        out = Variant(bubbles_);
        return 0;
    case kEventCancelable:
        out = Variant(cancelable_);
        return 0;
    case kEventCurrentTarget:
        out = Variant(currentTarget_.get());
        return 0;
    case kEventPhase:
        out = Variant(PhaseText(eventPhase_));
        return 0;
    case kEventTarget:
        out = Variant(target_.get());
        return 0;
    case kEventTimeStamp: {
        // A fresh Date of the stored time on every read; outside a running script, the time itself.
        JqScript::Engine* engine = JqScript::Engine::getCurrent();
        if (!engine) {
            out = Variant(timeStamp_);
            return 0;
        }
        const int code = engine->evaluate(String::print("new Date(%f)", timeStamp_), out);
        return setError(code, id, error);
    }
    case kEventType:
        out = Variant(type_);
        return 0;
    default:
        // A member declared here or by a component that leaves it to the event is one it does not have.
        if (lookupComponent(id) || (getPropertyManager() && getPropertyManager()->find(id)))
            return setError(ErrorCode::kNotHandled, id, error);
        return JqCore::LiveObject::get(id, out, error);
    }
}

int EventObject::callEventMember(std::uint32_t id, const Array& args, Variant& result, JqCore::Error* error)
{
    switch (id) {
    case kEventPreventDefault:
        result.erase();
        preventDefault();
        return 0;
    case kEventStopPropagation:
        result.erase();
        stopPropagation();
        return 0;
    default:
        if (lookupComponent(id))
            return setError(ErrorCode::kNoSuchMethod, id, error);
        return JqCore::LiveObject::call(id, args, result, error);
    }
}

int EventObject::clone(RefPtr<LiveObject>& out, JqCore::Error*) const
{
    out = RefPtr<EventObject>::make(getClassName());
    return 0;
}

int EventObject::initialize(const Array& args, JqCore::Error* error)
{
    if (args.isEmpty())
        return setError(ErrorCode::kMissingArgument, 0, error);
    type_ = args[0].getString();
    if (args.getLength() > 1)
        bubbles_ = args[1].getBool();
    if (args.getLength() > 2)
        cancelable_ = args[2].getBool();
    timeStamp_ = JqCore::Time::getUTCTime();
    return 0;
}

void EventObject::unregisterClass()
{
    const String name = getClassName();
    JqCore::LiveObject::removeFactory(this);
    JqScript::Engine::invalidateClassAll(name);
}

int EventObject::dispatch(LiveObject& targetObject)
{
    if (!eventTargetOf(targetObject))
        return setError(ErrorCode::kNotSupported, 0, nullptr);
    setTarget(&targetObject);
    int code = 0;
    try {
        code = runPhases();
    } catch (const std::bad_alloc&) {
        code = ErrorCode::kOutOfMemory;
    } catch (...) {
        code = ErrorCode::kInternal;
    }
    target_.reset();
    return code;
}

int EventObject::runPhases()
{
    // The path: the target and every ancestor that has listeners of this type, innermost first.
    std::vector<PathNode> path;
    EventTarget* const dispatchTarget = eventTargetOf(*target_);
    const std::uint32_t parentId = dispatchTarget ? dispatchTarget->getParentId() : 0;
    RefPtr<LiveObject> node = target_;
    while (node) {
        EventTarget* target = eventTargetOf(*node);
        if (target)
            if (EventHandlerList* list = target->getHandlerList(type_))
                path.push_back({node, RefPtr<EventTarget>(target), list});
        if (!captures_ && !bubbles_)
            break;
        Variant parent;
        if (parentId != 0) {
            if (node->get(parentId, parent, nullptr) != 0)
                break;
        } else if (!target || target->getParentObject(*node, parent) != 0) {
            break;
        }
        node = RefPtr<LiveObject>(parent.getLiveObject());
    }

    for (auto& p : path)
        ++p.list->nesting;
    // Runs when the phases end, also by an exception: no dispatch is left counted, and each list gets the changes
    // made to it meanwhile, so that the next dispatch sees the listeners added during this one.
    struct Finish {
        EventObject& event;
        std::vector<PathNode>& path;
        ~Finish()
        {
            event.currentTarget_.reset();
            event.eventPhase_ = kPhaseNone;
            for (auto& p : path)
                --p.list->nesting;
            for (auto& p : path)
                p.list->compact();
            path.clear();
        }
    } finish{*this, path};

    if (path.empty())
        return 0;

    if (captures_) {
        eventPhase_ = kPhaseCapture;
        for (auto it = path.rbegin(); it != path.rend() && !stopped_; ++it) {
            if (it->node == target_)
                continue;
            currentTarget_ = it->node;
            invokeList(*it->node, *it->list, true);
        }
    }
    // Between the phases the lists take the changes made during capture, unless an outer dispatch runs over them.
    for (auto& p : path)
        --p.list->nesting;
    for (auto& p : path)
        p.list->compact();
    for (auto& p : path)
        ++p.list->nesting;

    int code = 0;
    if (!stopped_ && path.front().node == target_) {
        eventPhase_ = kPhaseTarget;
        currentTarget_ = target_;
        code = invokeList(*target_, *path.front().list, false);
    }
    if (code == 0 && !stopped_ && bubbles_) {
        eventPhase_ = kPhaseBubble;
        for (auto it = path.begin(); it != path.end() && !stopped_; ++it) {
            if (it->node == target_)
                continue;
            currentTarget_ = it->node;
            invokeList(*it->node, *it->list, false);
        }
    }
    return code;
}

int EventObject::invokeList(LiveObject& node, EventHandlerList& list, bool useCapture)
{
    Array args;
    args.add(Variant(static_cast<LiveObject*>(this)));
    int code = 0;
    // Records are only appended while the list is nested, so indexes stay valid; the new ones are not yet active.
    for (std::size_t i = 0; i < list.records.size(); ++i) {
        EventHandlerData& record = *list.records[i];
        if (!engineFilter_.isEmpty() && engineFilter_ != record.engineName)
            continue;
        if (record.useCapture != useCapture || record.state != EventHandlerData::kActive)
            continue;
        JqScript::Engine* engine = JqScript::Engine::findEngine(record.engineName);
        if (!engine)
            continue;
        if (record.handler.isUndefined()) {
            const EventMessage message(record.type, record.handler);
            if (node.notify(message))
                record.setHandler(message.handler);
            continue;
        }
        if (record.handler.isNull())
            continue;
        Variant result;
        const Variant handler = record.handler;
        if (handler.isFunction())
            engine->callFunction(handler, &node, args, result);
        else
            engine->evaluate(handler.getString(), result, &node);
        code = engine->getLastError().getCode();
    }
    return code;
}

} // namespace JqObjects
