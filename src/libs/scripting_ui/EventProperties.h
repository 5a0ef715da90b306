#pragma once

#include "libs/scripting_ui/ClassRegistry.h"

#include "platform/jq/LiveComponent.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/LivePropertyManager.h"
#include "platform/jq/Refcountable.h"

#include <cstdint>

/// The components that give the events their script members, and the global object's `events` with createEvent.
/// Each component class has one instance, made by the first event that needs it and released with the last.
namespace Velt {

/// Member ids of the event components.
enum EventPropertyID : std::uint32_t {
    kEventInitEvent = 100,
    kEventInitUIEvent = 101,
    kEventInitMouseEvent = 102,
    kEventGetModifierState = 103,
    kEventInitKeyboardEvent = 104,
    kEventNotDispatching = 1000,
    kEventCapturingPhase = 1001,
    kEventAtTarget = 1002,
    kEventBubblingPhase = 1003,
    kEventView = 1100,
    kEventDetail = 1101,
    kEventScreenX = 1200,
    kEventScreenY = 1201,
    kEventClientX = 1202,
    kEventClientY = 1203,
    kEventCtrlKey = 1204,
    kEventAltKey = 1205,
    kEventShiftKey = 1206,
    kEventMetaKey = 1207,
    kEventButton = 1208,
    kEventRelatedTarget = 1209,
    kEventKeyLocationStandard = 1300,
    kEventKeyLocationLeft = 1301,
    kEventKeyLocationRight = 1302,
    kEventKeyLocationNumpad = 1303,
    kEventKeyName = 1304,
    kEventKeyIdentifier = 1305,
    kEventKeyLocation = 1306,
};
/// The global object's `events`.
inline constexpr std::uint32_t kVeltEvents = 28672;

/// A component class with one shared instance and a registry of its own table.
template <class Derived>
class SharedEventComponent : public JqCore::LiveComponent {
public:
    /// The instance, made when none lives; the caller gets a reference of its own.
    [[nodiscard]] static JqCore::RefPtr<Derived> shared()
    {
        if (instance_)
            return JqCore::RefPtr<Derived>(instance_);
        auto made = JqCore::RefPtr<Derived>::make();
        instance_ = made.get();
        return made;
    }
    /// Whether an instance lives.
    [[nodiscard]] static bool exists() { return instance_ != nullptr; }

protected:
    explicit SharedEventComponent(const JqCore::LivePropertyInfo* table)
        : registry_(table)
    {
        setRegistry(&registry_);
    }
    ~SharedEventComponent() override { instance_ = nullptr; }

private:
    inline static Derived* instance_ = nullptr;
    JqCore::LivePropertyManager registry_;
};

/// NOT_DISPATCHING, CAPTURING_PHASE, AT_TARGET, BUBBLING_PHASE: of every event and the class objects.
class VeEventStaticProperties : public SharedEventComponent<VeEventStaticProperties> {
public:
    VeEventStaticProperties();
    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
};

/// The DOM members of every event, eventPhase as a number, and initEvent.
class VeEventProperties : public SharedEventComponent<VeEventProperties> {
public:
    VeEventProperties();
    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;
};

/// view, detail and initUIEvent: of UIEvent, KeyboardEvent and MouseEvent.
class VeUIEventProperties : public SharedEventComponent<VeUIEventProperties> {
public:
    VeUIEventProperties();
    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;
};

/// The DOM_KEY_LOCATION constants of KeyboardEvent.
class W3CKeyboardEventStaticProperties : public SharedEventComponent<W3CKeyboardEventStaticProperties> {
public:
    W3CKeyboardEventStaticProperties();
    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
};

/// The key members of KeyboardEvent, getModifierState and initKeyboardEvent.
class W3CKeyboardEventProperties : public SharedEventComponent<W3CKeyboardEventProperties> {
public:
    W3CKeyboardEventProperties();
    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;
};

/// The pointer and modifier members of MouseEvent, getModifierState and initMouseEvent.
class W3CMouseEventProperties : public SharedEventComponent<W3CMouseEventProperties> {
public:
    W3CMouseEventProperties();
    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;
};

/// The value of the global object's `events`: createEvent(name) makes a default event of a class by name.
class EventsProperties : public JqCore::LiveObject {
public:
    EventsProperties();
    ~EventsProperties() override;
    int call(std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error = nullptr) override;
};

/// The component of the global object that serves `events`, a new EventsProperties on every read.
class VeltEventsProperties : public RegistryComponent {
public:
    VeltEventsProperties();
    ~VeltEventsProperties() override;
    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
};

} // namespace Velt
