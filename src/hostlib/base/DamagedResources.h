#pragma once

#include "hostlib/base/TyFile.h"

#include <vector>

/// The installed files of the program (its texts, its dictionaries) that were found damaged or refused as they were
/// read, and were replaced by what the program has built in. Whoever reads them notes them here, from any thread;
/// the application tells the user of them once, when it can show an alert.
namespace DamagedResources {

void Note(const TyFile& file);

/// Those noted since the last call, each once, in the order noted.
[[nodiscard]] std::vector<TyFile> Take();

} // namespace DamagedResources
