#pragma once

#include <string>
#include <string_view>

namespace addons {

/// The marketplace's pages: its home page on the maker's public web site, and its staging page.
inline constexpr std::string_view kHomePage = "http://www.corvane.example/go/corvane_bazaril_home_page";
inline constexpr std::string_view kStagingPage = "https://bazaril-stage.corvane.example/nimbra.html";

/// Appends `key=value` unless the value is empty: after "?" for the first pair, "&" for the others. Values go as they
/// are.
void AppendQueryParameter(std::string& address, std::string_view key, std::string_view value);

} // namespace addons
