#pragma once

#include "hostlib/object_model/Ids.h"

/// The sprite that a tracker shows while it moves items: their outline, and a cross for each item.
inline constexpr auto kNoHandleAndCrossSpriteBoss = IdFromName<ClassID>("NoHandleAndCrossSpriteBoss");
