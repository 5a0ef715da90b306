#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string_view>

/// On the session: the second recorder of what the user does, beside the usage log, for the ways into features that
/// panels offer, such as the start screen's new-document dialog. It records whenever it is there.
class ISecondaryUsageRecorder : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90455};

    virtual void LogEvent(std::string_view feature, std::string_view name, std::string_view value) = 0;
};
