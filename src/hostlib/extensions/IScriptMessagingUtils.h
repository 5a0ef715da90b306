#pragma once

#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <string>

/// A utility of the host: sends scripts to other applications of the maker's by their messaging names.
class IScriptMessagingUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{89859};

    /// Whether messages can be sent now.
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    /// Runs the script, which may message other applications; `kFailure` when it could not be run.
    virtual ErrorCode RunScript(const std::string& script) = 0;
    /// Why messages cannot be sent: 0 and 1 while that is expected (not yet started, shutting down), others a fault.
    [[nodiscard]] virtual int32_t GetStatus() const = 0;
};
