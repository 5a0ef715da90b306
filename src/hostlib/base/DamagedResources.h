#pragma once

#include "hostlib/base/TyFile.h"

#include <vector>

/// The installed files of the program (its texts, its dictionaries, its icons) that were found damaged or refused as
/// they were read; the program goes on with what it has built in, or without the picture. Whoever reads them notes
/// them here, from any thread; the application tells the user of them once, when it can show an alert.
namespace DamagedResources {

void Note(const TyFile& file);

/// Those noted since the last call, each once, in the order noted.
[[nodiscard]] std::vector<TyFile> Take();

} // namespace DamagedResources
