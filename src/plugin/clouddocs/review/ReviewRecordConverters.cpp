// The script objects of the review panel's records.

#include "platform/zek/seal/Context.h"
#include "plugin/clouddocs/api/CloudPanelKeys.h"
#include "plugin/clouddocs/api/ReviewRecords.h"

namespace review {
namespace {

namespace keys = cloudkeys::review;
using zekclient::Context;

napi_value NodesToJsArray(Context& context, const std::vector<ReviewNode>& nodes)
{
    const napi_value array = zekclient::NapiCreateArray(context, nodes.size());
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const napi_value node =
            zekclient::NapiMakeObjectWithStrings(context, keys::kId, nodes[index].id, keys::kTitle, nodes[index].title);
        zekclient::LogNapiFailure(context, napi_set_element(context.env, array, static_cast<uint32_t>(index), node));
    }
    return array;
}

} // namespace

napi_value ConfigurationToJsObject(Context& context, const Configuration& configuration)
{
    const auto held = context.shared_from_this();
    const napi_value annotationTypes = zekclient::NapiCreateObject(context);
    zekclient::NapiSetProperties(context, annotationTypes, keys::kDraw, true, keys::kPin, true, keys::kStrikethrough,
                                 true, keys::kReplace, true, keys::kHighlight, true);
    const napi_value object = zekclient::NapiCreateObject(context);
    const Configuration& c = configuration;
    zekclient::NapiSetProperties(
        context, object, keys::kEnvironment, c.environment, keys::kAnnotationTypes, annotationTypes, keys::kAppKey,
        c.appKey, keys::kPeopleGraphAPIKey, c.peopleGraphAPIKey, keys::kPlatform, c.platform, keys::kOsVersion,
        c.osVersion, keys::kAppId, c.appId, keys::kAppVersion, c.appVersion, keys::kDevice, c.device,
        keys::kAnnotationsEnabled, c.annotationsEnabled, keys::kHasReviewAccess, c.hasReviewAccess,
        keys::kEnableAnalytics, c.enableAnalytics, keys::kIsDocumentActive, c.isDocumentActive,
        keys::kIsDocumentSupported, c.isDocumentSupported, keys::kAllowShare, c.allowShare, keys::kS4rEnabled,
        c.s4rEnabled, keys::kIsVisible, c.isVisible, keys::kCloudDocSupported, c.cloudDocSupported,
        keys::kDisableCommentCreation, c.disableCommentCreation, keys::kEnableReadUnread, c.enableReadUnread,
        keys::kDocumentState, c.documentState, keys::kLocale, c.locale);
    return object;
}

napi_value AssetMetadataToJsObject(Context& context, const AssetMetadata& asset)
{
    const auto held = context.shared_from_this();
    const napi_value nodes = NodesToJsArray(context, asset.validNodes);
    const napi_value object = zekclient::NapiCreateObject(context);
    zekclient::NapiSetProperties(context, object, keys::kId, asset.id, keys::kNodeId, asset.nodeId, keys::kValidNodes,
                                 nodes, keys::kIsSaving, asset.isSaving, keys::kIsEsm, asset.isEsm, keys::kName,
                                 asset.name, keys::kMimeType, asset.mimeType, keys::kDocumentId, asset.documentId,
                                 keys::kUseProductViewUrl, asset.useProductViewUrl, keys::kUseNodeIndex,
                                 asset.useNodeIndex, keys::kReviewType, asset.reviewType);
    return object;
}

napi_value ArtifactMetadataToJsObject(Context& context, const ArtifactMetadata& artifact)
{
    const auto held = context.shared_from_this();
    const napi_value nodes = NodesToJsArray(context, artifact.validNodes);
    const napi_value object = zekclient::NapiCreateObject(context);
    // An artifact has no review type and no product view of its own.
    zekclient::NapiSetProperties(
        context, object, keys::kId, artifact.id, keys::kNodeId, artifact.nodeId, keys::kValidNodes, nodes,
        keys::kIsSaving, artifact.isSaving, keys::kIsEsm, artifact.isEsm, keys::kName, artifact.name, keys::kSourceId,
        artifact.sourceId, keys::kMimeType, artifact.mimeType, keys::kUseNodeIndex, artifact.useNodeIndex,
        keys::kDocumentId, artifact.documentId, keys::kAction, artifact.action, keys::kStatus, artifact.status);
    return object;
}

napi_value NapiMakeKYRDataObject(Context& context, const KYRData& data)
{
    const auto held = context.shared_from_this();
    return zekclient::NapiMakeObjectWithStrings(context, cloudkeys::sharing::kToken, data.token, keys::kId, data.id);
}

} // namespace review
