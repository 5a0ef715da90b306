#pragma once

#include <string>

/// The script that starts the extension manager, or brings it to the front when it already runs.
[[nodiscard]] std::string ExtensionManagerLaunchScript();
