#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string>

/// Placing cloud assets that the user picked into the front document. It runs on the main thread after the picker
/// has closed; `selection` is the picker's JSON list of assets.
namespace cloudplacing {

/// Downloads each asset, with a progress bar, and imports it into the front document; generated pictures log their
/// placement as it starts and as it ends.
void PlaceCloudAssets(const std::string& selection);

/// Relinks the link that waits with the session to the first picked asset, once downloaded, and hands the targets
/// still to relink on to the host.
void RelinkToCloudAsset(const std::string& selection);

/// The placement usage event with that status ("Initiated", "successful", "failed", "Cancelled").
void LogAssetPlacementEvent(const std::string& status);
/// How the usage events name the kind of a document (a document's boss, or null).
[[nodiscard]] std::string DocumentKindLabel(const IZqUnknown* document);

} // namespace cloudplacing
