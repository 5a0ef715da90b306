#pragma once

#include "hostlib/base/TyFile.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

/// The cloud as this machine keeps it: a folder that holds every saved version of every asset, and one index,
/// "Assets.json", of the assets with their ids, names, folders, teams, the users present in them and whether they are
/// in conflict. An asset is known by its name, one file name; saving under a name that the store holds adds a version.
///
/// Nothing is left half written: a version is written beside its file and renamed, and the index is replaced whole
/// after it; when the index cannot be written, the version goes again and the store stays as it was. A damaged index is
/// set aside, never overwritten, and the store starts empty with `Problem` saying where it went.
///
/// Downloads are copies in "Downloads" of the folder, where documents are opened from; the asset of such a copy is
/// found again by its path. Every member may be called on any thread; callbacks run without the store's lock held.
class CloudStore {
public:
    static constexpr std::string_view kReferencePrefix = "cloud:";
    static constexpr std::string_view kDocumentMediaType = "document/vnd.corvane.tessary+rhm";
    static constexpr std::string_view kLiveDocumentMediaType = "document/vnd.corvane.tessary.live+rhm";
    /// `Asset::syncState` of an asset whose copy here and the cloud's both changed.
    static constexpr std::int32_t kInConflict = 2;

    struct Version {
        /// 1 for the first save.
        std::int32_t number = 0;
        /// The asset's id and ";version=" and the number.
        std::string urn;
        /// Seconds since 1970.
        std::int64_t savedAt = 0;
    };

    struct Asset {
        /// "urn:aaid:sc:local:" and a number that the store never gives twice.
        std::string id;
        std::string name;
        /// The folders in the cloud that hold it, their names separated by ">"; empty at the top.
        std::string folder;
        /// Not 0 for an asset kept in a project.
        std::int32_t project = 0;
        std::string mediaType = std::string(kDocumentMediaType);
        std::int32_t syncState = 0;
        /// False for a live document that only the browser opens.
        bool openInApplication = true;
        /// The level of the document's format; the application opens documents below 3.
        std::int32_t versionLevel = 0;
        bool offersShareForReview = true;
        /// The team that owns it; none without a name.
        std::string teamId;
        std::string teamName;
        std::vector<std::string> usersPresent;
        /// Oldest first; never empty for an asset that the store holds.
        std::vector<Version> versions;

        /// "cloud:" and the name: how the picker and the documents name it.
        [[nodiscard]] std::string Reference() const { return std::string(kReferencePrefix) + name; }
        [[nodiscard]] bool InConflict() const { return syncState == kInConflict; }
    };

    enum class Error {
        kNone,
        /// A name that is not one file name, or an unknown project form.
        kBadName,
        kNotFound,
        /// A file that could not be read: the document to save, a version, or a damaged store.
        kUnreadable,
        /// The store's folder, or the place of a download, could not be written.
        kUnwritable,
        /// Another user is in the asset, so it cannot be resolved now.
        kUserPresent,
    };

    struct Result {
        Error error = Error::kNone;
        /// The asset as the store now holds it; also set with `kUserPresent`.
        std::optional<Asset> asset;
        /// The local copy that a download or a resolution wrote.
        TyFile path;

        [[nodiscard]] bool Succeeded() const { return error == Error::kNone; }
    };

    struct SaveRequest {
        std::string name;
        /// The file whose bytes become the new version.
        TyFile from;
        /// Only for a new asset; a new version keeps the asset's place.
        std::string folder;
        std::int32_t project = 0;
        /// Empty: the asset's own, or an ordinary document's for a new one.
        std::string mediaType;
    };

    /// Told, in order, how much of a download has arrived: 0 to 100.
    using Progress = std::function<void(std::int32_t percent)>;

    /// The store in that folder, which is made when something is first saved.
    explicit CloudStore(TyFile folder);
    ~CloudStore();

    CloudStore(const CloudStore&) = delete;
    CloudStore& operator=(const CloudStore&) = delete;

    [[nodiscard]] const TyFile& Folder() const { return folder_; }
    /// What went wrong when the index was read; empty when nothing did.
    [[nodiscard]] std::string Problem();

    /// Whether the name can be an asset's: one file name, without control characters.
    [[nodiscard]] static bool IsValidName(std::string_view name);
    /// The name in a reference; empty for a text that is no reference.
    [[nodiscard]] static std::string NameOf(std::string_view reference);

    /// Every asset, by name.
    [[nodiscard]] std::vector<Asset> Assets();
    /// The asset of a reference, an id or a version's urn.
    [[nodiscard]] std::optional<Asset> Find(std::string_view reference);
    /// The asset whose download, or one of whose versions' downloads, is at the path; `version` tells which version's
    /// (0 for the download of the newest).
    [[nodiscard]] std::optional<Asset> FindByPath(const TyFile& path, std::int32_t* version = nullptr);
    /// The number of the version that a version's urn names; none for a text that names no version.
    [[nodiscard]] static std::optional<std::int32_t> VersionNumberOf(std::string_view urn);

    /// Adds the file as the newest version of the asset of that name, making the asset when there is none.
    Result Save(const SaveRequest& request);
    /// As `Save`, on a thread of its own; `done` is told there. `WaitForUploads` waits for it.
    void SaveInBackground(SaveRequest request, std::function<void(Result)> done);
    [[nodiscard]] bool UploadUnderway();
    /// Waits until no upload is under way.
    void WaitForUploads();

    /// Goes back to the version of a version's urn: a copy of what it holds becomes the asset's newest version.
    Result MakeVersionNewest(std::string_view urn);

    /// Copies the asset's newest version, or the version of a version's urn, into "Downloads" and answers where.
    Result Download(std::string_view reference, const Progress& progress = {});

    /// Where `Download` puts the asset's newest version (`version` 0) or one of its versions.
    [[nodiscard]] TyFile DownloadFile(const Asset& asset, std::int32_t version = 0) const;

    /// Ends the conflict of the asset downloaded at the path. Resolution 0 takes the cloud's version: the copy at the
    /// path is replaced by the newest version. Resolution 2 keeps this one as a new asset, "NAME copy" (or the next
    /// free such name) or `copyName` when that is given, whose download is the path answered; the asset in conflict
    /// takes the cloud's version. Nothing changes while another user is present in the asset.
    Result ResolveConflict(const TyFile& path, std::int32_t resolution, const std::string& copyName = {});

    /// Changes what the store holds of an asset other than its versions, as the cloud's other users do.
    Error Update(std::string_view reference, const std::function<void(Asset&)>& change);

private:
    struct Index {
        std::int64_t next = 1;
        std::vector<Asset> assets;
    };

    Index& Loaded();
    void Load();
    Error WriteIndex(const Index& index);
    Result SaveLocked(const SaveRequest& request);
    Result DownloadLocked(const Asset& asset, std::int32_t version, const TyFile& to, const Progress& progress);
    [[nodiscard]] TyFile VersionFile(const Asset& asset, std::int32_t version) const;
    static Asset* FindIn(Index& index, std::string_view reference, std::int32_t* version = nullptr);

    TyFile folder_;
    std::mutex mutex_;
    bool loaded_ = false;
    Index index_;
    std::string problem_;

    std::mutex uploadsMutex_;
    std::condition_variable uploadsDone_;
    std::int32_t uploadsUnderway_ = 0;
    std::vector<std::thread> uploads_;
};
