#pragma once

#include <string>
#include <string_view>

namespace fenlab {

/// Splits `url` as scheme "://" authority path "?" query "#" fragment. The scheme comes without its ":", the host is
/// the authority less any "user@" (a port stays in it), the path keeps its leading "/", and the query and fragment
/// come without their "?" and "#". With `decode`, host, path, query and fragment are percent-decoded (mode 1).
/// Returns false, leaving the parts empty, when the text has no scheme.
bool DecomposeUrl(std::string_view url, std::string& scheme, std::string& host, std::string& path, std::string& query,
                  std::string& fragment, bool decode);

/// Percent-decodes `text`. Mode 1 decodes every "%XX", as for one component of a URL; mode 0 keeps the escapes of
/// the characters that separate a URL's parts (";/?:@&=+$,#"), as for a whole URL. A "%" not followed by two hex
/// digits stays as it is; "+" is not a blank.
[[nodiscard]] std::string DecodeURI(std::string_view text, int mode);

} // namespace fenlab
