#pragma once

#include "libs/scripting_ui/UIElementProperties.h"

#include "platform/jq/LivePropertyManager.h"

namespace Velt {

/// What only windows have: a dialog's default and cancel elements, the maximized and minimized states, opacity,
/// and the methods center, close, findElement and update.
class WindowProperties : public SharedPropertyManager<WindowProperties> {
public:
    static const JqCore::LivePropertyInfo kTable[];

    int put(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error) override;
    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;
    void initDefaults(ElementBase& element) override;
    void readFromWidget(ElementBase& element, std::uint32_t id, JqCore::Variant& out) override;
    bool writeToWidget(ElementBase& element, std::uint32_t id, const JqCore::Variant& value) override;
};

} // namespace Velt
