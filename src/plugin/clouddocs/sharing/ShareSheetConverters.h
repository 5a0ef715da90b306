#pragma once

#include "plugin/clouddocs/sharing/SharingRecords.h"

#include "platform/zek/napi/NodeApi.h"

namespace selk::seal_napi {
class Context;
}

/// The script objects that the share sheet receives for its records. Which members an object carries depends on the
/// share mode and the front document's media type, read afresh for each decision while the converter runs; a
/// Node-API call that fails is logged and the remaining members are still set. In the record's script context.
namespace ShareSheetHostBindings {

[[nodiscard]] napi_value AssetDataToNapi(selk::seal_napi::Context& context, const Sharing::AssetData& data);
[[nodiscard]] napi_value ArtifactMetadataToNapi(selk::seal_napi::Context& context,
                                                const Sharing::ArtifactMetadata& data);
[[nodiscard]] napi_value ConfigurationToNapi(selk::seal_napi::Context& context, const Sharing::Configuration& data);
[[nodiscard]] napi_value InviteDialogDataToNapi(selk::seal_napi::Context& context,
                                                const Sharing::InviteDialogData& data);
[[nodiscard]] napi_value KYRDataToNapi(selk::seal_napi::Context& context, const Sharing::KYRData& data);

} // namespace ShareSheetHostBindings
