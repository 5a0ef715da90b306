#pragma once

#include <string_view>

namespace ShellUtils {

/// Hands a web address, in UTF-8, to the user's browser with the system's "open" verb, in a normal window. What the
/// system answers is not looked at: a page that does not open is the browser's to tell of.
void OpenInBrowser(std::string_view address);

} // namespace ShellUtils
