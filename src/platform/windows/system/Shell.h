#pragma once

#include "platform/windows/core/Types.h"

#include <string>
#include <vector>

/// With the verb "open", hands an address ("scheme://...") to the system's opener, as one argument and never through a
/// shell. Anything that is not such an address, a local path among them, is refused. Answers a value above 32 on
/// success, as Windows does; the other arguments mean nothing here.
HINSTANCE ShellExecuteW(HWND window, const char16_t* verb, const char16_t* file, const char16_t* parameters,
                        const char16_t* directory, int showCommand);

namespace windows {

/// Whether ShellExecuteW starts the system's opener; until it is allowed, addresses are only recorded, as a program
/// without a desktop must.
void SetShellOpensAddresses(bool opens);
/// The addresses that ShellExecuteW was handed and took, oldest first.
[[nodiscard]] const std::vector<std::string>& ShellOpenedAddresses();

} // namespace windows
