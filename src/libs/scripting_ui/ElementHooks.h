#pragma once

#include "platform/jq/Refcountable.h"

#include <cstdint>

namespace JqCore {
class LiveComponent;
class LiveObject;
class Variant;
} // namespace JqCore

namespace Velt {

class ElementBase;

/// The pieces of an element that other parts of the library make: its graphics object, the script array of its
/// children, and the transfer of a value between a property manager and the widget. Each part installs its function
/// when it is linked in; a hook that is not installed gives nothing (null, or no transfer).
struct ElementHooks {
    /// The graphics object of a graphics-capable element whose widget was just attached.
    JqCore::RefPtr<JqCore::LiveObject> (*makeGraphics)(ElementBase& element) = nullptr;
    /// A new script array holding every child at its own index.
    JqCore::RefPtr<JqCore::LiveObject> (*makeChildrenArray)(ElementBase& element) = nullptr;
    /// The property manager's read of `id` from the element's widget into `out`; answers whether `component` is a
    /// property manager.
    bool (*readFromWidget)(JqCore::LiveComponent& component, ElementBase& element, std::uint32_t id,
                           JqCore::Variant& out) = nullptr;
    /// The property manager's write of `value` to the widget: whether the widget now holds it.
    bool (*writeToWidget)(JqCore::LiveComponent& component, ElementBase& element, std::uint32_t id,
                          const JqCore::Variant& value) = nullptr;
};

[[nodiscard]] ElementHooks& getElementHooks();

} // namespace Velt
