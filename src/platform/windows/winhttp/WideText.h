#pragma once

#include <string>
#include <string_view>

namespace winhttp {

/// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string narrow(std::u16string_view text);

/// UTF-8 to UTF-16. Text that is not UTF-8 is read as Latin-1, as header bytes from a server may be.
std::u16string widen(std::string_view text);

} // namespace winhttp
