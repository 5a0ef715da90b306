#include "plugin/clouddocs/api/CloudAssetPlacement.h"

#include "hostlib/base/URI.h"
#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/clouddocs/ICloudDocumentPrefs.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentKey.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/links/IAssetImport.h"
#include "hostlib/links/ILinks.h"
#include "hostlib/links/IRelinkTargets.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/IToolChangeHooks.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/widgets/progress/RangeProgressBar.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/clouddocs/api/CloudPanelKeys.h"
#include "plugin/clouddocs/documents/ZekCdoClientHelper.h"

#include <vector>

namespace cloudplacing {
namespace {

constexpr const char* kLiveDocumentMediaType = "document/vnd.corvane.tessary.live+rhm";
constexpr const char* kDocumentMediaType = "document/vnd.corvane.tessary+rhm";
/// How the importer is to place a picked asset: a generated picture at once, any other with the import options.
constexpr IURIImportProvider::UILevel kGeneratedImportLevel{0};
constexpr IURIImportProvider::UILevel kPlainImportLevel{2};
constexpr std::int32_t kDownloadForPlacing = 1;
/// The relink goes on with the next target and asks for it again.
constexpr uint32_t kContinueRelinkFlags = 0x101;

const IZqUnknown* FrontDocument()
{
    const Utils<FrontDocumentUtils> front;
    return front ? front->GetFrontDocument() : nullptr;
}

/// Dismisses the picker, tells the library that its request is being dealt with, and leaves the picker in its mode
/// of placing.
void DismissPicker()
{
    ZekCdoClientHelper::SetPickerShown(false);
    if (const Utils<ExtensionPanelUtils> panels; panels)
        panels->NotePickerActionHandled();
    ZekCdoClientHelper::SetCloudPickerMode(1);
}

/// Downloads the asset of the reference into the library's copy here; false when that failed.
bool DownloadReference(const std::string& reference, std::string& localPath)
{
    const auto cloud = FromSession<CloudAssetManagerHolder>();
    if (!cloud)
        return false;
    bool downloaded = false;
    // The session's download of a picked asset for placing ends before it returns.
    cloud->DownloadAssets(
        {reference},
        [&](const std::string& path, bool ok) {
            downloaded = ok;
            localPath = path;
        },
        kDownloadForPlacing);
    return downloaded;
}

std::unique_ptr<RangeProgressBar> DownloadProgressBar()
{
    auto bar = std::make_unique<RangeProgressBar>(ZqString("kDownlodProgressTitleString"), 0, 1, true, true);
    bar->SetTaskText(ZqString("kDownloadingCloudAssetString"));
    return bar;
}

/// The host's URI of a downloaded asset: the cloud scheme with the file's path.
URI CloudURI(const std::string& localPath)
{
    URI uri;
    uri.SetComponent(URI::kScheme, cloudkeys::kCloudUriScheme);
    uri.SetComponent(URI::kPath, lumocore::ToUTF16(localPath));
    return uri;
}

/// An importer for the selection of the view in front, where what it imports goes.
InterfacePtr<IURIImportProvider> Importer()
{
    const Utils<ISelectionAccessUtils> access;
    const auto context = FromSession<IActiveContext>();
    const InterfacePtr<ISelectionManager> selection =
        context ? context->GetContextSelection() : InterfacePtr<ISelectionManager>{};
    return InterfacePtr<IURIImportProvider>(
        access ? access->QueryImportProvider(kURIImportProviderBoss, selection.get()).get() : nullptr);
}

/// Whether the import placed the asset. The importer answers whether it could run, and leaves the reason that
/// nothing was imported in the global error code, which is taken back here.
bool Import(const URI& uri, IDataBase* dataBase, IURIImportProvider::UILevel level)
{
    const auto importer = Importer();
    if (!importer)
        return false;
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    const bool ran =
        importer->Import(uri, dataBase, IURIImportProvider::kLoadAndPlace, level, 0, kInvalidUID, kInvalidUID);
    const bool imported = ran && ErrorUtils::ZqGetGlobalErrorCode() == kSuccess;
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    return imported;
}

void MarkDownloaded()
{
    const auto log = FromSession<IUsageEventLogger>();
    if (log && log->IsEnabled())
        log->MarkPerformance("Cloud Docs", "LinkCloudDocument_ZekCdo", "DownloadAssets", 0);
}

void PlaceOne(const std::string& reference, bool generated, IDataBase* dataBase)
{
    std::string localPath;
    bool downloaded = false;
    {
        const auto bar = DownloadProgressBar();
        downloaded = DownloadReference(reference, localPath);
    }
    // A download that failed, or brought no file, places nothing.
    if (downloaded && !localPath.empty()) {
        const URI uri = CloudURI(localPath);
        if (generated) {
            LogAssetPlacementEvent("Initiated");
            LogAssetPlacementEvent(Import(uri, dataBase, kGeneratedImportLevel) ? "successful" : "failed");
        } else {
            (void)Import(uri, dataBase, kPlainImportLevel);
        }
    }
    MarkDownloaded();
}

} // namespace

void PlaceCloudAssets(const std::string& selection)
{
    DismissPicker();
    const IZqUnknown* document = FrontDocument();
    if (!document) {
        ASSERT_FAIL("no front doc to place this file on");
        return;
    }
    std::vector<std::string> references;
    bool generated = false;
    ZekCdoClientHelper::ParseSelectedAssets(selection, references, &generated);
    IDataBase* dataBase = GetDataBase(document);
    for (const std::string& reference : references)
        PlaceOne(reference, generated, dataBase);
}

void LogAssetPlacementEvent(const std::string& status)
{
    TySDMEvent event("Creation", "Cloud Assets", "click", "glowen-asset-placement");
    event.AddSDMData("event.category", "DESKTOP");
    event.AddSDMData("event.value", status);
    event.AddSDMData("content.name", DocumentKindLabel(FrontDocument()));
    SDMUsageLoggingManager::GetInstance().LogUsageEvent(event, true);
}

std::string DocumentKindLabel(const IZqUnknown* document)
{
    if (!document)
        return {};
    const IDataBase* dataBase = GetDataBase(document);
    std::error_code error;
    if (dataBase && !dataBase->GetSysFile().IsEmpty()
        && std::filesystem::is_regular_file(dataBase->GetSysFile().GetPath(), error))
        return "local document";
    const InterfacePtr<IDocument> asDocument(const_cast<IZqUnknown*>(document));
    if (!asDocument || !asDocument->IsCloudDocument())
        return "unsaved document";
    ZqString mediaType;
    if (const Utils<ExtensionPanelUtils> panels; panels)
        panels->GetMediaType(document, mediaType);
    if (mediaType.GetUTF8String() == kLiveDocumentMediaType)
        return "tysdl document";
    if (mediaType.GetUTF8String() == kDocumentMediaType)
        return "tysdc document";
    return {};
}

namespace {

/// The open document of that id; null when none is.
IDataBase* DataBaseOfDocument(std::int32_t documentId)
{
    const auto documents = FromApplication<IOpenDocumentList>();
    for (int32_t i = 0; documents && i < documents->GetDocCount(); ++i) {
        IDocument* document = documents->GetNthDoc(i);
        const InterfacePtr<IDocumentKey> key(document);
        if (key && key->GetDocumentKey() == documentId)
            return GetDataBase(document);
    }
    return nullptr;
}

void LogRelinkEvent(bool link)
{
    TySDMEvent event("Creation", "Open Document", "click", "embed");
    event.AddSDMData("event.value", link ? "link" : "object");
    if (const Utils<ExtensionPanelUtils> panels; panels)
        panels->LogUsageEvent(std::move(event));
}

/// After the relink of one target: what is left goes on through the host, or the relink ends.
void HandOnRemainingTargets(const UIDList& all, bool embedded)
{
    const auto holder = FromSession<IRelinkTargetHolder>();
    const Utils<IAssetRelinkUtils> relinker;
    if (all.Length() > 1) {
        // The last target was the one of now.
        UIDList targets(all.GetDataBase());
        for (int32_t i = 0; i + 1 < all.Length(); ++i)
            targets.Append(all.At(i));
        if (holder && holder->HoldsTargets()) {
            holder->Clear();
            holder->Hold(targets, embedded);
        }
        if (!relinker)
            return;
        if (embedded)
            relinker->RelinkEmbeddedTargets(targets, kContinueRelinkFlags, {});
        else
            relinker->RelinkLinkedTargets(targets, kContinueRelinkFlags, 0, {});
        return;
    }
    if (holder && holder->HoldsTargets())
        holder->Clear();
    if (const Utils<ExtensionPanelUtils> panels; panels)
        panels->SetCloudWorkflowActive(false);
}

} // namespace

void RelinkToCloudAsset(const std::string& selection)
{
    if (const auto prefs = FromWorkspace<ICloudDocumentPrefs>())
        LogRelinkEvent(prefs->Get().link);
    DismissPicker();
    std::vector<std::string> references;
    bool generated = false;
    ZekCdoClientHelper::ParseSelectedAssets(selection, references, &generated);

    const auto source = FromSession<ILinkTargetSource>();
    if (!source || !source->IsRelinkPending())
        return;
    std::string request;
    std::int32_t documentId = -1;
    UID linkUID = kInvalidUID;
    UID objectUID = kInvalidUID;
    UIDList targets;
    if (source->ReadPendingRelink(request, documentId, linkUID, objectUID, targets)
        == ILinkTargetSource::kNothingPending)
        return;
    IDataBase* dataBase = DataBaseOfDocument(documentId);
    if (!dataBase) {
        source->MarkRelinkDone();
        return;
    }
    const InterfacePtr<IDocumentLinks> links(UIDRef(dataBase, dataBase->GetRootUID()));
    bool embedded = true;
    if (linkUID != kInvalidUID) {
        embedded = false;
        if (!dataBase->IsValidUID(linkUID)) {
            source->MarkRelinkDone();
            return;
        }
    }
    if (!links || links->GetLinksOfResource(objectUID, true).IsEmpty()) {
        source->MarkRelinkDone();
        return;
    }
    const InterfacePtr<ILinkedResource> resource(UIDRef(dataBase, objectUID));
    const InterfacePtr<IItemLink> link =
        linkUID != kInvalidUID ? InterfacePtr<IItemLink>(UIDRef(dataBase, linkUID)) : InterfacePtr<IItemLink>();

    {
        const auto bar = DownloadProgressBar();
        std::string localPath;
        // An empty selection is a download that failed: the link stays as it was.
        const bool downloaded = !references.empty() && DownloadReference(references.front(), localPath);
        if (downloaded && !localPath.empty()) {
            const Utils<IAssetRelinkUtils> relinker;
            const bool relinked =
                relinker && relinker->RelinkToAsset(references.front(), link.get(), resource.get()) == kSuccess;
            if (generated)
                LogAssetPlacementEvent(relinked ? "successful" : "failed");
        }
        source->MarkRelinkDone();
        HandOnRemainingTargets(targets, embedded);
    }
}

// The picker's place and relink requests come here.
const bool kInstalled = [] {
    ZekCdoClientHelper::Placement().place = PlaceCloudAssets;
    ZekCdoClientHelper::Placement().relink = RelinkToCloudAsset;
    ZekCdoClientHelper::Placement().logPlacement = LogAssetPlacementEvent;
    return true;
}();

} // namespace cloudplacing
