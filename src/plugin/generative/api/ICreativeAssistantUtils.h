#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <string>

/// On the utilities boss: the AI assistant, as far as the rest of the interface reports on it.
class ICreativeAssistantUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91315};

    /// Reports that the assistant's chat panel was opened from `viewType`, the place the user started from.
    virtual void LogAssistantLaunch(const std::string& viewType) = 0;
    /// The same for a menu action: the File menu's, the Help menu's, a quick action's, or else the Window menu's.
    virtual void LogAssistantEntryPoint(ActionID action) = 0;
};
