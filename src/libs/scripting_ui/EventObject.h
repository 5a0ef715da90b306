#pragma once

#include "platform/jq/LiveObject.h"
#include "platform/jq/Refcountable.h"
#include "platform/jq/String.h"

#include <cstdint>

namespace JqObjects {

struct EventHandlerList;

/// Member ids of the event object, also used by the classes built on it.
enum EventMemberID : std::uint32_t {
    kEventCaptures = 1,
    kEventBubbles = 2,
    kEventCancelable = 3,
    kEventCurrentTarget = 4,
    kEventPhase = 5,
    kEventTarget = 6,
    kEventTimeStamp = 7,
    kEventType = 8,
    kEventPreventDefault = 9,
    kEventStopPropagation = 10,
};

/// The phases of a dispatch.
enum EventPhase : std::int32_t { kPhaseNone = 0, kPhaseCapture = 1, kPhaseTarget = 2, kPhaseBubble = 3 };

/// A DOM-style event: its type and flags, and while it is dispatched the target, the object whose listeners run and
/// the phase. Dispatch runs the capturing listeners from the outermost ancestor inward, then the target's own, then
/// the bubbling ones outward.
class EventObject : public JqCore::LiveObject {
public:
    /// The default event of a class: type "event", capturing, neither bubbling nor cancelable.
    explicit EventObject(JqCore::String className);
    EventObject(JqCore::String className, JqCore::String type, bool captures, bool bubbles, bool cancelable);
    ~EventObject() override;

    [[nodiscard]] void* getAs(std::uint32_t tag) override;
    [[nodiscard]] const void* getAs(std::uint32_t tag) const override;
    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    int call(std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error = nullptr) override;
    /// A new default event of the same class; nothing is copied.
    int clone(JqCore::RefPtr<JqCore::LiveObject>& out, JqCore::Error* error) const override;
    /// Script construction and initEvent: (type, bubbles, cancelable); without a type 20.
    int initialize(const JqCore::Array& args, JqCore::Error* error) override;

    /// The members this class serves itself, whatever components the object carries: eventPhase as text, timeStamp
    /// as a script Date. Ids it does not know go to the core's get and call.
    int getEventMember(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error);
    int callEventMember(std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result, JqCore::Error* error);

    /// Takes the class's constructor away: its factory and every engine's script class.
    void unregisterClass();

    /// Sends the event to `targetObject` and along its parent chain. 0, 32 when the object is no event target,
    /// -28 when memory ran out and -29 for any other failure during the phases, else the code of the target
    /// phase's last listener.
    int dispatch(JqCore::LiveObject& targetObject);

    [[nodiscard]] const JqCore::String& getType() const { return type_; }
    void setType(JqCore::String type) { type_ = std::move(type); }
    [[nodiscard]] EventPhase getEventPhase() const { return eventPhase_; }
    [[nodiscard]] double getTimeStamp() const { return timeStamp_; }
    [[nodiscard]] JqCore::LiveObject* getTarget() const { return target_.get(); }
    void setTarget(JqCore::LiveObject* target) { target_ = JqCore::RefPtr<JqCore::LiveObject>(target); }
    [[nodiscard]] JqCore::LiveObject* getCurrentTarget() const { return currentTarget_.get(); }
    /// When not empty, only listeners registered from the engine of this name run.
    void setEngineFilter(JqCore::String name) { engineFilter_ = std::move(name); }
    [[nodiscard]] bool isStopped() const { return stopped_; }
    [[nodiscard]] bool isDefaultPrevented() const { return defaultPrevented_; }
    [[nodiscard]] bool captures() const { return captures_; }
    [[nodiscard]] bool bubbles() const { return bubbles_; }
    [[nodiscard]] bool isCancelable() const { return cancelable_; }
    void preventDefault() { defaultPrevented_ = cancelable_; }
    void stopPropagation() { stopped_ = true; }

private:
    struct PathNode;
    int runPhases();
    int invokeList(JqCore::LiveObject& node, EventHandlerList& list, bool useCapture);

    JqCore::String type_;
    EventPhase eventPhase_ = kPhaseNone;
    double timeStamp_;
    JqCore::RefPtr<JqCore::LiveObject> target_;
    JqCore::RefPtr<JqCore::LiveObject> currentTarget_;
    JqCore::String engineFilter_;
    bool stopped_ = false;
    bool defaultPrevented_ = false;
    bool captures_;
    bool bubbles_;
    bool cancelable_;
};

} // namespace JqObjects
