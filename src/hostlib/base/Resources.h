#pragma once

#include "hostlib/base/TyFile.h"

#include <vector>

/// Finds the files below `resources/`, where each owner has a folder.
namespace Resources {

/// The folder of an owner, or the one that holds them all.
[[nodiscard]] TyFile GetFolder(std::string_view owner = {});

/// `resources/<owner>/<name>`, or its variant for the interface language, `resources/<owner>/deDE/<name>`.
[[nodiscard]] std::optional<TyFile> Find(std::string_view owner, std::string_view name);

/// The files of all owners whose paths end with `suffix`, sorted by path. The tree is listed at the first call.
[[nodiscard]] std::vector<TyFile> FindAll(std::string_view suffix);

} // namespace Resources
