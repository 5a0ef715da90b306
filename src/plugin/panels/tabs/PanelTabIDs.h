#pragma once

// The bosses of a tab palette's tab area and of its panel tabs, their implementations and their widget ids.

#include "hostlib/events/IEventHandler.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/tips/ITip.h"

/// The strip along the top of a tab palette, and each tab in it.
inline constexpr WidgetID kTabAreaWidgetID{312};
inline constexpr WidgetID kOldPanelTabWidgetID{314};

inline constexpr auto kTabAreaBoss = IdFromName<ClassID>("TabAreaBoss");
inline constexpr auto kPanelTabBoss = IdFromName<ClassID>("PanelTabBoss");

inline constexpr ImplementationOf<IControlView> kTabAreaViewImpl{288};
inline constexpr ImplementationOf<IEventHandler> kTabAreaEventHandlerImpl{289};
inline constexpr ImplementationOf<ITip> kTabAreaPanelTipImpl{286};
inline constexpr ImplementationOf<IControlView> kPanelTabViewImpl{293};
inline constexpr ImplementationOf<ITip> kPanelTabWidgetTipImpl{287};
