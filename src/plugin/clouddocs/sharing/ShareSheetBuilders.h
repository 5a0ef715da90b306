#pragma once

#include "plugin/clouddocs/sharing/SharingRecords.h"

#include <chrono>

/// The records of the share sheet, built from the host's state of the moment: the front document and its cloud
/// asset, the share mode, the sign-in and the service environment. On the main thread; each answers a record on
/// every path.
namespace ShareSheetHostBindings {

/// How long the asset's team is waited for.
inline constexpr std::chrono::seconds kTeamWait{10};

[[nodiscard]] Sharing::AssetData getAssetMetaData();
[[nodiscard]] Sharing::ArtifactMetadata getArtifactMetaData();
[[nodiscard]] Sharing::Configuration getConfiguration();
[[nodiscard]] Sharing::InviteDialogData getInviteDialogData();
/// The signed-in user, as the review panel's sign-in data has it.
[[nodiscard]] Sharing::KYRData BuildKYRData();

} // namespace ShareSheetHostBindings
