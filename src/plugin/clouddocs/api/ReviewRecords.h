#pragma once

#include "plugin/extensions/client/api/NapiValues.h"

#include <string>
#include <vector>

/// The answers that the review panel asks the host for: its configuration, the front document as a reviewable asset,
/// the artifact under review and the signed-in user's identity data, and the script objects that carry them. Each
/// record is built afresh on the main thread for every request; a value-initialised record is what a request gets
/// when the application ends first.
namespace review {

/// The panel's configuration; the members are sent under their own names.
struct Configuration {
    std::string environment;
    std::string appKey;
    std::string peopleGraphAPIKey;
    std::string platform;
    std::string osVersion;
    std::string appId;
    std::string appVersion;
    std::string device;
    std::string documentState;
    std::string locale;
    bool annotationsEnabled = true;
    bool hasReviewAccess = true;
    bool enableAnalytics = true;
    bool isDocumentActive = true;
    bool isDocumentSupported = true;
    bool allowShare = true;
    bool s4rEnabled = true;
    bool isVisible = false;
    bool cloudDocSupported = false;
    bool enableReadUnread = true;
    bool disableCommentCreation = true;
};

/// One node of the document under review: a spread.
struct ReviewNode {
    std::string id;
    std::string title;
    /// Kept with the node but never sent.
    std::string unused;
};

/// The front document as a reviewable asset.
struct AssetMetadata {
    std::string id;
    std::string nodeId;
    std::vector<ReviewNode> validNodes;
    bool isSaving = false;
    bool isEsm = false;
    std::string name;
    std::string mimeType;
    std::string reviewType;
    std::string documentId;
    bool useProductViewUrl = false;
    bool useNodeIndex = true;
};

/// The artifact under review: the asset's members, then what names the artifact's source and state.
struct ArtifactMetadata : AssetMetadata {
    ArtifactMetadata() = default;
    explicit ArtifactMetadata(const AssetMetadata& asset)
        : AssetMetadata(asset)
    {
    }

    std::string sourceId;
    std::string action;
    std::string status;
};

/// The signed-in user's identity data.
struct KYRData {
    /// The authorization value: "Bearer " and the identity token.
    std::string token;
    /// The user's GUID.
    std::string id;
};

// The builders, on the main thread only.

[[nodiscard]] Configuration BuildConfiguration();
[[nodiscard]] AssetMetadata BuildAssetMetadata();
/// Never throws: a failure on the way gives a value-initialised record.
[[nodiscard]] ArtifactMetadata BuildArtifactMetadata();
[[nodiscard]] KYRData BuildKYRData();
/// "light", "darkest", "lightest" or "dark" for the interface brightnesses that have a theme; empty for any other.
[[nodiscard]] std::string BuildThemeName();
/// The theme text of an interface brightness.
[[nodiscard]] std::string ThemeNameOfBrightness(double brightness);

// The script objects, with their properties in the order the panel expects.

[[nodiscard]] napi_value ConfigurationToJsObject(zekclient::Context& context, const Configuration& configuration);
[[nodiscard]] napi_value AssetMetadataToJsObject(zekclient::Context& context, const AssetMetadata& asset);
[[nodiscard]] napi_value ArtifactMetadataToJsObject(zekclient::Context& context, const ArtifactMetadata& artifact);
[[nodiscard]] napi_value NapiMakeKYRDataObject(zekclient::Context& context, const KYRData& data);

} // namespace review
