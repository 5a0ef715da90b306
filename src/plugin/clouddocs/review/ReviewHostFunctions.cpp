#include "plugin/clouddocs/api/ReviewHostFunctions.h"

#include "hostlib/clouddocs/IShareSheetUtils.h"
#include "hostlib/clouddocs/ReviewCommentsUtils.h"
#include "hostlib/clouddocs/ShareSheetLauncher.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentAssetIdentity.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "platform/fenlab/serialize/Json.h"
#include "platform/zek/seal/Context.h"
#include "platform/zek/seal/Promise.h"
#include "platform/zek/seal/SelkCallbackInfo.h"
#include "plugin/clouddocs/api/CloudPanelKeys.h"
#include "plugin/clouddocs/api/ReviewRecords.h"
#include "plugin/clouddocs/review/ReviewAnnotations.h"
#include "plugin/extensions/client/api/MainThreadHandOff.h"

namespace review {
namespace {

namespace keys = cloudkeys::review;
namespace modes = cloudkeys::sharing;

/// The cloud panels' save-as picker, through which a document goes to the cloud.
constexpr char kSaveAsDocumentPicker[] = "saveAsDocumentPicker";
using zekclient::Context;
using zekclient::PanelPromise;

/// The main thread builds the record while the caller waits; the panel gets a promise settled with its script
/// object.
template <typename Record>
PanelPromise Answer(std::function<Record()> build, napi_value (*convert)(Context&, const Record&), const char* label)
{
    Record record = zekclient::PostAndWaitOnMainThread<Record>(std::move(build));
    PanelPromise promise = zekclient::MakeSharedNapiPromiseNamed(label);
    promise->resolve([record = std::move(record), convert](const std::shared_ptr<Context>& context) {
        return convert(*context, record);
    });
    return promise;
}

/// The call's one argument as an object; null when there is none or it is no object.
napi_value ArgumentObject(const Info& info)
{
    if (!info.context || info.argc == 0 || info.argv.empty())
        return nullptr;
    Context& context = *info.context;
    const napi_value argument = info.argv.front();
    return zekclient::NapiIsObjectLike(context, argument) ? zekclient::NapiToObject(context, argument) : nullptr;
}

/// The review utility's operation, called on the main thread when the host has the utility.
void PostToComments(std::function<void(ReviewCommentsUtils&)> call)
{
    zekclient::PostToMainThread([call = std::move(call)] {
        if (const Utils<ReviewCommentsUtils> comments; comments)
            call(*comments);
    });
}

std::string Encode(const fenlab::serialize::JsonValue& value, bool option)
{
    return fenlab::serialize::JsonEncode(value, option);
}

fenlab::serialize::JsonValue StringList(const std::vector<std::string>& texts)
{
    return fenlab::serialize::JsonValue::Array(texts.begin(), texts.end());
}

/// Fills in the front document's asset identifier and hands the annotations to the host; without a front document
/// they are dropped.
void ApplyToFrontDocument(AnnotationPayload payload)
{
    const Utils<FrontDocumentUtils> front;
    const IZqUnknown* document = front ? front->GetFrontDocument() : nullptr;
    if (!document)
        return;
    if (const InterfacePtr<IDocumentAssetIdentity> identity(document); identity)
        payload.assetId = identity->GetAssetIdentifier();
    if (const Utils<ReviewCommentsUtils> comments; comments)
        comments->ApplyAnnotations(Encode(AnnotationPayloadToJson(payload), false));
}

/// Opens the share sheet of the session in that mode.
void OpenShareSheet(const std::string& mode)
{
    if (const auto launcher = FromSession<ShareSheetLauncher>()) {
        launcher->SetShareMode(mode);
        launcher->ShowShareSheet();
    }
}

/// The panel asked to share the front document for review, or to share it with others: one that is only on this
/// machine goes to the cloud first, through the save-as picker of cloud documents.
void OpenSaveAsOrShare(const std::string& reviewType)
{
    if (reviewType == keys::kReviewTypeArtifact) {
        OpenShareSheet(modes::kShareModeArtifact);
        return;
    }
    if (reviewType != keys::kReviewTypeCloudDoc)
        return;
    const Utils<FrontDocumentUtils> front;
    const IZqUnknown* document = front ? front->GetFrontDocument() : nullptr;
    const Utils<IShareSheetUtils> share;
    const bool inCloud =
        document && share && share->IsCloudDocument(InterfacePtr<IDocument>(const_cast<IZqUnknown*>(document)).get());
    if (document && !inCloud) {
        if (const Utils<ExtensionPanelUtils> panels; panels)
            panels->ShowSurface(ZqString::Literal(kSaveAsDocumentPicker), true);
        return;
    }
    OpenShareSheet(modes::kShareModeShare);
}

} // namespace

PanelPromise ReviewGetArtifactMetadataAsync()
{
    return Answer<ArtifactMetadata>(BuildArtifactMetadata, ArtifactMetadataToJsObject, "ReviewGetArtifactMetadata");
}

PanelPromise ReviewGetAssetMetadataAsync()
{
    return Answer<AssetMetadata>(BuildAssetMetadata, AssetMetadataToJsObject, "ReviewGetAssetMetadata");
}

PanelPromise ReviewGetConfigurationAsync()
{
    return Answer<Configuration>(BuildConfiguration, ConfigurationToJsObject, "ReviewGetConfiguration");
}

PanelPromise ReviewGetKYRDataAsync()
{
    KYRData data = zekclient::PostAndWaitOnMainThread<KYRData>(BuildKYRData);
    PanelPromise promise = zekclient::MakeSharedNapiPromiseNamed("ReviewGetKYRData");
    // Without a token there is nobody to name: the panel hears a refusal, not an empty identity.
    if (data.token.empty()) {
        promise->reject();
        return promise;
    }
    promise->resolve([data = std::move(data)](const std::shared_ptr<Context>& context) {
        return NapiMakeKYRDataObject(*context, data);
    });
    return promise;
}

PanelPromise ReviewGetThemeAsync()
{
    std::string theme = zekclient::PostAndWaitOnMainThread<std::string>(BuildThemeName);
    PanelPromise promise = zekclient::MakeSharedNapiPromiseNamed("ReviewGetTheme");
    zekclient::ResolveNapiPromiseWithString(*promise, std::move(theme));
    return promise;
}

void ReviewSetPanelVisibility(const Info& info)
{
    const napi_value object = ArgumentObject(info);
    if (!object)
        return;
    const bool visible =
        zekclient::NapiGetBool(*info.context, NapiGetProperty(*info.context, object, keys::kVisibility));
    PostToComments([visible](ReviewCommentsUtils& comments) { comments.SetPanelVisibility(visible); });
}

void ReviewSelectAnnotation(const Info& info)
{
    const napi_value object = ArgumentObject(info);
    if (!object)
        return;
    Context& context = *info.context;
    const napi_value payload = NapiGetProperty(context, object, keys::kPayload);
    if (!zekclient::NapiIsObjectLike(context, payload))
        return;
    std::string id = zekclient::NapiGetString(context, NapiGetProperty(context, payload, keys::kId));
    const std::string trigger = zekclient::NapiGetString(context, NapiGetProperty(context, payload, keys::kTrigger));
    if (trigger != keys::kTriggerSelect)
        return;
    PostToComments([id = std::move(id)](ReviewCommentsUtils& comments) { comments.SelectAnnotation(id); });
}

void ReviewUpdateCommentCounts(const Info& info)
{
    const napi_value object = ArgumentObject(info);
    if (!object)
        return;
    Context& context = *info.context;
    CommentChanges changes = ParseCommentChanges(context, NapiGetProperty(context, object, keys::kData));
    std::string reason = zekclient::NapiGetString(context, NapiGetProperty(context, object, keys::kReason));
    const bool show = zekclient::NapiGetBool(context, NapiGetProperty(context, object, keys::kShowAnnotations));
    zekclient::PostToMainThread([changes = std::move(changes), reason = std::move(reason), show] {
        const fenlab::serialize::JsonValue::Map update{
            {keys::kData, CommentChangesToJson(changes)}, {keys::kReason, reason}, {keys::kShowAnnotations, show}};
        if (const Utils<ReviewCommentsUtils> comments; comments)
            comments->UpdateCommentCounts(Encode(update, true));
    });
}

void ReviewOpenSaveAsDocumentPicker(const Info& info)
{
    const napi_value object = ArgumentObject(info);
    if (!object)
        return;
    std::string reviewType =
        zekclient::NapiGetString(*info.context, NapiGetProperty(*info.context, object, keys::kReviewType));
    zekclient::PostToMainThread([reviewType = std::move(reviewType)] { OpenSaveAsOrShare(reviewType); });
}

void ReviewApplyAnnotation(const Info& info)
{
    if (!info.context || info.argc == 0 || info.argv.empty())
        return;
    Context& context = *info.context;
    if (!zekclient::NapiIsArray(context, info.argv.front()))
        return;
    AnnotationPayload payload{{}, ParseReviewAnnotations(context, info.argv.front())};
    zekclient::PostToMainThread([payload = std::move(payload)] { ApplyToFrontDocument(payload); });
}

void ReviewHandleCommentsSyncResult(const Info& info)
{
    const napi_value object = ArgumentObject(info);
    if (!object)
        return;
    Context& context = *info.context;
    const fenlab::serialize::JsonValue::Map result{
        {keys::kAssetId, zekclient::NapiGetString(context, NapiGetProperty(context, object, keys::kAssetId))},
        {keys::kUpdatedIds,
         StringList(zekclient::NapiReadStringArray(context, NapiGetProperty(context, object, keys::kUpdatedIds)))},
        {keys::kFailedIds,
         StringList(zekclient::NapiReadStringArray(context, NapiGetProperty(context, object, keys::kFailedIds)))}};
    std::string text = Encode(result, true);
    PostToComments(
        [text = std::move(text)](ReviewCommentsUtils& comments) { comments.ReceiveCommentsSyncResult(text); });
}

void ReviewSetHasUnreadComments(const Info& info)
{
    const napi_value object = ArgumentObject(info);
    if (!object)
        return;
    Context& context = *info.context;
    const napi_value metadata = NapiGetProperty(context, object, keys::kMetadata);
    if (!zekclient::NapiIsObjectLike(context, metadata))
        return;
    const bool unread = zekclient::NapiGetBool(context, NapiGetProperty(context, metadata, keys::kHasUnreadComments));
    zekclient::PostToMainThread([unread] {
        if (const Utils<IShareSheetUtils> review; review)
            review->SetHasUnreadComments(unread);
    });
}

} // namespace review
