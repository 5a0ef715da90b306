#pragma once

#include <string>
#include <vector>

/// Paths and texts of the HTTP layer's file utilities. Paths are UTF-8 and may use '/' or '\' as separators.

namespace CorvaneRHM {

/// toWindowsPath, then UTF-16.
[[nodiscard]] std::u16string toPlatformPath(const std::string& path, bool longForm);
/// Back slashes throughout; with `longForm`, absolute paths get the "\\?\" prefix (UNC paths "\\?\UNC\").
[[nodiscard]] std::string toWindowsPath(const std::string& path, bool longForm);
/// The POSIX path of a path in the Windows form: the long-path prefixes removed, '/' throughout; a path that was
/// absolute stays absolute.
[[nodiscard]] std::string toPosixPath(const std::u16string& windowsPath);

/// Throw std::range_error("bad conversion") on malformed input.
[[nodiscard]] std::u16string utf8ToWide(const std::string& text);
[[nodiscard]] std::string wideToUtf8(const std::u16string& text);

/// The text after the last '/' or '\'; the whole path when it has neither.
[[nodiscard]] std::string lastPathComponent(const std::string& path);
/// The components joined by '/', where the text so far does not already end in a separator.
[[nodiscard]] std::string joinPathComponents(const std::vector<std::string>& components);

/// A new random version-4 UUID, 36 characters in lower-case hexadecimal.
[[nodiscard]] std::string generateUUIDString();
/// True when every byte is an upper-case ASCII letter by the C locale; the empty text passes.
[[nodiscard]] bool isUpper(const std::string& text);

} // namespace CorvaneRHM
