#pragma once

#include "hostlib/scripting/ScriptTypes.h"
#include "hostlib/scripting/SelectionAutomationContext.h"

/// The script element that the selection's recorded requests speak to.
inline constexpr ScriptID kSelectionScriptElement{91227};
/// The direct parameter of a request.
inline constexpr ScriptID kDirectParameter{0x2D2D2D2D}; // '----'
/// What Select All selects: everything.
inline constexpr ScriptID kSelectAllEnumerator{0x616C6C20}; // 'all '
/// What Deselect All selects: nothing.
inline constexpr ScriptID kSelectNoneEnumerator{0x6E616461}; // 'nada'
/// Recorded selection requests act on what is selected when the script runs.
inline constexpr int32_t kBindToSelection = 5;

/// Gives the context the event of a selection action: a request to the selection's element whose direct parameter
/// is `enumerator`, bound to the selection, under the action's name. Nothing when the context does not record.
inline void AddSelectionScriptEvent(SelectionAutomationContext& context, ScriptID enumerator, const ZqString& name)
{
    ScriptRequestData* request = context.ShouldRecord() ? context.CreateNewScriptRequestData() : nullptr;
    if (!request)
        return;
    request->SetElement(kSelectionScriptElement);
    ScriptData value;
    value.SetEnumeration(enumerator);
    request->AppendRequestData(kDirectParameter, value);
    context.AddEventAtom({.targeting = {.bindPolicy = kBindToSelection}, .request = *request});
    context.SetEventName(name);
}
