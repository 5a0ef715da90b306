#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <optional>
#include <string>
#include <string_view>

/// On the application: the controller of the extensions that run in panels. Native code reaches a running extension
/// through it by commands, each a name with an optional JSON payload; the extension answers in its own time, if at all.
class IZekController : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91264};

    /// Hands the command to the extension; a command for an extension that is not loaded is dropped.
    virtual void ExecuteCommand(std::string_view extension, std::string_view command,
                                const std::optional<std::string>& payload) = 0;
};
