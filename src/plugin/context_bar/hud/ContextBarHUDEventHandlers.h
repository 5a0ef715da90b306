#pragma once

#include "hostlib/generative/TySDMEvent.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"

#include <string>

class IZekGenAIUtils;

/// What Enter in a prompt box does: sends the request that fits the bar's kind (an expanded image, an effect, text or
/// an image), shows the generative panel, and answers the usage event that tells of it, which the caller reports.
[[nodiscard]] TySDMEvent ContextBarPromptLaunch(const std::string& prompt, ContextKind kind,
                                                IZekGenAIUtils& generative);
