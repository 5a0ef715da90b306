#include "plugin/context_bar/hud/api/ContextBarHUDHelperDecls.h"

#include "hostlib/session/IPlugIn.h"

namespace {

constexpr std::uint32_t kPlugIn = ToNumber(kFrontisPluginID);

} // namespace

const ContextBarKindWidgets kContextBarHUDKindWidgetsMap{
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

const ContextBarKindWidgets kContextBarHUDKindWidgetsNoGenAIMap{
    {0, {{1, {0}}}},
    {1, {{1, {0, 0}}}},
    {2, {{1, {148994, 149038, 149040}}}},
    {4, {{1, {148994, 149057, 149040}}}},
    {6, {{1, {148994, 149056, 149040}}}},
    {24, {{1, {148994, 149030, 149065, 149040}}}},
    {36, {{1, {148994, 149055, 149030, 149065, 149040}}}},
    {45, {{1, {148994, 149061, 149030, 149065, 149040}}, {2, {148994, 149063, 149065, 149040, 149049}}}},
};

const std::unordered_map<std::uint32_t, const ContextBarKindWidgets&> kContextBarHUDWidgetLayoutMap{
    {0, kContextBarHUDKindWidgetsMap},
    {1, kContextBarHUDKindWidgetsNoGenAIMap},
};

const std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> kContextBarHUDWidgetIDToRsrcSpecMap{
    {148994, {kPlugIn, 7082}}, {149030, {kPlugIn, 7074}}, {149038, {kPlugIn, 7073}}, {149040, {kPlugIn, 7070}},
    {149041, {kPlugIn, 7072}}, {149044, {kPlugIn, 7076}}, {149045, {kPlugIn, 7075}}, {149046, {kPlugIn, 7077}},
    {149047, {kPlugIn, 7078}}, {149048, {kPlugIn, 7079}}, {149049, {kPlugIn, 7080}}, {149050, {kPlugIn, 7071}},
    {149051, {kPlugIn, 7081}}, {149052, {kPlugIn, 7083}}, {149053, {kPlugIn, 7084}}, {149054, {kPlugIn, 7085}},
    {149055, {kPlugIn, 7086}}, {149056, {kPlugIn, 7105}}, {149057, {kPlugIn, 7106}}, {149059, {kPlugIn, 7107}},
    {149060, {kPlugIn, 7110}}, {149061, {kPlugIn, 7111}}, {149065, {kPlugIn, 7114}}, {149066, {kPlugIn, 7115}},
};

const std::map<ContextKind, std::string> kContextBarHUDKindFeatureNameMap{
    {42, "Gen Expand"},
    {43, "Gen Fill"},
    {45, "Generate Text"},
};

const std::map<ContextKind, std::string> kContextBarHUDKindGenActionMap{
    {42, "generateExpand"},
    {43, "generateEffect"},
};

const ContextBarWidgetList* FindContextBarWidgets(bool genAIOff, ContextKind kind, WidgetState state)
{
    const auto& kinds = kContextBarHUDWidgetLayoutMap.at(genAIOff ? 1 : 0);
    const auto byKind = kinds.find(kind);
    if (byKind == kinds.end())
        return nullptr;
    const auto byState = byKind->second.find(state);
    return byState == byKind->second.end() ? nullptr : &byState->second;
}
