#pragma once

#include "hostlib/base/ZqString.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace StringUtils {

/// The translated pattern with ^1 to ^9 replaced by the translated parameters, or by nothing where there is none.
/// A "^" inside a parameter is left as it is.
[[nodiscard]] ZqString WithParameters(const ZqString& pattern, std::initializer_list<ZqString> parameters);

/// `WithParameters`, in place.
template <class... Parameters>
void ReplaceStringParameters(ZqString* text, const Parameters&... parameters)
{
    *text = WithParameters(*text, {ZqString(parameters)...});
}

/// Turns the decimal digits of every script into 0 to 9, and full-width signs into plain ones.
void NormalizeDigits(ZqString& text);

/// The text for the query of a web address: each byte but the unreserved characters of addresses (letters, digits,
/// "-", "_", "." and "~") as "%" and two upper-case hexadecimal digits, so that nothing in it can end the query or
/// add to it.
[[nodiscard]] std::string PercentEncodeQuery(std::string_view utf8);

} // namespace StringUtils
