#pragma once

#include "libs/scripting_ui/UIElementProperties.h"

#include "platform/jq/LivePropertyManager.h"

namespace Velt {

/// What controls have: whether the control is the window's active one (one at a time), its shortcut key, and
/// notify, which simulates an event of the control.
class ControlProperties : public SharedPropertyManager<ControlProperties> {
public:
    VELT_MANAGER_MEMBERS;
    VELT_MANAGER_CALL;

    /// The key name that a shortcutKey value stands for: one character becomes its key's name ("a" -> "A"), a
    /// longer text must be a key's name. Throws 19 with the value for anything else, the empty text included.
    [[nodiscard]] static JqCore::String normalizeShortcutKey(const JqCore::Variant& value);
};

} // namespace Velt
