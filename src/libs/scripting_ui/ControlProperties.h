#pragma once

#include "libs/scripting_ui/UIElementProperties.h"

#include "platform/jq/LivePropertyManager.h"

namespace Velt {

/// What controls have: whether the control is the window's active one (one at a time), its shortcut key, and
/// notify, which simulates an event of the control.
class ControlProperties : public SharedPropertyManager<ControlProperties> {
public:
    static const JqCore::LivePropertyInfo kTable[];

    int put(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error) override;
    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;
    void initDefaults(ElementBase& element) override;
    void readFromWidget(ElementBase& element, std::uint32_t id, JqCore::Variant& out) override;
    bool writeToWidget(ElementBase& element, std::uint32_t id, const JqCore::Variant& value) override;

    /// The key name that a shortcutKey value stands for: one character becomes its key's name ("a" -> "A"), a
    /// longer text must be a key's name. Throws 19 with the value for anything else, the empty text included.
    [[nodiscard]] static JqCore::String normalizeShortcutKey(const JqCore::Variant& value);
};

} // namespace Velt
