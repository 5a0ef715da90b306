#pragma once

#include "hostlib/object_model/Registration.h"
#include "plugin/context_bar/hud/api/IContextBarCache.h"

/// On the bar window's boss.
inline constexpr ImplementationOf<IContextBarCache> kContextBarCacheImpl{137429};
