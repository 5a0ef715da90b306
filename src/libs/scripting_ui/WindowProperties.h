#pragma once

#include "libs/scripting_ui/UIElementProperties.h"

#include "platform/jq/LivePropertyManager.h"

namespace Velt {

/// What only windows have: a dialog's default and cancel elements, the maximized and minimized states, opacity,
/// and the methods center, close, findElement and update.
class WindowProperties : public SharedPropertyManager<WindowProperties> {
public:
    VELT_MANAGER_MEMBERS;
    VELT_MANAGER_CALL;
};

} // namespace Velt
