#pragma once

#include "plugin/extensions/ExtensionManifest.h"

#include <filesystem>
#include <vector>

/// Finds the extensions in their folders: each folder directly inside a root with a manifest is one extension. A
/// folder whose manifest is damaged or hostile, a folder that a link leads out of its root, and a second extension of
/// an id already found are skipped with a line in the log; the others load. Roots are read in order, each folder by
/// name, so that the supplied extensions, read first, keep their ids.
namespace ExtensionScanner {

[[nodiscard]] std::vector<ExtensionManifest> Scan(const std::vector<std::filesystem::path>& roots);

} // namespace ExtensionScanner
