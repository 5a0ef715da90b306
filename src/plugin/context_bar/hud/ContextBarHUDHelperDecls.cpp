/*
 * Finds the widgets for a mode, kind and state; null means that the mode lacks the kind, or the
 * kind the state.
 */
#include "plugin/context_bar/hud/api/ContextBarHUDHelperDecls.h"

const ContextBarWidgetList* FindContextBarWidgets(bool genAIOff, ContextKind kind, WidgetState state)
{
    const auto& kinds = kContextBarHUDWidgetLayoutMap.at(genAIOff ? 1 : 0);
    const auto byKind = kinds.find(kind);
    if (byKind == kinds.end())
        return nullptr;
    const auto byState = byKind->second.find(state);
    return byState == byKind->second.end() ? nullptr : &byState->second;
}
