#pragma once

#include "libs/scripting_ui/UIElementProperties.h"

#include "platform/jq/LivePropertyManager.h"

namespace Velt {

/// Visibility: the visible property, the show and hide methods, and the element's graphics object.
class DisplayProperties : public SharedPropertyManager<DisplayProperties> {
public:
    static const JqCore::LivePropertyInfo kTable[];

    int put(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error) override;
    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;
    void initDefaults(ElementBase& element) override;
    void readFromWidget(ElementBase& element, std::uint32_t id, JqCore::Variant& out) override;
    /// A change of visible runs the element's show or hide method.
    bool writeToWidget(ElementBase& element, std::uint32_t id, const JqCore::Variant& value) override;
};

} // namespace Velt
