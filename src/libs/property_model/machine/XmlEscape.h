#pragma once

#include "libs/property_model/values/String.h"

#include <string>

// Turns text into a form that can stand inside an XML attribute, and back.

namespace corvane {

/// Works byte by byte: a named entity where there is one, a hexadecimal reference for what is not printable.
[[nodiscard]] string_t xml_escape(const string_t& text);

/// Replaces named and numeric references by UTF-8. An unknown name throws `std::range_error`.
[[nodiscard]] string_t xml_unescape(const string_t& text);

/// Appends any code point that four bytes can hold, surrogates included, and gives the position after it.
std::string::iterator append_utf8(char32_t code_point, std::string& text);

} // namespace corvane
