#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string_view>

/// On the session: the second recorder of what the user does, beside the usage log, for the ways into features that
/// panels offer, such as the start screen's new-document dialog. It records whenever it is there.
class ISecondaryUsageRecorder : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90455};

    /// Logs the event and opens the action that it names, until `CloseAction` with the same feature and name.
    virtual void LogEvent(std::string_view feature, std::string_view name, std::string_view value) = 0;
    /// Closes the action last opened under the feature and name; nothing when none is open.
    virtual void CloseAction(std::string_view feature, std::string_view name) = 0;
};
