#pragma once

#include "hostlib/object_model/Ids.h"

/// The provider of the user's custom page sizes. The order of built-in providers never names it, so its sizes come
/// first in every page-size list.
inline constexpr auto kCustomPageSizeProviderBoss = IdFromName<ClassID>("CustomPageSizeProviderBoss");
