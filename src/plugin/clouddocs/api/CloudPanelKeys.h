#pragma once

#include <string>

/// The names and texts that the cloud panels' bindings and their web panels exchange: member names, message names,
/// share modes, media types and notification types. Each is defined once, so that the writer and the reader of an
/// object agree byte for byte; compare them with plain string equality, which is case-sensitive. They are built when
/// the module loads and never change; read them from functions, not from the initialisers of other static objects.
namespace cloudkeys {

/// The review panel: its configuration, the records of the document under review, annotations, comment counts and the
/// messages about them.
namespace review {
extern const std::string kEnvironment;
extern const std::string kAnnotationTypes;
extern const std::string kDraw;
extern const std::string kPin;
extern const std::string kStrikethrough;
extern const std::string kReplace;
extern const std::string kHighlight;
extern const std::string kAppKey;
extern const std::string kPeopleGraphAPIKey;
extern const std::string kPlatform;
extern const std::string kOsVersion;
extern const std::string kAppId;
extern const std::string kAppVersion;
extern const std::string kDevice;
extern const std::string kAnnotationsEnabled;
extern const std::string kHasReviewAccess;
extern const std::string kEnableAnalytics;
extern const std::string kIsDocumentActive;
extern const std::string kIsDocumentSupported;
extern const std::string kAllowShare;
extern const std::string kS4rEnabled;
extern const std::string kIsVisible;
extern const std::string kCloudDocSupported;
extern const std::string kDisableCommentCreation;
extern const std::string kEnableReadUnread;
extern const std::string kDocumentState;
extern const std::string kLocale;
// Values of the configuration.
extern const std::string kApplicationCode;
extern const std::string kDeviceDesktop;
extern const std::string kNoDocument;
extern const std::string kDocumentOpen;
// The asset and the artifact.
extern const std::string kId;
extern const std::string kNodeId;
extern const std::string kValidNodes;
extern const std::string kTitle;
extern const std::string kIsSaving;
extern const std::string kIsEsm;
extern const std::string kName;
extern const std::string kMimeType;
extern const std::string kDocumentId;
extern const std::string kUseProductViewUrl;
extern const std::string kUseNodeIndex;
extern const std::string kReviewType;
extern const std::string kSourceId;
extern const std::string kAction;
extern const std::string kStatus;
extern const std::string kDocumentMimeType;
extern const std::string kArtifactMimeType;
// An annotation, its creator, target, selector and nodes.
extern const std::string kType;
extern const std::string kAssetId;
extern const std::string kCreated;
extern const std::string kModified;
extern const std::string kMotivation;
extern const std::string kEtag;
extern const std::string kBodyValue;
extern const std::string kUnmapped;
extern const std::string kAnnotationType;
extern const std::string kTarget;
extern const std::string kCreator;
extern const std::string kAffiliation;
extern const std::string kEmail;
extern const std::string kState;
extern const std::string kSource;
extern const std::string kSelector;
extern const std::string kSubtype;
extern const std::string kStrokeColor;
extern const std::string kStrokeWidth;
extern const std::string kOpacity;
extern const std::string kNoteX;
extern const std::string kNoteY;
extern const std::string kBoundingBox;
extern const std::string kNode;
extern const std::string kQuadPoints;
extern const std::string kInkList;
extern const std::string kRect;
extern const std::string kIndex;
extern const std::string kClientAdjustedIndexToId;
extern const std::string kIndices;
extern const std::string kX;
extern const std::string kY;
// Comment counts, the sync result and the selection of an annotation.
extern const std::string kCommentCounts;
extern const std::string kTotal;
extern const std::string kActiveNode;
extern const std::string kVisible;
extern const std::string kResolved;
extern const std::string kUnresolved;
extern const std::string kData;
extern const std::string kNew;
extern const std::string kVisibleComments;
extern const std::string kDeleted;
extern const std::string kReason;
extern const std::string kSupplementaryData;
extern const std::string kShowAnnotations;
extern const std::string kUpdatedIds;
extern const std::string kFailedIds;
extern const std::string kPayload;
extern const std::string kHasAnnotation;
extern const std::string kTrigger;
extern const std::string kTriggerSelect;
extern const std::string kVisibility;
// The unread state.
extern const std::string kMetadata;
extern const std::string kHasUnreadComments;
// The save-as request and the annotations applied to the host.
extern const std::string kReviewTypeArtifact;
extern const std::string kReviewTypeCloudDoc;
extern const std::string kCommentData;
} // namespace review

/// The share sheet and the cloud-document client: the share-sheet configuration, the shared artifact and asset, the
/// invite dialog, sign-in data, share modes and notification types.
namespace sharing {
// A member that the review panel's records name too is the review vocabulary's own constant.
extern const std::string kEnv;
extern const std::string kApiKey;
using review::kEnableAnalytics;
using review::kHasReviewAccess;
using review::kIsDocumentActive;
using review::kIsDocumentSupported;
using review::kOsVersion;
using review::kPlatform;
extern const std::string kAppCode;
using review::kAppVersion;
using review::kDevice;
using review::kLocale;
using review::kS4rEnabled;
extern const std::string kBadgeS4R;
extern const std::string kUserNotAuthorized;
extern const std::string kAllowGroups;
extern const std::string kIsPreloaded;
extern const std::string kFoliosetClientId;
extern const std::string kIdpClientId;
extern const std::string kInvitationServiceApiKey;
using review::kPeopleGraphAPIKey;
extern const std::string kStorageRepositoryApiKey;
extern const std::string kIsLegacy;
extern const std::string kOpenedDialog;
extern const std::string kHostArtifactManagement;
extern const std::string kEnablePassword;
extern const std::string kShowCloseButton;
extern const std::string kShowSwitchFooter;
extern const std::string kShowSettingsButton;
extern const std::string kShowInteractiveElementsWarning;
extern const std::string kEnableLCE;
extern const std::string kShowFullWidthCopyButton;
// The shared artifact and asset.
using review::kAssetId;
using review::kName;
using review::kSourceId;
extern const std::string kModifiedDate;
using review::kId;
using review::kReviewType;
using review::kStatus;
extern const std::string kResourceId;
using review::kIsSaving;
using review::kMimeType;
extern const std::string kRoles;
extern const std::string kLabel;
extern const std::string kRole;
extern const std::string kEmailNotification;
extern const std::string kCanComment;
extern const std::string kTargetUrl;
extern const std::string kTeam;
using review::kDocumentId;
extern const std::string kIsShareForReviewDisabled;
// The notification types.
extern const std::string kSharing;
extern const std::string kAcceptance;
extern const std::string kAccessRequest;
extern const std::string kViewer;
extern const std::string kEditor;
extern const std::string kCreate;
extern const std::string kGrant;
extern const std::string kReject;
// The invite dialog and the sign-in data.
extern const std::string kAllowRemoveAll;
extern const std::string kAvailableRoles;
extern const std::string kInviteEnabled;
extern const std::string kDisableOrgAccess;
extern const std::string kDisableLinkAccess;
extern const std::string kReadOnlyLinkAccess;
extern const std::string kToken;
// The message to the share-sheet panel.
extern const std::string kInviteSentMessage;
extern const std::string kShareSheetCallback;
// Share modes, and the media types compared with them.
extern const std::string kShareModeShare;
extern const std::string kShareModeInviteToEditCopy;
extern const std::string kShareModeArtifact;
extern const std::string kInviteToEditCopy;
extern const std::string kSaveAsTargetShare;
extern const std::string kCloudDocumentMimeType;
extern const std::string kLiveCloudDocumentMimeType;
// The texts of the notification types.
extern const std::string kCopyInviteNotification;
extern const std::string kDocumentInviteNotification;
extern const std::string kEditorInviteNotification;
extern const std::string kViewerInviteNotification;
extern const std::string kAccessRequestCreateNotification;
extern const std::string kAccessRequestGrantNotification;
extern const std::string kAccessRequestRejectNotification;
} // namespace sharing

/// The version timeline: its restore-version reply.
namespace timeline {
extern const std::string kType;
extern const std::string kRestoreVersionMessage;
extern const std::string kSuccess;
extern const std::string kVersion;
extern const std::string kUrn;
} // namespace timeline

/// The environment names sent to panels. The identity-service clients of the cloud panels, their secrets and the
/// review API keys are deployment settings (CloudServiceSettings.h).
namespace clients {
extern const std::string kProductionEnvironmentName;
extern const std::string kStagingEnvironmentName;
extern const std::string kAssetLinkSeparator;
} // namespace clients

/// The scheme of a cloud asset's address: component 0 of the host URI that names one placed into a document.
extern const std::u16string kCloudUriScheme;

} // namespace cloudkeys
