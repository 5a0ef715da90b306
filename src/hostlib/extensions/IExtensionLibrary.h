#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>
#include <string>

namespace tessary::pluviawrapper {
/// How far the library's start has come.
enum class RequestState : uint32_t {
    kNotRequested = 0,
    kRequested = 1,
    kInProgress = 2,
    kFailed = 3,
    kCompleted = 4,
};
} // namespace tessary::pluviawrapper

/// A utility of the host: the library that finds, signs in and runs the extensions of the user's account.
class IExtensionLibrary : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IExtensionLibrary");

    [[nodiscard]] virtual tessary::pluviawrapper::RequestState GetRequestState() const = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    /// Why the last start failed; empty when it did not.
    [[nodiscard]] virtual std::string GetError() const = 0;
    virtual void LogUsageTrackingEvent(const std::string& name, const std::string& value) = 0;
    /// Reports which plug-ins and which extensions of the user's account are installed.
    virtual void LogEventForPluginList() = 0;
    virtual void LogExtensionsFromCache() = 0;
    /// Milliseconds until the user's token for the library runs out.
    [[nodiscard]] virtual uint32_t GetTokenValidityTime() const = 0;
    /// Stops the library's own checks of that token.
    virtual void StopRecurTokenCheck() = 0;
};
