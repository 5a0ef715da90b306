// Opening the cloud documents picked in the picker: live documents that only the browser opens, the download, the
// document of a format too new for this version, a conflict to resolve, and the open itself or the workflow that
// waited for the document.
#include "plugin/clouddocs/documents/ZekCdoClientHelper.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/clouddocs/CloudID.h"
#include "hostlib/clouddocs/CloudServiceSettings.h"
#include "hostlib/clouddocs/REVODivuvaz.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/document/IOpenDocumentCmdData.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/identity/KYRConnectionManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/application/GoToURLUtils.h"
#include "hostlib/session/application/IApplicationMessenger.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/fenlab/serialize/Json.h"
#include "platform/lumo/core/MainThread.h"

#include <algorithm>
#include <array>
#include <sstream>

using namespace cdokeys;

namespace {

// Only assets of this type are offered to the browser before the download, and only they have
// their version level checked after it.
constexpr std::string_view kLiveMediaType = "document/vnd.corvane.tessary.live+rhm";
// ParseSelectedAssets reports through its "generated" argument whether the first picked asset has
// one of these types.
constexpr std::array<std::string_view, 2> kGeneratedMediaTypes = {
    "application/vnd.corvane.glowen-generation-image+rhm", "application/vnd.corvane.glowen-generation-vector+rhm"};
// The lowest level that is refused: a document of level 2 opens, one of level 3 raises the alert.
constexpr std::int32_t kTooNewLevel = 3;

ZqString Translated(const char* key)
{
    return ZqString::Key(std::string_view(key)).Translated();
}

/// The library's asset manager; none while the session has no cloud access or an empty handle to it.
std::shared_ptr<lumoclouddoc::REVODivuvaz> AssetManager()
{
    const auto access = FromSession<CloudAssetManagerHolder>();
    return access ? access->GetAssetManager() : nullptr;
}

void ShowUserPresent(const std::string& user)
{
    CAlert::Request request;
    // The message takes two parameters, and the same user fills both.
    request.message = StringUtils::WithParameters(Translated("kUserPresentErrorAfterConflict"),
                                                  {ZqString::Literal(user), ZqString::Literal(user)});
    request.buttons = {ZqString::Literal("OK")};
    (void)CAlert::ModalAlert(request);
}

// Completion of the SaveAsset call in CheckConflict. It opens nothing itself but queues the next
// step to the main thread, whichever thread the library answers on. Without an asset there is
// neither a path to open nor anyone to list, so the chain ends.
void OnResolved(const lumoclouddoc::SharedAsset& asset, lumoclouddoc::ErrorType error)
{
    if (!asset)
        return;
    if (error != lumoclouddoc::ErrorType::kUserPresent) {
        // The closure takes its own copy of the path, so it does not depend on the asset once this
        // function has returned.
        const std::string path = asset->path;
        lumocore::threads::AsyncCallFromMainThread([path] { ZekCdoClientHelper::OpenCloudDocumentAtPath(path); });
        return;
    }
    lumocore::threads::AsyncCallFromMainThread([asset] { ZekCdoClientHelper::ShowUsersPresent(asset); });
}

} // namespace

// Asks the library who is present in the asset and names one of them in an alert. The answer comes
// through a callback, so the alert need not have been shown when this returns.
void ZekCdoClientHelper::ShowUsersPresent(const lumoclouddoc::SharedAsset& asset)
{
    const auto manager = AssetManager();
    if (!manager || !asset)
        return;
    manager->ListUsersPresent(*asset, [](std::vector<std::string> users) {
        // An empty list has no front element to read, and nobody to name.
        if (users.empty())
            return;
        // Only the first user is named: of two users, the second is not mentioned. The name is
        // copied into the closure because the list ends with this callback.
        lumocore::threads::AsyncCallFromMainThread([user = users.front()] { ShowUserPresent(user); });
    });
}

// Expects an array of maps that each hold a string under "uri", and appends those strings in order
// without clearing the list first. For example, [{"uri":"a"},{"uri":7},"b"] adds just "a". Text
// that cannot be decoded adds nothing.
void ZekCdoClientHelper::ParseSelectedAssets(const std::string& selection, std::vector<std::string>& uris,
                                             bool* generated)
{
    // A selection nested deeper than 500 levels is not one, and nothing of it is opened.
    fenlab::serialize::JsonValue root;
    std::istringstream stream(selection);
    std::string error;
    if (fenlab::serialize::JsonDecode(root, stream, error, 500, 0, false))
        for (const fenlab::serialize::JsonValue& item : root.GetArray()) {
            if (item.GetType() != fenlab::serialize::JsonType::kMap)
                continue;
            const auto uri = item.GetMap().find("uri");
            // An item with no "uri", or with one that is not a string, is passed over alone; the
            // items after it are still read.
            if (uri != item.GetMap().end() && uri->second.GetType() == fenlab::serialize::JsonType::kString)
                uris.push_back(uri->second.GetString());
        }
    // OpenCloudDocuments passes null here and so skips the asset lookup.
    if (!generated)
        return;
    *generated = false;
    // No reference, no asset to look at.
    const auto manager = AssetManager();
    // The emptiness test must come before front() below. Only the first reference decides the
    // flag: a generated image picked in second place leaves it false, and so does an asset that is
    // not found.
    if (uris.empty() || !manager)
        return;
    if (const auto asset = manager->FindAsset(uris.front()))
        *generated = std::ranges::find(kGeneratedMediaTypes, asset->GetMediaType()) != kGeneratedMediaTypes.end();
}

// Runs the chain from the picker's selection to the open: parse, filter out live documents,
// download, resolve the asset of the downloaded path, check its version, then its conflict state.
// The later steps run in callbacks, so returning from here does not mean that a document is open.
void ZekCdoClientHelper::OpenCloudDocuments(const std::string& selection)
{
    // With the value 5 the call has no effect at all: the picker is neither hidden nor given
    // another mode.
    if (GetSessionIntValue(kOpenRequests, 1) == 5)
        return;
    // The picker goes away before the selection is read, so it also closes when nothing in the
    // selection can be opened.
    SetPickerShown(false);
    SetCloudPickerMode(ICloudDocumentPrefs::kPickerPlacesOrOpens);
    std::vector<std::string> uris;
    ParseSelectedAssets(selection, uris, nullptr);
    const auto access = FromSession<CloudAssetManagerHolder>();
    // An empty handle is no access either: nothing can be found or downloaded through it.
    if (!access || !access->GetAssetManager())
        return;
    std::vector<std::string> toOpen;
    FilterLiveDocuments(uris, toOpen);
    // Empty when the selection held no usable reference, or when each one was a live document that
    // the filter took out.
    if (toOpen.empty())
        return;
    if (const auto log = FromSession<IUsageEventLogger>(); log && log->IsEnabled())
        log->MarkPerformance("Cloud Docs", "OpenCloudDocument_ZekCdo", "DownloadAssets", 0);
    access->DownloadAssets(
        toOpen,
        [](const std::string& path, bool ok) {
            // The manager is looked up again instead of captured, so a session that has lost its
            // cloud access by now simply ends the chain.
            const auto manager = AssetManager();
            if (!ok || path.empty() || !manager)
                return;
            manager->ResolveAssetOfPath(path, [path](lumoclouddoc::SharedAsset asset) {
                // A document refused for its version never reaches the conflict question. A null
                // asset passes the version check but is dropped by CheckConflict, so nothing opens
                // for it. The closure copies path and asset because it can outlive this callback.
                if (CheckCloudDocumentVersion(asset, path))
                    lumocore::threads::AsyncCallFromMainThread([path, asset] { CheckConflict(path, asset); });
            });
        },
        2);
}

// Appends the references to download, in their order. A reference whose asset is not found is
// kept: of a plain, a live and an unknown one, the plain and the unknown remain.
void ZekCdoClientHelper::FilterLiveDocuments(const std::vector<std::string>& uris, std::vector<std::string>& toOpen)
{
    const auto manager = AssetManager();
    for (const std::string& reference : uris) {
        const auto asset = manager ? manager->FindAsset(reference) : nullptr;
        if (asset && asset->GetMediaType() == kLiveMediaType && !asset->openInApplication) {
            CAlert::Request request;
            request.message = Translated("kOpenFileInBrowser");
            request.buttons = {Translated("kCancelRevert"), Translated("kContinue")};
            request.defaultButton = 2;
            // Buttons count from 1, so 2 is the continue button, which is also the default.
            if (CAlert::ModalAlert(request).button == 2) {
                const CloudServiceSettings settings = GetCloudServiceSettings();
                const std::string& origin = KYRConnectionManager::IsStagingEnvironment()
                                                ? settings.staging.webAppOrigin
                                                : settings.production.webAppOrigin;
                GoToURLUtils::GoToURL(origin + "/id/" + CloudID::AssetRef(reference).GetCloudId(), true);
            }
            // The live document is left out of the download whatever the answer was; the remaining
            // references are still examined.
            continue;
        }
        toOpen.push_back(reference);
    }
}

// Returns true when the document may go on to be opened. The level is asked for by path, so this
// belongs after the download.
bool ZekCdoClientHelper::CheckCloudDocumentVersion(const lumoclouddoc::SharedAsset& asset, const std::string& path)
{
    if (!asset || asset->GetMediaType() != kLiveMediaType)
        return true;
    const Utils<ExtensionPanelUtils> cloud;
    if (!cloud || cloud->GetVersionLevel(path) < kTooNewLevel)
        return true;
    CAlert::Request request;
    request.message = StringUtils::WithParameters(Translated("kCannotOpenFileMessage"),
                                                  {ZqString::Literal(CloudID::AssetRef(path).GetName())});
    request.buttons = {Translated("kUpdateAppNow"), Translated("kCancelRevert")};
    // The answer only decides whether the request for the updates page is sent; the document stays
    // unopened either way.
    if (CAlert::ModalAlert(request).button == 1)
        if (const auto messenger = FromSession<IApplicationMessenger>())
            messenger->SendApplicationMessage(
                "qvrn.app.deepLink.request",
                "<data><workflow>routeToPath</workflow><requestId>Id</requestId><path>/apps/updates</path></data>",
                "QVRN");
    return false;
}

void ZekCdoClientHelper::CheckConflict(const std::string& path, const lumoclouddoc::SharedAsset& asset)
{
    if (!asset)
        return;
    // Only state 2 raises the conflict question; any other state goes straight to the open.
    if (asset->syncState != 2) {
        lumocore::threads::AsyncCallFromMainThread([path] { OpenCloudDocumentAtPath(path); });
        return;
    }
    CAlert::Request request;
    request.message = Translated("kConflictString");
    request.buttons = {Translated("kAcceptRemoteString"), Translated("kSaveAsCopyString")};
    // Either answer gives up one version here or there: the user must pick one, Enter alone takes neither.
    request.defaultButton = CAlert::kNoDefaultButton;
    // Only button 1 takes the remote version; any other result saves a copy.
    const std::int32_t resolution = CAlert::ModalAlert(request).button == 1 ? lumoclouddoc::REVODivuvaz::kAcceptRemote
                                                                            : lumoclouddoc::REVODivuvaz::kSaveAsCopy;
    // OnResolved continues from here with the open. Without a manager nothing is saved and nothing
    // opens.
    if (const auto manager = AssetManager())
        manager->SaveAsset(path, resolution, OnResolved, "", "");
}

// The last step for a document without a conflict as well as for a resolved one. A pending
// workflow comes first: with code 1018 waiting, the path goes to that workflow and no open command
// is scheduled.
void ZekCdoClientHelper::OpenCloudDocumentAtPath(const std::string& path)
{
    // The empty path is tested first, so it cannot reach a pending workflow and use up its code.
    if (path.empty() || HandPathToPendingWorkflow(path))
        return;
    const auto command = CmdUtils::CreateCommand(kOpenDocumentCmdBoss);
    const InterfacePtr<IOpenDocumentCmdData> data(command.get());
    if (!data)
        return;
    // This host's open command takes the document's file alone, and its scheduled commands run in the order they
    // were scheduled: the path is the file, and there are no open modes or priority to give.
    data->Set(TyFile(path));
    (void)CmdUtils::ScheduleCommand(command.get());
    // The start screen makes way for the document that is on its way.
    if (const Utils<IHomeScreenUtils> home;
        ErrorUtils::ZqGetGlobalErrorCode() == kSuccess && home && home->IsHomeScreenShown())
        home->PrepareToOpenDocument();
}
