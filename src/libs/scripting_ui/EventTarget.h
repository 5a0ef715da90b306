#pragma once

#include "platform/jq/Broadcaster.h"
#include "platform/jq/HashTable.h"
#include "platform/jq/LiveComponent.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/String.h"
#include "platform/jq/Variant.h"

#include <cstdint>
#include <memory>
#include <vector>

/// DOM-style events for any live object: an event target component that gives an object addEventListener,
/// removeEventListener and dispatchEvent, and the event object that a dispatch carries along the parent chain.
namespace JqObjects {

/// The member id that an event target answers in getType, by which it is found among an object's components.
inline constexpr std::uint32_t kEventTargetType = 0x1FF00001;
/// The interface tag under which an event object answers getAs.
inline constexpr std::uint32_t kEventInterface = JqCore::FourCC(" evu");
/// Asks the object whose listener is still undefined for it: the object may fill in the handler.
inline constexpr std::uint32_t kEventMessageID = JqCore::FourCC("evGF");

/// The message with which a dispatch asks an object for a listener that was registered as undefined.
class EventMessage : public JqCore::DataMessage {
public:
    EventMessage(JqCore::String type, JqCore::Variant handler)
        : JqCore::DataMessage(kEventMessageID)
        , type(std::move(type))
        , handler(std::move(handler))
    {
    }

    JqCore::String type;
    /// The object that answers the message sets the handler here.
    mutable JqCore::Variant handler;
};

/// One registered listener. While its handler belongs to a script engine it listens to that engine, and forgets the
/// handler (null) when the engine shuts down.
class EventHandlerData : public JqCore::Listener {
public:
    enum State : std::int32_t { kAdded = 0, kActive = 1, kRemoved = 2 };

    EventHandlerData(JqCore::String type, const JqCore::Variant& handler, bool useCapture, JqCore::String engineName);
    ~EventHandlerData() override;

    /// Replaces the handler, moving the listening from the old value's engine to the new one's.
    void setHandler(const JqCore::Variant& handler);

    bool notify(const JqCore::DataMessage& message) override;

    State state = kAdded;
    JqCore::String type;
    JqCore::Variant handler;
    JqCore::String engineName;
    bool useCapture = false;

private:
    JqCore::Broadcaster* engine_ = nullptr;
};

/// The listeners of one event type, in registration order. While dispatches run over it (nesting above 0) it is
/// never changed in place: records are only appended, or marked removed, and compaction waits.
struct EventHandlerList {
    std::vector<std::unique_ptr<EventHandlerData>> records;
    std::int32_t nesting = 0;
    bool dirty = false;

    /// Activates the added records and drops the removed ones, when no dispatch runs over the list.
    void compact();
};

/// The component that makes a live object an event target. The object is the one passed to each call; a target
/// that holds references keeps its object alive while listeners are registered.
class EventTarget : public JqCore::LiveComponent, public JqCore::Listener {
public:
    /// `parentId` names the property that leads to the parent object; 0 asks getParentObject instead.
    explicit EventTarget(std::uint32_t parentId = 0);
    ~EventTarget() override;

    [[nodiscard]] std::uint32_t getType(std::uint32_t id) const override;
    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;

    /// The parent object of `object` in the event path; the base has none and answers 2.
    virtual int getParentObject(JqCore::LiveObject& object, JqCore::Variant& out);
    /// False when the same listener is already registered.
    virtual bool addHandler(const JqCore::String& type, const JqCore::Variant& handler, bool useCapture,
                            JqCore::String engineName);
    /// False when no such listener is registered.
    virtual bool removeHandler(const JqCore::String& type, const JqCore::Variant& handler, bool useCapture,
                               const JqCore::String& engineName);

    /// Lets a target stop (or start) holding references; it sets it before any listener is added.
    void setHoldReferences(bool hold) { holdReferences_ = hold; }
    [[nodiscard]] bool holdsReferences() const { return holdReferences_; }
    [[nodiscard]] std::int32_t getListenerCount() const { return listenerCount_; }
    [[nodiscard]] std::uint32_t getParentId() const { return parentId_; }
    /// The listeners of a type, or null.
    [[nodiscard]] EventHandlerList* getHandlerList(const JqCore::String& type);

    bool notify(const JqCore::DataMessage& message) override;

private:
    /// The first record of the same type, phase and engine whose handler has the same text, or null. Removed records
    /// do not count,
    /// so that a listener removed during a dispatch can be neither removed again nor refused when added again.
    EventHandlerData* findHandler(const JqCore::String& type, const JqCore::Variant& handler, bool useCapture,
                                  const JqCore::String& engineName);
    int addEventListener(JqCore::LiveObject& object, const JqCore::Array& args, JqCore::Variant& result);
    int removeEventListener(JqCore::LiveObject& object, const JqCore::Array& args, JqCore::Variant& result);
    int dispatchEvent(JqCore::LiveObject& object, const JqCore::Array& args, JqCore::Variant& result);

    bool holdReferences_ = true;
    JqCore::HashTable<std::unique_ptr<EventHandlerList>> handlers_;
    std::int32_t listenerCount_ = 0;
    std::uint32_t parentId_;
};

/// The event target among the components of `object`, or null.
[[nodiscard]] EventTarget* eventTargetOf(JqCore::LiveObject& object);

} // namespace JqObjects
