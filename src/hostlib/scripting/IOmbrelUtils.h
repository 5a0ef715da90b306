#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <string>
#include <vector>

/// A utility: runs a script of the host's scripting language against the application's scripting object model, on
/// the main thread.
class IOmbrelUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{89862};

    /// Runs `script` in the engine of that name ("main" for the application's own) with the arguments. Success gives
    /// the value of the script's last statement as text in `result`; a failure gives the reason in `error`.
    virtual ErrorCode RunScript(const std::string& engine, const ZqString& script,
                                const std::vector<ZqString>& arguments, ZqString& result, ZqString& error) = 0;
};
