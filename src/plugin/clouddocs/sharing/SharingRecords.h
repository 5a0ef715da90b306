#pragma once

#include <map>
#include <string>
#include <vector>

/// The records that the share sheet asks the host for. Each is a plain value: a fresh one is built for every request
/// and copied into the promise that carries it. A value-initialised record holds the defaults below, which is also
/// what a panel receives when the application quits before the record was built.
namespace Sharing {

/// The notification types that the invitation service sends, in this order.
struct EmailNotification {
    std::string sharingViewer;
    std::string sharingEditor;
    std::string acceptanceViewer;
    std::string acceptanceEditor;
    std::string accessRequestCreate;
    std::string accessRequestGrant;
    std::string accessRequestReject;

    bool operator==(const EmailNotification&) const = default;
};

/// The asset being shared.
struct AssetData {
    std::string id;
    std::string name;
    std::string assetId;
    /// Of a document that is not in the cloud: the id under which the review service knows it.
    std::string documentId;
    /// The storage link of the asset.
    std::string resourceId;
    std::string mimeType = "application/x-tessary";
    /// The web link of the asset, for copy collaboration.
    std::string targetUrl;
    /// True while the cloud has given the document's asset no identifier yet.
    bool isSaving = false;
    EmailNotification emailNotification;
    /// One map for each role that the invitation offers, with the keys "label" and "role".
    std::vector<std::map<std::string, std::string>> roles;
    /// The team that owns the asset: "assetId" and "name".
    std::map<std::string, std::string> team;
    bool isShareForReviewDisabled = false;
    bool canComment = true;

    bool operator==(const AssetData&) const = default;
};

/// The review artifact. Of its asset part only `name` and `assetId` are filled or sent; `id` is the artifact's own.
struct ArtifactMetadata {
    AssetData asset;
    std::string sourceId;
    std::string status;
    std::string modifiedDate;
    std::string id;
    std::string reviewType;

    bool operator==(const ArtifactMetadata&) const = default;
};

/// The share sheet's configuration.
struct Configuration {
    std::string apiKey;
    bool allowGroups = true;
    std::string appVersion;
    bool enableAnalytics = true;
    std::string env = "prod";
    bool isPreloaded = false;
    std::string openedDialog = "artifact";
    std::string osVersion;
    std::string platform;
    bool showCloseButton = true;
    bool showSettingsButton = true;
    bool isLegacy = false;
    bool hostArtifactManagement = true;
    bool enablePassword = true;
    bool showSwitchFooter = true;
    std::string appCode;
    std::string foliosetClientId;
    std::string idpClientId;
    std::string invitationServiceApiKey;
    std::string peopleGraphAPIKey;
    std::string storageRepositoryApiKey;
    bool hasReviewAccess = true;
    bool isDocumentActive = true;
    bool isDocumentSupported = true;
    std::string device;
    std::string locale;
    bool s4rEnabled = true;
    std::string badgeS4R = "none";
    bool userNotAuthorized = false;
    bool showInteractiveElementsWarning = false;
    bool enableLCE = false;
    bool showFullWidthCopyButton = false;

    bool operator==(const Configuration&) const = default;
};

/// The invite dialog's options; a value-initialised one is all false and empty.
struct InviteDialogData {
    bool allowRemoveAll = false;
    bool disableOrgAccess = false;
    bool inviteEnabled = false;
    bool readOnlyLinkAccess = false;
    std::vector<std::string> availableRoles;
    bool disableLinkAccess = false;

    bool operator==(const InviteDialogData&) const = default;
};

/// The signed-in user: the bearer token ("Bearer " and the identity token) and the user's GUID.
struct KYRData {
    std::string token;
    std::string id;

    bool operator==(const KYRData&) const = default;
};

} // namespace Sharing
