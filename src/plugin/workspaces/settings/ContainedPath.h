#pragma once

#include "hostlib/base/TyFile.h"

#include <optional>
#include <string_view>

/// Names that come from outside (an imported file, an older profile) and must stay inside their folder.
namespace ContainedPath {

/// The file at `relative` below `folder`, with "/" between components; none when the name is empty or absolute,
/// has an empty, "." or ".." component, a backslash or a NUL, or passes through a link that leads out of `folder`.
[[nodiscard]] std::optional<TyFile> Resolve(const TyFile& folder, std::string_view relative);
/// Whether `file`, with every link on its way followed, lies below `folder`.
[[nodiscard]] bool IsInside(const TyFile& folder, const TyFile& file);
/// `file`'s name relative to `folder`, with "/" between components; none when it is not below it.
[[nodiscard]] std::optional<std::string> RelativeName(const TyFile& folder, const TyFile& file);

} // namespace ContainedPath
