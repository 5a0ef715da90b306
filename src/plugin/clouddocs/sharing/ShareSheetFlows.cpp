#include "plugin/clouddocs/sharing/ShareSheetFlows.h"

#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/clouddocs/CloudDocActionUtils.h"
#include "hostlib/clouddocs/CloudServiceSettings.h"
#include "hostlib/clouddocs/FeatureGateUtils.h"
#include "hostlib/clouddocs/IShareSheetUtils.h"
#include "hostlib/clouddocs/REVODivuvaz.h"
#include "hostlib/clouddocs/ShareFlowServices.h"
#include "hostlib/clouddocs/ShareSheetLauncher.h"
#include "hostlib/clouddocs/SharingUtils.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/identity/ServicesConnectionManager.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/application/GoToURLUtils.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/fenlab/serialize/Json.h"
#include "platform/zek/napi/Environment.h"
#include "platform/zek/seal/Context.h"
#include "platform/zek/seal/NAPIHandleScope.h"
#include "plugin/clouddocs/api/CloudPanelKeys.h"
#include "plugin/clouddocs/api/ReviewRecords.h"
#include "plugin/clouddocs/sharing/ShareSheetQueries.h"
#include "plugin/extensions/client/api/NapiValues.h"

#include <ctime>

namespace ShareSheetHostBindings {
namespace {

namespace keys = cloudkeys::sharing;

/// Why the share sheet asked for the save that is under way; 0 once it ended.
constexpr TessarySessionDataStoreKeyType kShareSaveReasonKey{71};
/// While it is not 0, nothing is sent to the scripts of panels.
constexpr TessarySessionDataStoreKeyType kSuppressPanelEventsKey{47};
constexpr std::int32_t kSaveReasonShare = 1027;
constexpr std::int32_t kSaveReasonArtifact = 1028;
constexpr std::int32_t kSaveReasonCopy = 1029;
constexpr std::int32_t kSaveReasonNone = 0;

/// The host's Save As, through which a document is shared for review once it is saved.
constexpr ActionID kSaveAsAction{261};
/// The command that starts copy collaboration.
constexpr ClassID kCopyCollaborationCmdBoss{143443};
/// The identity service's client of the share sheet's services.
constexpr std::int32_t kShareServiceType = 11;
constexpr char kSaveAsDocumentPicker[] = "saveAsDocumentPicker";

void LogInviteToEditEvent(const char* workflow, const char* value)
{
    TySDMEvent event("Creation", "Invite To Edit", "click", workflow);
    event.AddSDMData("event.value", value);
    SDMUsageLoggingManager::GetInstance().LogUsageEvent(event, true);
}

const IZqUnknown* FrontDocument()
{
    const Utils<FrontDocumentUtils> front;
    return front ? front->GetFrontDocument() : nullptr;
}

bool IsCloudDocument(const IZqUnknown* document)
{
    const Utils<IShareSheetUtils> share;
    return document && share
           && share->IsCloudDocument(InterfacePtr<IDocument>(const_cast<IZqUnknown*>(document)).get());
}

void CloseShareSheet()
{
    if (const auto launcher = FromSession<ShareSheetLauncher>())
        launcher->CloseShareSheet();
}

void ShowShareSheet()
{
    if (const auto launcher = FromSession<ShareSheetLauncher>())
        launcher->ShowShareSheet();
}

void SetShareMode(const std::string& mode)
{
    if (const auto launcher = FromSession<ShareSheetLauncher>())
        launcher->SetShareMode(mode);
}

void SetSaveReason(std::int32_t reason)
{
    TessarySessionDataManager::GetInstance().Insert(kShareSaveReasonKey, reason);
}

void ShowSaveAsDocumentPicker()
{
    if (const Utils<ExtensionPanelUtils> panels; panels)
        panels->ShowSurface(ZqString::Literal(kSaveAsDocumentPicker), true);
}

void SetShareDialogState()
{
    if (const Utils<ICollaborationShareUtils> collaboration; collaboration)
        collaboration->SetShareDialogState(1);
}

void OpenSharePanel()
{
    if (const Utils<IShareSheetUtils> share; share)
        share->OpenSharePanel();
}

void NoteShareFlowStarting()
{
    if (const auto hook = FromSession<IShareStartHook>())
        hook->OnShareFlowStarting();
}

/// The save that the sheet asked for has ended: the sheet opens again when it went through.
void onSaveToCloudDone(const InterfacePtr<IZqUnknown>& document, const std::string& mode, std::int32_t result)
{
    if (result == CloudDocActionUtils::kSaved || result == CloudDocActionUtils::kSavedAs) {
        const auto launcher = FromSession<ShareSheetLauncher>();
        const Utils<FrontDocumentUtils> front;
        if (front && front->IsDocumentUsable(document.get())) {
            if (mode == keys::kShareModeShare) {
                LogInviteToEditEvent("save-to-cloud", "save");
            } else if (mode == keys::kShareModeInviteToEditCopy) {
                if (const Utils<SharingUtils> sharing; sharing)
                    sharing->Report("user-save");
            }
            if (launcher)
                launcher->ShowShareSheet();
        }
    }
    if (mode == keys::kShareModeShare && result == CloudDocActionUtils::kSaveCancelled)
        LogInviteToEditEvent("save-to-cloud", "cancel");
    SetSaveReason(kSaveReasonNone);
}

/// Shows that copies cannot be offered here, with a way to the page that tells more.
void ShowCopyCollaborationNotAvailable()
{
    CAlert::Request request;
    request.kind = CAlert::Kind::kInformation;
    request.message = ZqString::Key("kQrOnWebFeatureNotAvailable");
    request.buttons = {ZqString::Key("$$$/Dialog/OK"), ZqString::Key("kQrOnWebNotAvailableLearnMore")};
    request.defaultButton = 1;
    if (CAlert::ModalAlert(request).button == 2)
        GoToURLUtils::GoToURL(GetCloudServiceSettings().copyCollaborationLearnMorePage, true);
}

} // namespace

std::string getTheme()
{
    return review::BuildThemeName();
}

std::string getAccessToken()
{
    const ServicesConnectionManager* connections = ServicesConnectionManager::GetInstance();
    if (!IsSignedUser() || !connections || !connections->ValidateKYRConnection(kShareServiceType, false, nullptr))
        return {};
    std::string token;
    connections->GetKYRToken(kShareServiceType, token);
    return "Bearer " + token;
}

void logInviteToEditCancel()
{
    const auto launcher = FromSession<ShareSheetLauncher>();
    const IZqUnknown* document = FrontDocument();
    if (document && !IsCloudDocument(document) && getOpenedDialog() == keys::kShareModeShare)
        LogInviteToEditEvent("invite-to-edit", "cancel");
    if (launcher)
        launcher->CloseShareSheet();
}

void saveToCloudBeforeInvite(bool enableLCE)
{
    const Utils<SharingUtils> sharing;
    if (enableLCE && sharing)
        sharing->StartLiveEditing();
    CloseShareSheet();

    const IZqUnknown* document = FrontDocument();
    const std::string mode = getOpenedDialog();
    if (!document)
        return;
    if (mode == keys::kShareModeShare) {
        SetSaveReason(kSaveReasonShare);
        ShowSaveAsDocumentPicker();
        LogInviteToEditEvent("invite-to-edit", "continue");
    } else if (mode == keys::kShareModeArtifact) {
        SetSaveReason(kSaveReasonArtifact);
        if (ApplicationMenus* menus = ApplicationMenus::Current())
            menus->actions.PerformAction(kSaveAsAction, {.context = FromSession<IActiveContext>().get()});
    } else if (mode == keys::kShareModeInviteToEditCopy) {
        SetSaveReason(kSaveReasonCopy);
        ShowSaveAsDocumentPicker();
    }
    if (sharing)
        sharing->PrepareSaveBeforeShare();

    const Utils<FeatureGateUtils> gate;
    if (gate && gate->IsSharingAvailable()) {
        if (const Utils<CloudDocActionUtils> actions; actions) {
            InterfacePtr<IZqUnknown> held(document);
            actions->RegisterSaveCompletion(
                [held = std::move(held), mode](std::int32_t result) { onSaveToCloudDone(held, mode, result); });
        }
    } else {
        ShowShareSheet();
    }
}

void startShareForReview(const std::string& mode)
{
    const Utils<SharingUtils> sharing;
    if (sharing)
        sharing->BeginShareForReview();
    NoteShareFlowStarting();
    SetShareDialogState();
    if (sharing)
        sharing->SetFlowName("share-for-review");
    SetShareMode(mode);
    OpenSharePanel();
    if (sharing)
        sharing->ShareForReviewStarted();
}

void startCopyCollaboration(const std::string& mode)
{
    const Utils<SharingUtils> sharing;
    if (sharing)
        sharing->SetSource("share-button");
    NoteShareFlowStarting();
    SetShareMode(mode);
    if (sharing)
        sharing->SetFlowName("copy-collaborate");
    SetShareDialogState();
    if (const auto flag = FromWorkspace<ICopyCollaborationFlag>()) {
        if (flag->AppliesCopyCollaboration() && sharing && !sharing->IsCopyCollaborationAvailable()) {
            ShowCopyCollaborationNotAvailable();
            return;
        }
        if (const Utils<ICollaborationShareUtils> collaboration; collaboration)
            collaboration->PrepareCopyCollaboration();
        if (const auto command = CmdUtils::CreateCommand(kCopyCollaborationCmdBoss)) {
            if (const InterfacePtr<IBooleanValue> data(command.get()); data)
                data->Set(true);
            CmdUtils::ProcessCommand(command.get());
        }
    }
    OpenSharePanel();
    if (sharing)
        sharing->Report("share-button");
}

void reconfigureShareStatus(const std::vector<std::string>& accepted, const std::vector<std::string>& others)
{
    if (const Utils<CloudDocActionUtils> actions; actions)
        actions->SendMessage("reconfigureShareStatus");
    const IZqUnknown* document = FrontDocument();
    if (document && IsCloudDocument(document)) {
        if (const Utils<SharingUtils> sharing; sharing) {
            if (!accepted.empty())
                sharing->SetRecipients(1, accepted);
            if (!others.empty())
                sharing->SetRecipients(0, others);
        }
        const auto cloud = FromSession<CloudAssetManagerHolder>();
        const std::string key = cloud ? cloud->GetCloudKey(document) : std::string();
        if (!key.empty())
            if (const auto assets = cloud->GetAssetManager())
                assets->Refresh(key, [](bool) {});
    }
    if (getOpenedDialog() == keys::kShareModeInviteToEditCopy
        && getDocumentMediaType() == keys::kLiveCloudDocumentMimeType)
        if (const Utils<ILiveCopyInviteUtils> live; live)
            live->NoteInvitesSent(0);
}

void notifyInviteSent()
{
    if (const auto launcher = FromSession<ShareSheetLauncher>())
        launcher->NoteInvitesSent();
    fenlab::serialize::JsonValue message;
    message["callback"] = "inviteSent";
    const std::string text = fenlab::serialize::JsonEncode(message);
    if (GetSessionShortValue(kSuppressPanelEventsKey, 0) == 0) {
        const auto provider = lumozekhost::ShareSheetHostAPIProvider::Instance();
        const std::lock_guard dispatch(provider->dispatchMutex);
        EmitProviderCallback(*provider, keys::kShareSheetCallback, text);
    }
    if (getOpenedDialog() != keys::kShareModeInviteToEditCopy)
        return;
    if (const Utils<SharingUtils> sharing; sharing)
        sharing->CopyInvitesSent();
    const auto preferences = FromWorkspace<ICopyInvitePreferences>();
    if (preferences && !preferences->HasFirstCopyInviteTime()) {
        const CmdUtils::AutoUndoSequencePtr sequence;
        preferences->SetFirstCopyInviteTime(std::time(nullptr));
    }
}

void setLauncherFlag()
{
    if (const auto launcher = FromSession<ShareSheetLauncher>())
        launcher->NoteShareStateSet();
    if (getOpenedDialog() == keys::kShareModeInviteToEditCopy)
        if (const Utils<SharingUtils> sharing; sharing)
            sharing->CopyShareStateSet();
}

void resetRecipients()
{
    if (const Utils<SharingUtils> sharing; sharing)
        sharing->SetRecipients(0, {});
}

void handleShareResult(const std::vector<std::string>& emails)
{
    if (const Utils<SharingUtils> sharing; sharing)
        sharing->SetSharedWith(emails);
}

void EmitProviderCallback(lumozekhost::ShareSheetHostAPIProvider& provider, const std::string& name,
                          const std::string& payload)
{
    const std::lock_guard registry(provider.registryMutex);
    auto [it, end] = provider.registry.equal_range(name);
    while (it != end) {
        const std::shared_ptr<selk::seal_napi::Context> context = it->second->context.lock();
        if (!context) {
            it = provider.registry.erase(it);
            continue;
        }
        context->async([self = provider.shared_from_this(), listener = it->second, payload] {
            DeliverProviderCallback(*self, listener, payload);
        });
        ++it;
    }
}

void DeliverProviderCallback(lumozekhost::ShareSheetHostAPIProvider& provider,
                             const std::shared_ptr<lumozekhost::ShareSheetHostAPIProvider::Listener>& listener,
                             const std::string& payload)
{
    std::shared_ptr<selk::seal_napi::Context> context;
    {
        const std::lock_guard registry(provider.registryMutex);
        context = listener->context.lock();
    }
    if (!context)
        return;
    const selk::seal_napi::NAPIHandleScope scope(context);
    const napi_value function = listener->function.IsEmpty() ? nullptr : context->env->Push(listener->function);
    if (!function || zekclient::NapiIsEmpty(*context, function)) {
        // The next emit finds the context gone and drops the record.
        const std::lock_guard registry(provider.registryMutex);
        listener->context.reset();
        return;
    }
    const napi_value receiver = context->env->Push(listener->receiver);
    const napi_value text = context->makeStringValue(payload);
    context->callAsFunction(function, receiver, 1, &text);
}

} // namespace ShareSheetHostBindings
