#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/InterfacePtr.h"

#include <cstdint>

/// A source of one of the host's script engines, as `IScriptAccessUtils::QueryEngineSource` gives it.
class IScriptEngineSource : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IScriptEngineSource");

    /// The engine itself, to be asked for the engine interface wanted; empty when it has not started.
    [[nodiscard]] virtual InterfacePtr<IZqUnknown> QueryEngine() = 0;
};

/// A utility: the application's script object, proxy objects and the host's script engines.
class IScriptAccessUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{30485};

    /// The engine of that number, such as `kZekScriptEngineNumber`; empty when the host has none.
    [[nodiscard]] virtual InterfacePtr<IScriptEngineSource> QueryEngineSource(std::int32_t engine) = 0;
};

/// The number under which the engine that runs extension scripts is found.
inline constexpr std::int32_t kZekScriptEngineNumber = 89866;
