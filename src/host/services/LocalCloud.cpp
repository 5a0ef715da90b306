/*
 * Answers the host's cloud interfaces from the LocalCloud instance and the CloudStore that it
 * owns. The classes registered here hold no data: they work on LocalCloud::Instance(), and those
 * that need stored assets go through Store(), which may be null. A restore is the one path that
 * uses threads: TakeRestorePath records the path, DownloadVersionInBackground fetches the version
 * on a worker, and FinishVersionDownload opens the document back on the main thread. Titles key
 * the session's own assets and collaborators, and CloudIDOf and TitleOf turn them into prefixed
 * ids and back.
 */
#include "host/services/LocalCloud.h"
#include "host/documents/DocumentList.h"
#include "host/services/CloudDocumentPicker.h"
#include "host/services/LocalReview.h"
#include "host/services/LocalSharing.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/clouddocs/FeatureGateUtils.h"
#include "hostlib/clouddocs/ICloudCopyUtils.h"
#include "hostlib/clouddocs/ICloudDocumentSession.h"
#include "hostlib/clouddocs/IShareSheetUtils.h"
#include "hostlib/clouddocs/REVODivuvaz.h"
#include "hostlib/clouddocs/ShareSheetLauncher.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IOpenDocumentCmdData.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IApplicationMessenger.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/lumo/core/MainThread.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <string_view>

namespace {

class LocalCloudDocumentSession final : public CZqUnknown<ICloudDocumentSession> {
public:
    using CZqUnknown::CZqUnknown;

    // Nothing is opened here; the request is kept in `opened` for whoever reads it.
    void OpenCloudDocument(const CloudDocumentOpenRequest& request) override
    {
        LocalCloud::Instance().opened.push_back(request);
    }

    [[nodiscard]] bool IsSavePickerShown() const override { return CloudDocumentPicker::IsSavePickerShown(); }

    // Takes the path of a version's document, as GetVersionPath hands it out. A path that the
    // store does not know, or one that stands for the asset itself with version 0, is passed over.
    void TakeRestorePath(const std::string& path) override
    {
        CloudStore* store = LocalCloud::Instance().Store();
        std::int32_t version = 0;
        const auto asset = store && !path.empty() ? store->FindByPath(TyFile(path), &version) : std::nullopt;
        if (!asset || version == 0)
            return;
        // The download goes over the file of the version's document where it is open: changes that no save holds
        // are given up only once the user agrees.
        if (!LocalCloud::AgreesToRestoreOver(TyFile(path))) {
            // The bar that the restore shows next has nothing to wait for.
            lumocore::threads::AsyncCallFromMainThread([] { LocalCloud::Instance().FinishVersionDownload({}); });
            return;
        }
        // The path is recorded before the worker starts, because FinishVersionDownload opens a
        // document only if its path is found in `restored`.
        LocalCloud::Instance().restored.push_back(path);
        LocalCloud::Instance().DownloadVersionInBackground(*asset, version);
    }

    // The document becomes the asset's copy here, as after a save to the cloud: its next save goes there.
    void LinkDatabaseToAsset(IDataBase* dataBase, const std::string& reference, std::function<void(bool)> done) override
    {
        // Nothing is downloaded: the link succeeds only where the asset's copy already exists as a
        // file. Without a store, a database, an asset or that file, the database is left alone and
        // `done` hears false.
        CloudStore* store = LocalCloud::Instance().Store();
        const auto asset = store && dataBase ? store->Find(reference) : std::nullopt;
        const TyFile copy = asset ? store->DownloadFile(*asset) : TyFile();
        const bool linked = asset && FileUtils::DoesFileExist(copy);
        if (linked) {
            dataBase->SetSysFile(copy);
            // The document is the object at the database's root. If there is none with IDocument,
            // the file is still set and the link counts as made, but no name or cloud state is
            // given.
            if (const InterfacePtr<IDocument> document(UIDRef(dataBase, dataBase->GetRootUID())); document) {
                document->SetName(ZqString::Literal(copy.GetPath().filename().string()));
                document->SetCloudState({.reference = asset->Reference(), .guid = asset->id});
            }
        }
        if (done)
            done(linked);
    }
};

// Two store errors, unreadable and unwritable, become the one storage error. The switch has no
// default, so a compiler can warn of a new enumerator; a value that no case takes ends as kFailed.
lumoclouddoc::ErrorType ErrorOf(CloudStore::Error error)
{
    using lumoclouddoc::ErrorType;
    switch (error) {
    case CloudStore::Error::kNone:
        return ErrorType::kNone;
    case CloudStore::Error::kBadName:
        return ErrorType::kInvalidName;
    case CloudStore::Error::kNotFound:
        return ErrorType::kNotFound;
    case CloudStore::Error::kUnreadable:
    case CloudStore::Error::kUnwritable:
        return ErrorType::kStorage;
    case CloudStore::Error::kUserPresent:
        return ErrorType::kUserPresent;
    }
    return ErrorType::kFailed;
}

/// The library's record of an asset of the store; its path is set once the asset has a copy here.
lumoclouddoc::SharedAsset ToLibraryAsset(CloudStore& store, const CloudStore::Asset& asset, const TyFile& path = {})
{
    auto made = std::make_shared<nbx::assets_v2::CorvaneAsset>();
    made->id = asset.id;
    made->name = asset.name;
    made->reference = asset.Reference();
    made->syncState = asset.syncState;
    made->openInApplication = asset.openInApplication ? 1 : 0;
    made->SetMediaType(asset.mediaType);
    // A caller that knows which file it asked about passes it in, so the record names that file
    // and not the store's usual place for the asset. The path stays unset when there is no such
    // file.
    const TyFile copy = path.IsEmpty() ? store.DownloadFile(asset) : path;
    if (FileUtils::DoesFileExist(copy))
        made->path = copy.GetPath().string();
    return made;
}

// The title is the key into the session's assets, collaborators and reviews; it is empty when the
// object offers no IDocument.
std::string TitleOfDocument(const IZqUnknown* document)
{
    const InterfacePtr<IDocument> doc(document);
    return doc ? doc->GetName().GetUTF8String() : std::string();
}

/// The cloud's assets as LocalCloud holds them. Each fetch answers at once, on the caller's thread.
class LocalAssetManager final : public lumoclouddoc::REVODivuvaz {
public:
    std::string LookUp(const std::string& cloudKey, bool fileName) const override
    {
        const auto asset = Find(cloudKey);
        if (!asset)
            return {};
        return fileName ? asset->fileName : asset->id;
    }

    // An asset that the session declares may have no id yet, as SaveToCloud gives one only when it
    // is missing; until then the answer is null, as for an unknown key.
    void FetchAsset(const std::string& cloudKey,
                    std::function<void(std::shared_ptr<const lumoclouddoc::CloudAsset>)> done) override
    {
        const auto asset = Find(cloudKey);
        if (!done)
            return;
        if (!asset || asset->id.empty())
            return done(nullptr);
        done(std::make_shared<const lumoclouddoc::CloudAsset>(lumoclouddoc::CloudAsset{
            .id = asset->id, .fileName = asset->fileName, .offersShareForReview = asset->offersShareForReview}));
    }

    // The result itself is never null; its team stays null when none is known. The session's
    // assets are searched by id first, the last match winning, and the store is asked only if they
    // name no team.
    void FetchTeam(const lumoclouddoc::CloudAsset& asset,
                   std::function<void(std::shared_ptr<const lumoclouddoc::CloudTeamResult>)> done) override
    {
        if (!done)
            return;
        auto result = std::make_shared<lumoclouddoc::CloudTeamResult>();
        for (const auto& [title, held] : LocalCloud::Instance().assets)
            if (held.id == asset.id && !held.teamName.empty())
                result->team = std::make_shared<const lumoclouddoc::CloudTeam>(
                    lumoclouddoc::CloudTeam{.assetId = held.teamId, .name = held.teamName});
        CloudStore* store = LocalCloud::Instance().Store();
        if (const auto held = !result->team && store ? store->Find(asset.id) : std::nullopt;
            held && !held->teamName.empty())
            result->team = std::make_shared<const lumoclouddoc::CloudTeam>(
                lumoclouddoc::CloudTeam{.assetId = held->teamId, .name = held->teamName});
        done(std::move(result));
    }

    // Nothing is fetched again: the request is counted, and the answer tells whether the key is
    // known.
    void Refresh(const std::string& cloudKey, std::function<void(bool)> done) override
    {
        ++LocalCloud::Instance().assetRefreshes;
        if (done)
            done(Find(cloudKey).has_value());
    }

    lumoclouddoc::SharedAsset FindAsset(const std::string& reference) override
    {
        CloudStore* store = LocalCloud::Instance().Store();
        const auto asset = store ? store->Find(reference) : std::nullopt;
        return asset ? ToLibraryAsset(*store, *asset) : nullptr;
    }

    // The record carries the path that was asked about, so a version's file is not replaced by the
    // asset's main copy.
    void ResolveAssetOfPath(const std::string& path, std::function<void(lumoclouddoc::SharedAsset)> done) override
    {
        CloudStore* store = LocalCloud::Instance().Store();
        const auto asset = store && !path.empty() ? store->FindByPath(TyFile(path)) : std::nullopt;
        if (done)
            done(asset ? ToLibraryAsset(*store, *asset, TyFile(path)) : nullptr);
    }

    // `reference` may name an asset or be a plain file path; for an asset, the store's copy takes
    // its place. The conflict is resolved even if nobody waits for the answer, so `done` is tested
    // only after that. The folder is ignored.
    void SaveAsset(const std::string& reference, std::int32_t resolution,
                   std::function<void(lumoclouddoc::SharedAsset, lumoclouddoc::ErrorType)> done,
                   const std::string& name, const std::string& /*folder*/) override
    {
        CloudStore* store = LocalCloud::Instance().Store();
        if (!store) {
            if (done)
                done(nullptr, lumoclouddoc::ErrorType::kStorage);
            return;
        }
        // The reference of an asset stands for its copy here.
        TyFile path(reference);
        if (const auto asset = store->Find(reference))
            path = store->DownloadFile(*asset);
        const CloudStore::Result result = store->ResolveConflict(path, resolution, name);
        if (!done)
            return;
        done(result.asset ? ToLibraryAsset(*store, *result.asset, result.path) : nullptr, ErrorOf(result.error));
    }

    void ListUsersPresent(const nbx::assets_v2::CorvaneAsset& asset,
                          std::function<void(std::vector<std::string>)> done) override
    {
        CloudStore* store = LocalCloud::Instance().Store();
        const auto held = store ? store->Find(asset.id) : std::nullopt;
        if (done)
            done(held ? held->usersPresent : std::vector<std::string>());
    }

    // The versions keep the store's order; an unknown reference, or no store, gives an empty list.
    std::vector<lumoclouddoc::AssetVersion> ListVersions(const std::string& reference) override
    {
        CloudStore* store = LocalCloud::Instance().Store();
        const auto asset = store ? store->Find(reference) : std::nullopt;
        std::vector<lumoclouddoc::AssetVersion> versions;
        if (asset)
            for (const CloudStore::Version& version : asset->versions)
                versions.push_back({.urn = version.urn, .number = version.number, .savedAt = version.savedAt});
        return versions;
    }

private:
    struct Found {
        std::string id;
        std::string fileName;
        bool offersShareForReview = true;
        std::string teamId;
        std::string teamName;
    };

    /// What the session declares of the key, else what the store holds.
    static std::optional<Found> Find(const std::string& cloudKey)
    {
        // The session's assets are looked up by bare title, so "cloud:Plan" is sought as "Plan",
        // while the store gets the whole key. A key with neither prefix yields an empty title,
        // which SaveToCloud never adds to the assets.
        const auto& assets = LocalCloud::Instance().assets;
        if (const auto found = assets.find(LocalCloud::TitleOf(cloudKey)); found != assets.end())
            return Found{found->second.id, found->second.fileName, found->second.offersShareForReview,
                         found->second.teamId, found->second.teamName};
        CloudStore* store = LocalCloud::Instance().Store();
        if (const auto asset = store ? store->Find(cloudKey) : std::nullopt)
            return Found{asset->id, asset->name, asset->offersShareForReview, asset->teamId, asset->teamName};
        return std::nullopt;
    }
};

// The connection as the `connected` flag has it: without it there is no asset manager and
// downloads fail, while looking up keys and paths still works.
class LocalCloudConnection final : public CZqUnknown<CloudAssetManagerHolder> {
public:
    using CZqUnknown::CZqUnknown;

    CloudConnectionState GetCurrentState() const override
    {
        const bool connected = LocalCloud::Instance().connected;
        return {.hasAssetManager = connected, .hasCurrentRecord = connected};
    }

    // A title that CloudIDOf accepts changes its prefix: "cloud:Plan" becomes "collab:Plan". An id
    // without a known prefix has no title here and so gets an empty answer.
    std::string GetCollaborationID(const std::string& cloudID) const override
    {
        const std::string title = LocalCloud::TitleOf(cloudID);
        return LocalCloud::Instance().CloudIDOf(title).empty() ? std::string() : "collab:" + title;
    }

    // A cloud document carries its own reference, which goes before anything derived from its
    // title. Other documents are known by title alone, and the key is empty if nothing is found
    // under it.
    std::string GetCloudKey(const IZqUnknown* document) const override
    {
        const InterfacePtr<IDocument> doc(document);
        if (doc && doc->IsCloudDocument())
            return doc->GetCloudReference();
        return LocalCloud::Instance().CloudIDOf(TitleOfDocument(document));
    }

    std::shared_ptr<lumoclouddoc::REVODivuvaz> GetAssetManager() const override
    {
        if (!LocalCloud::Instance().connected)
            return nullptr;
        // One manager is made at first use and shared by later calls. A caller that holds it keeps
        // it after the connection is gone, since the flag is tested only when it is handed out.
        static const auto manager = std::make_shared<LocalAssetManager>();
        return manager;
    }

    // `done` is called once for each reference, in their order and before this returns; one
    // failure does not stop the rest.
    void DownloadAssets(const std::vector<std::string>& references, DownloadDone done, std::int32_t /*option*/) override
    {
        CloudStore* store = LocalCloud::Instance().Store();
        for (const std::string& reference : references) {
            const CloudStore::Result result =
                store && LocalCloud::Instance().connected ? store->Download(reference) : CloudStore::Result{};
            // The default Result used while disconnected brings no path, so asking for a path as
            // well keeps it from passing as a download.
            const bool ok = store && result.Succeeded() && !result.path.IsEmpty();
            if (done)
                done(ok ? result.path.GetPath().string() : std::string(), ok);
        }
    }

    // What the cloud keeps of the asset, as the version history reads it: its id, name and versions, oldest first.
    std::string GetAssetIdOfPath(const std::string& path, std::int32_t /*flag*/) const override
    {
        CloudStore* store = LocalCloud::Instance().Store();
        if (!store || path.empty())
            return {};
        // The text is tried as a reference first and then as a file path, so callers may pass
        // either. No match gives an empty string, not empty JSON.
        auto asset = store->Find(path);
        if (!asset)
            asset = store->FindByPath(TyFile(path));
        if (!asset)
            return {};
        nlohmann::json versions = nlohmann::json::array();
        for (const CloudStore::Version& version : asset->versions)
            versions.push_back({{"urn", version.urn}, {"number", version.number}, {"savedAt", version.savedAt}});
        return nlohmann::json{{"assetId", asset->id}, {"name", asset->name}, {"versions", versions}}.dump();
    }

    std::string GetVersionPath(const std::shared_ptr<lumoclouddoc::REVODivuvaz>& manager,
                               const lumoclouddoc::VersionReference& version) override
    {
        // Only where it goes: a restore downloads it once the path is handed over, and a revert opens nothing.
        CloudStore* store = LocalCloud::Instance().Store();
        const std::optional<std::int32_t> number = CloudStore::VersionNumberOf(version.urn);
        // The manager is only tested for being there. A URN that yields no version number gives an
        // empty path, as does an asset that the store lacks.
        const auto asset = manager && store && number ? store->Find(version.urn) : std::nullopt;
        if (!asset)
            return {};
        return store->DownloadFile(*asset, *number).GetPath().string();
    }

    void RegisterDownloadProgress(DownloadProgress progress) override
    {
        // One callback is held at a time, so a new one replaces the last. FinishVersionDownload
        // lets go of it.
        LocalCloud::Instance().versionProgress = std::move(progress);
    }
};

class LocalFeatureGate final : public CZqUnknown<FeatureGateUtils> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsCloudDocumentsAvailable() const override { return LocalCloud::Instance().available; }
    // The local services count every close.
    bool IsDocumentCloseTracked() const override { return true; }
};

/// The share sheet is the supplied extension's panel; it opens in the mode "share" for a document in the cloud and
/// for one that must be saved there first. What is asked is also recorded.
class LocalShareSheet final : public CZqUnknown<IShareSheetUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // Goes by the title, so a document counts as in the cloud when anything known to CloudIDOf
    // bears its name: a collaborator entry, a session asset or a stored one.
    bool IsCloudDocument(const IDocument* document) const override
    {
        return document && !LocalCloud::Instance().CloudIDOf(TitleOfDocument(document)).empty();
    }
    void ShowShareSheet(const IDocument* document) override
    {
        LocalCloud::Instance().shared.push_back(TitleOfDocument(document));
        OpenSheetToShare();
    }
    void ShowSaveToCloudSheet(const IDocument* document) override
    {
        LocalCloud::Instance().savedToShare.push_back(TitleOfDocument(document));
        OpenSheetToShare();
    }
    bool ShouldWarnAboutInteractiveElements() const override
    {
        return LocalSharing::Instance().warnAboutInteractiveElements;
    }
    // Both ways of handing over a text add to the same list, in the order of the calls and with
    // the mode beside the text.
    void HandleShareText(const std::string& text, std::int32_t mode) override
    {
        LocalSharing::Instance().texts.emplace_back(text, mode);
    }
    void HandleShareTextAlternate(const std::string& text, std::int32_t mode) override
    {
        LocalSharing::Instance().texts.emplace_back(text, mode);
    }
    void InvokeShareAction() override { LocalSharing::Instance().steps.push_back("share-action"); }
    // No mode is set here, unlike in OpenSheetToShare, so the sheet opens in whichever mode it
    // has.
    void OpenSharePanel() override
    {
        if (const auto launcher = FromSession<ShareSheetLauncher>())
            launcher->ShowShareSheet();
    }

    ZqString GetReviewDocumentId(const IDocument* document) const override
    {
        if (!document)
            return {};
        return ZqString::Literal(LocalReview::Instance().DocumentOf(TitleOfDocument(document)).reviewDocumentId);
    }
    void SetHasUnreadComments(bool unread) override { LocalReview::Instance().hasUnreadComments = unread; }

private:
    // The mode is set before the sheet is shown, so that it opens in that mode. Without a launcher
    // in the session nothing opens, though the callers have already recorded the request.
    static void OpenSheetToShare()
    {
        if (const auto launcher = FromSession<ShareSheetLauncher>()) {
            launcher->SetShareMode("share");
            launcher->ShowShareSheet();
        }
    }
};

/// There is no desktop application here to hear a message: it is only recorded.
class LocalApplicationMessenger final : public CZqUnknown<IApplicationMessenger> {
public:
    using CZqUnknown::CZqUnknown;

    void SendApplicationMessage(std::string_view type, std::string_view payload, std::string_view target) override
    {
        // The views are copied into strings, because the record outlives the call and the caller's
        // text may not.
        LocalCloud::Instance().messages.push_back({std::string(type), std::string(payload), std::string(target)});
    }
};

/// The copies that saves made in the cloud are kept as the store names them; a text that names no asset that the store
/// holds is no copy.
class LocalCloudCopies final : public CZqUnknown<ICloudCopyUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // Tries the text as a reference, then as a file path, then as a name after its folders:
    // "Team>Plans>Poster" is sought as "Poster" behind the store's reference prefix. Without a '>'
    // the whole text is taken as the name.
    void TakeCloudCopy(const std::string& reference) override
    {
        CloudStore* store = LocalCloud::Instance().Store();
        if (!store || reference.empty())
            return;
        auto asset = store->Find(reference);
        if (!asset)
            asset = store->FindByPath(TyFile(reference));
        // The name that a copy was saved under, after the folders that hold it.
        if (const std::size_t cut = reference.rfind('>'); !asset)
            asset = store->Find(std::string(CloudStore::kReferencePrefix)
                                + reference.substr(cut == std::string::npos ? 0 : cut + 1));
        if (!asset)
            return;
        // The asset's own reference is kept rather than the text that was passed, so one asset
        // named in two ways is listed once.
        std::vector<std::string>& copies = LocalCloud::Instance().copies;
        if (std::ranges::find(copies, asset->Reference()) == copies.end())
            copies.push_back(asset->Reference());
    }
};

// LocalAssetManager is not registered, since callers reach it through GetAssetManager on the
// connection.
const AddIn kOnSession{kSessionBoss,
                       {Implementation<LocalCloudDocumentSession>(), Implementation<LocalCloudConnection>(),
                        Implementation<LocalApplicationMessenger>()}};
const AddIn kOnUtils{
    kUtilsBoss,
    {Implementation<LocalFeatureGate>(), Implementation<LocalShareSheet>(), Implementation<LocalCloudCopies>()}};

} // namespace

// The instance is made on the first call, and the language makes that first construction safe even
// if two threads arrive together.
LocalCloud& LocalCloud::Instance()
{
    static LocalCloud cloud;
    return cloud;
}

// Destroying a std::thread that is still joinable ends the program, and the workers use the store,
// so they are joined before the members go.
LocalCloud::~LocalCloud()
{
    WaitForVersionDownloads();
}

// The store is made when it is first needed and a profile folder exists. Until then the answer is
// null, and a later call tries again, so callers have to test it each time.
CloudStore* LocalCloud::Store()
{
    if (!store_ && FileUtils::HasProfileFolder())
        store_ = std::make_unique<CloudStore>(FileUtils::GetAppRoamingDataFolder(ZqString::Literal("Cloud")));
    return store_.get();
}

// The workers hold a plain pointer to the current store; replacing it before they end would leave
// them with a dangling one.
void LocalCloud::UseStore(const TyFile& folder)
{
    WaitForVersionDownloads();
    store_ = std::make_unique<CloudStore>(folder);
}

void LocalCloud::Reset()
{
    WaitForVersionDownloads();
    // Only the LocalCloudState part is put back to its defaults; the store is dropped separately,
    // and the next Store() makes it anew in the profile folder.
    static_cast<LocalCloudState&>(*this) = LocalCloudState();
    store_.reset();
}

// The store's pointer and the URN are captured by value, as the worker outlives this call.
// UseStore, Reset and the destructor wait for the worker, and that keeps the pointer valid.
void LocalCloud::DownloadVersionInBackground(const CloudStore::Asset& asset, std::int32_t version)
{
    CloudStore* store = Store();
    if (!store)
        return;
    // Names one version of the asset: id "a1" and version 3 make "a1;version=3".
    const std::string urn = asset.id + ";version=" + std::to_string(version);
    versionDownloads_.emplace_back([store, urn] {
        // Runs during the download on the worker, while `versionProgress` is set and cleared
        // elsewhere; posting the call leaves the callback to the main thread, which looks it up
        // again when the call runs.
        const auto report = [](std::int32_t percent) {
            lumocore::threads::AsyncCallFromMainThread([percent] {
                // The bar starts where the restore put it; the download's start is no progress.
                if (auto& progress = LocalCloud::Instance().versionProgress; progress && percent > 0)
                    progress(percent, ZqString());
            });
        };
        const CloudStore::Result result = store->Download(urn, report);
        // An empty path tells FinishVersionDownload that the download failed, so that it releases
        // the progress callback and opens nothing.
        const std::string path = result.Succeeded() ? result.path.GetPath().string() : std::string();
        lumocore::threads::AsyncCallFromMainThread([path] { LocalCloud::Instance().FinishVersionDownload(path); });
    });
}

// Ends a restore, whether it worked, failed or was refused; the last two come with an empty path.
// The path has to equal, as text, one that TakeRestorePath recorded.
void LocalCloud::FinishVersionDownload(const std::string& path)
{
    // Letting go of the callback closes what shows the download.
    versionProgress = nullptr;
    if (path.empty() || std::ranges::find(restored, path) == restored.end())
        return;
    // Removes all equal entries, so a path that was asked for twice before the first download
    // ended is opened once.
    std::erase(restored, path);
    // A document that shows the file shows what it held before the download: it is opened again from the file.
    if (DocumentList* documents = DocumentList::Get())
        if (IDocument* shown = documents->FindOpen(TyFile(path)))
            documents->Close(*shown);
    // The command runs only if it offers the interface that takes the file, as it would otherwise
    // have nothing to open.
    const auto command = CmdUtils::CreateCommand(kOpenDocumentCmdBoss);
    if (const InterfacePtr<IOpenDocumentCmdData> data(command.get()); data) {
        data->Set(TyFile(path));
        (void)CmdUtils::ProcessCommand(command.get());
    }
}

// Asks only where something can be lost: a file that is not open, or whose document has no unsaved
// changes, is agreed to at once. The alert is modal, so the caller has the answer before any
// download starts.
bool LocalCloud::AgreesToRestoreOver(const TyFile& file)
{
    DocumentList* documents = DocumentList::Get();
    const IDocument* shown = documents ? documents->FindOpen(file) : nullptr;
    if (!shown || !shown->IsModified())
        return true;
    // As for going back to the version that is open: Cancel is the default.
    enum : std::int32_t { kRestoreButton = 1, kCancelButton = 2 };
    CAlert::Request request;
    // The text is translated before the document's name is put into it, since the placeholder
    // belongs to the translated message.
    request.message = ZqString::Key(u"kVersionRevertForModifiedDoc").Translated();
    StringUtils::ReplaceStringParameters(&request.message, shown->GetName());
    request.buttons = {ZqString::Key(u"kRevert").Translated(), ZqString::Key(u"kCancelRevert").Translated()};
    request.defaultButton = kCancelButton;
    request.cancelButton = kCancelButton;
    // Buttons are counted from 1 in the order of the list above. Whatever is not the first button
    // counts as a refusal, so the changes are kept.
    return CAlert::ModalAlert(request).button == kRestoreButton;
}

// Blocks the calling thread until the workers have ended, then empties the list. Threads that
// finished earlier stay in the list until this joins them.
void LocalCloud::WaitForVersionDownloads()
{
    for (std::thread& download : versionDownloads_)
        if (download.joinable())
            download.join();
    versionDownloads_.clear();
}

namespace {

// CloudIDOf puts this prefix on and TitleOf takes both off. GetCollaborationID spells the second
// one out itself, so a change here has to be made there too.
constexpr std::string_view kCloudPrefix = "cloud:";
constexpr std::string_view kCollaborationPrefix = "collab:";

// Empty fields are kept, so that positions hold: "a", two tabs and "b" give three fields, the
// middle one empty. An empty line gives one empty field, so fields[0] exists.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

/// "#RRGGBB", opaque; none for anything else.
std::optional<std::uint32_t> ParseColour(const std::string& text)
{
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    std::uint32_t rgb = 0;
    // The parse has to reach the end of the text: for "#12345G" it stops at the G and the colour
    // is refused. "#FF8000" gives 0xFFFF8000.
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return 0xFF000000u | rgb;
}

// Reads one collaborator from a line of tab-separated fields: the document's title, the name, the
// colour and, if present, a picture. Lines with the same title add up in file order. If the file
// cannot be opened, the loop does not run and the map stays as it was.
void ReadCollaborators(std::map<std::string, std::list<PresenceProfile>>& collaborators)
{
    std::ifstream file(FileUtils::GetAppRoamingDataFolder(ZqString::Literal("Collaborators.txt")).GetPath());
    std::string line;
    while (std::getline(file, line)) {
        // std::getline may leave the carriage return of a Windows line end; a colour in the last
        // field would then be eight characters long and be refused.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> fields = SplitTabs(line);
        // A line that is not one collaborator, as a comment, is passed over.
        if (fields.size() < 3 || fields[0].empty() || fields[1].empty())
            continue;
        const auto colour = ParseColour(fields[2]);
        if (!colour)
            continue;
        collaborators[fields[0]].push_back({.displayName = fields[1],
                                            .picture = ZqString::Literal(fields.size() > 3 ? fields[3] : ""),
                                            .colour = *colour});
    }
}

} // namespace

// Declares the title as a session asset and records the save. An id or file name that is already
// there is kept, so saving again does not change them.
void LocalCloud::SaveToCloud(const std::string& title)
{
    if (title.empty())
        return;
    Asset& asset = assets[title];
    // The entry was added on the line before, so the count includes it and the first asset gets
    // number 1.
    if (asset.id.empty())
        asset.id = "urn:aaid:sc:local:" + std::to_string(assets.size());
    // A title without a dot gets the extension: "Plan" becomes "Plan.tysd", while "Plan.v2" stays
    // as it is.
    if (asset.fileName.empty())
        asset.fileName = title.find('.') == std::string::npos ? title + ".tysd" : title;
    savedToCloud.push_back(title);
    // The save ends after the request that started it, as a save to the cloud does.
    lumocore::threads::AsyncCallFromMainThread([] {
        // The completion is taken out and the member cleared before the call, so a completion that
        // starts another save can set a new one without it being wiped. The explicit null is
        // needed because a moved-from std::function has no specified content.
        auto completion = std::move(LocalSharing::Instance().saveCompletion);
        LocalSharing::Instance().saveCompletion = nullptr;
        if (completion)
            completion(0);
    });
}

// Reads the file at most once until the state is reset, and not at all if collaborators were put
// in beforehand. The result refers to the map's own list, or to a shared empty one, so it must not
// be kept across a reset.
const std::list<PresenceProfile>& LocalCloud::CollaboratorsOf(const std::string& title)
{
    static const std::list<PresenceProfile> none;
    if (!collaboratorsRead) {
        collaboratorsRead = true;
        if (collaborators.empty())
            ReadCollaborators(collaborators);
    }
    const auto found = collaborators.find(title);
    return found == collaborators.end() ? none : found->second;
}

// A title counts as in the cloud if it has collaborators, is among the session's assets or is
// found in the store; one of the three is enough. Asking may therefore read the collaborators file
// or make the store.
std::string LocalCloud::CloudIDOf(const std::string& title)
{
    if (title.empty())
        return {};
    CloudStore* store = Store();
    const bool stored = store && store->Find(std::string(CloudStore::kReferencePrefix) + title);
    if (CollaboratorsOf(title).empty() && !assets.contains(title) && !stored)
        return {};
    return std::string(kCloudPrefix) + title;
}

// Undoes both prefixes: "collab:Plan" and "cloud:Plan" give "Plan". Text with neither gives an
// empty title rather than itself, so a store reference is not mistaken for a title.
std::string LocalCloud::TitleOf(const std::string& id)
{
    for (const std::string_view prefix : {kCollaborationPrefix, kCloudPrefix})
        if (std::string_view(id).starts_with(prefix))
            return id.substr(prefix.size());
    return {};
}
