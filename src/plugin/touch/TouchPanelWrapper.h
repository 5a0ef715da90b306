#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/Ids.h"
#include "hostlib/object_model/InterfacePtr.h"

#include <cstdint>

class IControlView;

/// A classic panel that a touch view holds: made from its view resource by the panel manager, set up, and added to a
/// wrapper widget whose framework node the touch view places in its container.
struct TouchPanelWrapper {
    /// The panel's view, and the widget that holds it; both empty when the panel could not be made.
    InterfacePtr<IControlView> panel;
    InterfacePtr<IControlView> wrapper;
    /// The frame that the panel asked for, the wrapper's size.
    ZqRect frame;
};

/// How the wrapper follows its parent's frame: bound to the parent's left and right edges.
inline constexpr std::uint16_t kWrapperBinding = 5;

/// Reports "Cannot create the appropriate control view." where the panel manager cannot report it itself, and answers
/// empty.
[[nodiscard]] TouchPanelWrapper WrapTouchPanel(std::uint32_t locale, ResourceID resource, PluginID plugIn);
