#pragma once

#include <string>
#include <string_view>

/// The SHA-256 digest of the bytes of a text, as 64 lowercase hexadecimal characters.
[[nodiscard]] std::string sha256(std::string_view text);
