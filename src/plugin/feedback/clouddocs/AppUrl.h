#pragma once

#include <map>
#include <string>
#include <string_view>

// Reading URLs that come from outside the program. Every function runs in time linear in its input and in constant
// stack, whatever the text holds.
namespace app_url {

/// The parts of `scheme://host/path?query#fragment`, as they stand in the text (nothing is decoded).
struct UrlParts {
    std::string scheme;
    std::string host;
    std::string path;
    std::string query;
    std::string fragment;
};

/// Splits a URL into its parts. A part that the text lacks is empty; a text without a scheme has only a path.
[[nodiscard]] UrlParts DecomposeUrl(std::string_view url);

/// Replaces each `%XX` of two hexadecimal digits with its byte; anything else, `+` and a broken `%` among it, stays.
[[nodiscard]] std::string DecodeURI(std::string_view text);

/// Keys and values as they stand in a query, not yet decoded.
using ParameterMap = std::map<std::string, std::string, std::less<>>;

/// Adds the `key=value` pairs of a query to `map`, a later value of a key over an earlier one. A pair is a key of
/// any characters but `=`, after an optional `?` or `&` that starts it, then `=` and a value of at least one
/// character up to the next `&`; text that makes no pair is skipped.
void ParseUrlQuery(std::string_view query, ParameterMap& map);

} // namespace app_url
