#pragma once

#include "hostlib/object_model/Ids.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The context bar's content as data: which widgets it shows for each kind and widget state, which view resource each
// widget is made from, and the names that belong to the generative kinds. Built once, never changed.

/// Widget ids in bar order, left to right; 0 places nothing.
using ContextBarWidgetList = std::vector<std::uint32_t>;
using ContextBarStateWidgets = std::unordered_map<WidgetState, ContextBarWidgetList>;
using ContextBarKindWidgets = std::unordered_map<ContextKind, ContextBarStateWidgets>;

extern const ContextBarKindWidgets kContextBarHUDKindWidgetsMap;
extern const ContextBarKindWidgets kContextBarHUDKindWidgetsNoGenAIMap;
/// By the generative-features-off flag, 0 or 1.
extern const std::unordered_map<std::uint32_t, const ContextBarKindWidgets&> kContextBarHUDWidgetLayoutMap;

/// Widget id to (plug-in id, view resource id).
extern const std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> kContextBarHUDWidgetIDToRsrcSpecMap;
/// The generative feature's name in usage events, by kind.
extern const std::map<ContextKind, std::string> kContextBarHUDKindFeatureNameMap;
/// The generation action sent for a kind.
extern const std::map<ContextKind, std::string> kContextBarHUDKindGenActionMap;

/// The list for the flag, kind and state; null when the table has none.
[[nodiscard]] const ContextBarWidgetList* FindContextBarWidgets(bool genAIOff, ContextKind kind, WidgetState state);
