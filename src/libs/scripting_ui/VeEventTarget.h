#pragma once

#include "libs/scripting_ui/EventTarget.h"

#include "platform/jq/String.h"

namespace Velt {

/// The event target of every element: events go up along the element's parent property, and listeners do not keep
/// the element alive. It also knows which callback properties ("onChange", "onClose"...) stand for which event
/// types.
class VeEventTarget : public JqObjects::EventTarget {
public:
    /// `parentId` is the element's parent property.
    explicit VeEventTarget(std::uint32_t parentId);
    ~VeEventTarget() override;

    /// True, with `type` set, when `name` is a callback property that stands for an event type.
    [[nodiscard]] static bool eventTypeForCallback(const JqCore::String& name, JqCore::String& type);
};

} // namespace Velt
