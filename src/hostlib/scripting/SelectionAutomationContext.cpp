#include "hostlib/scripting/SelectionAutomationContext.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/scripting/IScriptRecorder.h"

SelectionAutomationContext::SelectionAutomationContext(int32_t category)
{
    event_.category = category;
    const Utils<IScriptRecorder> recorder;
    shouldRecord_ = recorder && recorder->ShouldRecord();
}

SelectionAutomationContext::~SelectionAutomationContext() = default;

ScriptRequestData* SelectionAutomationContext::CreateNewScriptRequestData()
{
    if (!shouldRecord_)
        return nullptr;
    request_.emplace();
    return &*request_;
}

void SelectionAutomationContext::AddEventAtom(const AutomationEventAtom& atom)
{
    event_.atoms.push_back(atom);
}

bool SelectionAutomationContext::RecordUserEvent()
{
    const Utils<IScriptRecorder> recorder;
    return shouldRecord_ && recorder && recorder->Record(event_);
}
