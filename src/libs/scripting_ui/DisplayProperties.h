#pragma once

#include "libs/scripting_ui/UIElementProperties.h"

#include "platform/jq/LivePropertyManager.h"

namespace Velt {

/// Visibility: the visible property, the show and hide methods, and the element's graphics object. A change of
/// visible that reaches the widget runs the element's show or hide method.
class DisplayProperties : public SharedPropertyManager<DisplayProperties> {
public:
    VELT_MANAGER_MEMBERS;
    VELT_MANAGER_CALL;
};

} // namespace Velt
