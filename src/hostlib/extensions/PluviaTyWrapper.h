#pragma once

#include "hostlib/extensions/IExtensionLibrary.h"

#include <cstdint>
#include <string>

/// The host's calls into the extension library. Without the library nothing starts: its request has failed, and
/// every other call does nothing.
class PluviaTyWrapper {
public:
    [[nodiscard]] static tessary::pluviawrapper::RequestState GetRequestState();
    [[nodiscard]] static int16_t IsInitialized();
    static void InitializePluvia();
    static void DeinitializePluvia();
    [[nodiscard]] static std::string GetPluviaError();
    static void LogUsageTrackingEvent(const std::string& name, const std::string& value);
    static void LogEventForPluginList();
    static void LogVqpExtensionsFromCache();
    [[nodiscard]] static uint32_t GetTokenValidityTime();
    static void StopRecurTokenCheck();
};
