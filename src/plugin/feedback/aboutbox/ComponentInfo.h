#pragma once

#include "hostlib/base/ZqString.h"

#include <string>
#include <utility>
#include <vector>

/// "name: version" for each entry, sorted as texts sort, one to a line with ",\n" between them.
[[nodiscard]] std::string JoinComponentEntries(const std::vector<std::pair<std::string, std::string>>& entries);

/// The component list of every provider of the component version service; a provider without the interface is
/// left out.
[[nodiscard]] ZqString ComponentListOfServices();

/// The application's four version numbers joined by ".".
[[nodiscard]] ZqString ApplicationVersionText();
