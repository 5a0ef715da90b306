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

/// The plug-in whose resources the widgets' views are.
inline constexpr std::uint32_t kContextBarPlugIn = 91137;

inline const ContextBarKindWidgets kContextBarHUDKindWidgetsMap{
    {0, {{1, {0}}}},
    {1, {{1, {0, 0}}}},
    {2, {{1, {148994, 149038, 149040}}}},
    {4, {{1, {148994, 149060, 149045, 149040}}}},
    {6, {{1, {148994, 149041, 149040}}}},
    {7,
     {{1, {148994, 149060, 149045, 149040}},
      {2, {148994, 149051, 149040, 149049}},
      {3, {148994, 149048, 149040, 149050}}}},
    {10,
     {{1, {148994, 149060, 149045, 149040}},
      {2, {148994, 149051, 149040, 149049}},
      {3, {148994, 149048, 149040, 149050}}}},
    {24, {{1, {148994, 149030, 149059, 149065, 149040}}}},
    {36, {{1, {148994, 149055, 149030, 149059, 149065, 149040}}}},
    {42,
     {{1, {148994, 149060, 149044, 149040}},
      {2, {148994, 149046, 149040, 149049}},
      {3, {148994, 149047, 149040, 149050}}}},
    {43, {{1, {148994, 149052, 149040}}, {2, {148994, 149053, 149040, 149049}}, {3, {148994, 149054, 149040, 149050}}}},
    {45, {{1, {148994, 149061, 149030, 149059, 149065, 149040}}}},
};

inline const ContextBarKindWidgets kContextBarHUDKindWidgetsNoGenAIMap{
    {0, {{1, {0}}}},
    {1, {{1, {0, 0}}}},
    {2, {{1, {148994, 149038, 149040}}}},
    {4, {{1, {148994, 149057, 149040}}}},
    {6, {{1, {148994, 149056, 149040}}}},
    {24, {{1, {148994, 149030, 149065, 149040}}}},
    {36, {{1, {148994, 149055, 149030, 149065, 149040}}}},
    {45, {{1, {148994, 149061, 149030, 149065, 149040}}, {2, {148994, 149063, 149065, 149040, 149049}}}},
};

/// By the generative-features-off flag, 0 or 1.
inline const std::unordered_map<std::uint32_t, const ContextBarKindWidgets&> kContextBarHUDWidgetLayoutMap{
    {0, kContextBarHUDKindWidgetsMap},
    {1, kContextBarHUDKindWidgetsNoGenAIMap},
};

/// Widget id to (plug-in id, view resource id).
inline const std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> kContextBarHUDWidgetIDToRsrcSpecMap{
    {148994, {kContextBarPlugIn, 7082}}, {149030, {kContextBarPlugIn, 7074}}, {149038, {kContextBarPlugIn, 7073}},
    {149040, {kContextBarPlugIn, 7070}}, {149041, {kContextBarPlugIn, 7072}}, {149044, {kContextBarPlugIn, 7076}},
    {149045, {kContextBarPlugIn, 7075}}, {149046, {kContextBarPlugIn, 7077}}, {149047, {kContextBarPlugIn, 7078}},
    {149048, {kContextBarPlugIn, 7079}}, {149049, {kContextBarPlugIn, 7080}}, {149050, {kContextBarPlugIn, 7071}},
    {149051, {kContextBarPlugIn, 7081}}, {149052, {kContextBarPlugIn, 7083}}, {149053, {kContextBarPlugIn, 7084}},
    {149054, {kContextBarPlugIn, 7085}}, {149055, {kContextBarPlugIn, 7086}}, {149056, {kContextBarPlugIn, 7105}},
    {149057, {kContextBarPlugIn, 7106}}, {149059, {kContextBarPlugIn, 7107}}, {149060, {kContextBarPlugIn, 7110}},
    {149061, {kContextBarPlugIn, 7111}}, {149065, {kContextBarPlugIn, 7114}}, {149066, {kContextBarPlugIn, 7115}},
};

/// The generative feature's name in usage events, by kind.
inline const std::map<ContextKind, std::string> kContextBarHUDKindFeatureNameMap{
    {42, "Gen Expand"},
    {43, "Gen Fill"},
    {45, "Generate Text"},
};

/// The generation action sent for a kind.
inline const std::map<ContextKind, std::string> kContextBarHUDKindGenActionMap{
    {42, "generateExpand"},
    {43, "generateEffect"},
};

/// The list for the flag, kind and state; null when the table has none.
[[nodiscard]] const ContextBarWidgetList* FindContextBarWidgets(bool genAIOff, ContextKind kind, WidgetState state);
