#pragma once

#include "host/panels/PanelRows.h"
#include "hostlib/object_model/Ids.h"

#include <functional>

class ApplicationMenus;

/// The Layers panel's own menu, which its palette opens from its menu button: whether the rows count the frames on
/// each layer, whether the back layer comes first, and closing the panel. The choices hold for the session.
namespace LayersMenu {

/// The menu's name, which the panel's menu data carries.
inline constexpr char kMenuName[] = "LayersPanelPopup";

inline constexpr ActionID kFrameCountsAction{30110};
inline constexpr ActionID kBackFirstAction{30111};
inline constexpr ActionID kCloseAction{30112};

/// Adds the items and their actions; `changed` is called after a choice that changes how the rows read.
void Install(ApplicationMenus& application, ActionID panel, const std::function<void()>& changed);
void Remove(ApplicationMenus& application);

[[nodiscard]] PanelRows::LayerOptions Options();

} // namespace LayersMenu
