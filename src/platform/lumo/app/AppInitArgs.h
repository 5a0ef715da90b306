#pragma once

#include "platform/windows/core/Types.h"

#include <string>

namespace nalu::app {

/// What an application hands the framework when it starts.
struct AppInitArgs {
    /// The module whose resources the framework reads.
    HINSTANCE instance = nullptr;
    /// The module under which the framework registers its window classes.
    HINSTANCE classInstance = nullptr;
    /// Lower case, as the framework names the application's folders.
    std::u16string appName;
    const void* reserved = nullptr;
    /// Whether the framework shows its own splash screen while it starts. It has none on this platform, so it shows
    /// none either way; the application turns it off all the same.
    bool showSplashScreen = true;
    /// Whether the framework registers the commands of its own menus.
    bool registerFrameworkCommands = false;
};

} // namespace nalu::app
