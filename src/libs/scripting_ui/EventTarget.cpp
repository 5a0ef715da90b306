#include "libs/scripting_ui/EventTarget.h"

#include "libs/scripting_ui/ClassRegistry.h"
#include "libs/scripting_ui/EventObject.h"

#include "platform/jq/Array.h"
#include "platform/jq/Engine.h"
#include "platform/jq/Error.h"
#include "platform/jq/LiveObject.h"

namespace JqObjects {

namespace {

using JqCore::Array;
using JqCore::LiveObject;
using JqCore::String;
using JqCore::Variant;
namespace ErrorCode = JqCore::ErrorCode;

enum MethodID : std::uint32_t { kDispatchEvent = 1, kAddEventListener = 2, kRemoveEventListener = 3 };

constexpr std::uint32_t kMethod = 0xFF0005;

const JqCore::LivePropertyInfo kMethods[] = {
    {"addEventListener", kAddEventListener, kMethod, nullptr},
    {"removeEventListener", kRemoveEventListener, kMethod, nullptr},
    {"dispatchEvent", kDispatchEvent, kMethod, nullptr},
    {nullptr, 0, 0, nullptr},
};

Velt::ClassRegistry registry{kMethods};

JqCore::Broadcaster* EngineOf(const Variant& handler)
{
    return handler.getOmbrelEngine();
}

String RunningEngineName()
{
    const JqScript::Engine* engine = JqScript::Engine::getCurrent();
    return engine ? engine->getName() : String();
}

} // namespace

EventHandlerData::EventHandlerData(String type, const Variant& handler, bool useCapture, String engineName)
    : type(std::move(type))
    , engineName(std::move(engineName))
    , useCapture(useCapture)
{
    setHandler(handler);
}

EventHandlerData::~EventHandlerData()
{
    if (engine_)
        engine_->removeListener(this, JqCore::kMessageEngineShutdown);
}

void EventHandlerData::setHandler(const Variant& value)
{
    JqCore::Broadcaster* engine = EngineOf(value);
    if (engine != engine_) {
        if (engine_)
            engine_->removeListener(this, JqCore::kMessageEngineShutdown);
        if (engine)
            engine->addListener(this, JqCore::kMessageEngineShutdown);
        engine_ = engine;
    }
    handler = value;
}

bool EventHandlerData::notify(const JqCore::DataMessage& message)
{
    if (message.getID() == JqCore::kMessageEngineShutdown && engine_) {
        engine_->removeListener(this, JqCore::kMessageEngineShutdown);
        engine_ = nullptr;
        handler = Variant::null();
        return true;
    }
    if (message.getID() == JqCore::kMessageDeleted && message.getData() == engine_)
        engine_ = nullptr;
    return false;
}

void EventHandlerList::compact()
{
    if (nesting != 0 || !dirty)
        return;
    std::erase_if(records, [](const auto& r) { return r->state == EventHandlerData::kRemoved; });
    for (auto& r : records)
        r->state = EventHandlerData::kActive;
    dirty = false;
}

EventTarget::EventTarget(std::uint32_t parentId)
    : JqCore::LiveComponent(registry.acquire())
    , parentId_(parentId)
{
}

EventTarget::~EventTarget()
{
    handlers_.clear();
    registry.release();
}

std::uint32_t EventTarget::getType(std::uint32_t id) const
{
    return id == kEventTargetType ? 1 : JqCore::LiveComponent::getType(id);
}

int EventTarget::getParentObject(LiveObject&, Variant& out)
{
    out.erase();
    return ErrorCode::kNotHandled;
}

EventHandlerList* EventTarget::getHandlerList(const String& type)
{
    auto* list = handlers_.get(type);
    return list ? list->get() : nullptr;
}

EventHandlerData* EventTarget::findHandler(const String& type, const Variant& handler, bool useCapture,
                                           const String& engineName)
{
    EventHandlerList* list = getHandlerList(type);
    if (!list)
        return nullptr;
    const String text = handler.getString();
    for (auto& record : list->records)
        if (record->state != EventHandlerData::kRemoved && record->type == type && record->useCapture == useCapture
            && record->engineName == engineName && record->handler.getString() == text)
            return record.get();
    return nullptr;
}

bool EventTarget::addHandler(const String& type, const Variant& handler, bool useCapture, String engineName)
{
    if (handler.isFunction())
        if (const JqScript::Engine* owner = handler.getOmbrelEngine())
            engineName = owner->getName();
    if (findHandler(type, handler, useCapture, engineName))
        return false;
    EventHandlerList* list = getHandlerList(type);
    if (!list) {
        handlers_.put(type, std::make_unique<EventHandlerList>());
        list = getHandlerList(type);
    }
    list->records.push_back(std::make_unique<EventHandlerData>(type, handler, useCapture, std::move(engineName)));
    list->dirty = true;
    list->compact();
    return true;
}

bool EventTarget::removeHandler(const String& type, const Variant& handler, bool useCapture, const String& engineName)
{
    EventHandlerData* record = findHandler(type, handler, useCapture, engineName);
    EventHandlerList* list = getHandlerList(type);
    if (record) {
        record->state = EventHandlerData::kRemoved;
        list->dirty = true;
    }
    if (list)
        list->compact();
    return record != nullptr;
}

int EventTarget::call(LiveObject& object, std::uint32_t id, const Array& args, Variant& result, JqCore::Error* error)
{
    switch (id) {
    case kAddEventListener:
        return object.setError(addEventListener(object, args, result), id, error);
    case kRemoveEventListener:
        return object.setError(removeEventListener(object, args, result), id, error);
    case kDispatchEvent:
        return object.setError(dispatchEvent(object, args, result), id, error);
    default:
        return JqCore::LiveComponent::call(object, id, args, result, error);
    }
}

int EventTarget::addEventListener(LiveObject& object, const Array& args, Variant& result)
{
    if (args.getLength() < 2)
        return 0;
    const bool useCapture = args.getLength() > 2 && args[2].getBool();
    const bool added = addHandler(args[0].getString(), args[1], useCapture, RunningEngineName());
    if (added) {
        if (holdReferences_)
            object.addRef();
        object.addListener(this, JqCore::kMessageInvalidated);
        ++listenerCount_;
    }
    result = Variant(added);
    return 0;
}

int EventTarget::removeEventListener(LiveObject& object, const Array& args, Variant& result)
{
    if (args.getLength() < 2)
        return ErrorCode::kMissingArgument;
    const bool useCapture = args.getLength() > 2 && args[2].getBool();
    const bool removed = removeHandler(args[0].getString(), args[1], useCapture, RunningEngineName());
    result = Variant(removed);
    if (removed) {
        --listenerCount_;
        if (listenerCount_ < 1)
            object.removeListener(this, JqCore::kMessageInvalidated);
        // Last, since the reference released may be the object's last.
        if (holdReferences_)
            object.release();
    }
    return 0;
}

int EventTarget::dispatchEvent(LiveObject& object, const Array& args, Variant& result)
{
    LiveObject* live = args[0].getLiveObject();
    auto* event = live ? static_cast<EventObject*>(live->getAs(kEventInterface)) : nullptr;
    if (!event)
        return ErrorCode::kNotHandled;
    const JqCore::RefPtr<LiveObject> keep(live);
    event->setTarget(&object);
    const int code = event->dispatch(object);
    if (code == 0)
        result = Variant(!event->isDefaultPrevented());
    return code;
}

bool EventTarget::notify(const JqCore::DataMessage& message)
{
    if (message.getID() != JqCore::kMessageInvalidated)
        return false;
    auto* object = dynamic_cast<LiveObject*>(static_cast<JqCore::Broadcaster*>(message.getData()));
    if (!object || !holdReferences_ || listenerCount_ < 1)
        return false;
    // The object goes: the references its listeners held are given back once, and later removals give none.
    holdReferences_ = false;
    for (std::int32_t i = 0; i < listenerCount_; ++i)
        object->release();
    return true;
}

EventTarget* eventTargetOf(LiveObject& object)
{
    for (const auto& component : object.getComponents())
        if (component->getType(kEventTargetType) == 1)
            if (auto* target = dynamic_cast<EventTarget*>(component.get()))
                return target;
    return nullptr;
}

} // namespace JqObjects
