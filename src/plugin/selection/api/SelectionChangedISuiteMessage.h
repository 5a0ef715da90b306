#pragma once

#include "hostlib/object_model/Ids.h"

#include <utility>
#include <vector>

/// What the selection manager tells the selection extensions when the set of concrete selections that hold a
/// selection has changed: each concrete selection's class and whether it holds one, and the suites enabled now.
class SelectionChangedISuiteMessage {
public:
    using CSBStates = std::vector<std::pair<ClassID, bool>>;

    SelectionChangedISuiteMessage(const CSBStates& states, const std::vector<ZqIID>& enabledSuites)
        : states_(states)
        , enabledSuites_(enabledSuites)
    {
    }

    /// The concrete selections in the order they were made, the default one last.
    [[nodiscard]] const CSBStates& GetCSBStates() const { return states_; }
    [[nodiscard]] const std::vector<ZqIID>& GetEnabledSuites() const { return enabledSuites_; }

private:
    const CSBStates& states_;
    const std::vector<ZqIID>& enabledSuites_;
};
