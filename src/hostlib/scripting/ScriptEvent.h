#pragma once

// What the script recorder keeps of a person's action: the request a script would make to do it again, aimed at the
// objects it acted on, under the name the action has in the menus.

#include "hostlib/base/ZqString.h"
#include "hostlib/scripting/ScriptData.h"
#include "hostlib/scripting/ScriptTypes.h"

#include <cstdint>
#include <utility>
#include <vector>

/// A request a script makes of one object: the element it speaks to and its parameters, in the order given.
class ScriptRequestData {
public:
    void SetElement(ScriptID element) { element_ = element; }
    [[nodiscard]] ScriptID GetElement() const { return element_; }

    /// Adds a parameter; one given twice is kept twice, as a request carries it.
    void AppendRequestData(ScriptID parameter, const ScriptData& value) { parameters_.emplace_back(parameter, value); }
    [[nodiscard]] const std::vector<std::pair<ScriptID, ScriptData>>& GetParameters() const { return parameters_; }

    friend bool operator==(const ScriptRequestData&, const ScriptRequestData&) = default;

private:
    ScriptID element_ = kInvalidScriptID;
    std::vector<std::pair<ScriptID, ScriptData>> parameters_;
};

/// How a recorded request finds its objects again when the script runs.
struct AutomationTargetingData {
    /// Which objects the request is bound to: 5 binds it to what is selected when the script runs.
    int32_t bindPolicy = 0;

    friend bool operator==(const AutomationTargetingData&, const AutomationTargetingData&) = default;
};

/// One request of a recorded event and the objects it is aimed at.
struct AutomationEventAtom {
    AutomationTargetingData targeting;
    ScriptRequestData request;

    friend bool operator==(const AutomationEventAtom&, const AutomationEventAtom&) = default;
};

/// A person's action as the recorder keeps it.
struct RecordedUserEvent {
    /// The kind of action: 257 for one on the selection.
    int32_t category = 0;
    ZqString name;
    std::vector<AutomationEventAtom> atoms;

    friend bool operator==(const RecordedUserEvent&, const RecordedUserEvent&) = default;
};
