#pragma once

#include <string_view>

/// The extension host's log: each line names the extension, or its folder while its id is unknown, and is traced on
/// the "zek" channel and kept by the host.
namespace ExtensionLog {

void Problem(std::string_view who, std::string_view what);

} // namespace ExtensionLog
