#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nbx::assets_v2 {

/// An asset as the cloud-document library keeps it for documents, pictures and their copies here. The fields are set
/// before the asset is handed on; the media type is read under the lock, as the library may change it later.
struct CorvaneAsset {
    std::string id;
    std::string name;
    /// The library's copy of the asset on this machine, where it is opened from; empty before it was downloaded.
    std::string path;
    /// "cloud:" and the name: how the picker names the asset.
    std::string reference;
    /// 2 while the copy here and the cloud's both changed.
    std::int32_t syncState = 0;
    /// False for a live document that only the browser opens.
    std::uint8_t openInApplication = 1;

    [[nodiscard]] std::string GetMediaType() const
    {
        const std::lock_guard lock(mutex_);
        return mediaType_;
    }
    void SetMediaType(std::string mediaType)
    {
        const std::lock_guard lock(mutex_);
        mediaType_ = std::move(mediaType);
    }

private:
    mutable std::mutex mutex_;
    std::string mediaType_;
};

} // namespace nbx::assets_v2

/// The cloud-document library's asset manager: what the cloud holds under a document's cloud key, asked for by that
/// key. Its callbacks may come on any thread.
namespace lumoclouddoc {

/// An asset as the cloud describes it.
struct CloudAsset {
    std::string id;
    std::string fileName;
    /// False when the asset cannot be shared for review.
    bool offersShareForReview = true;
};

/// The team that owns an asset.
struct CloudTeam {
    std::string assetId;
    std::string name;
};

/// The answer to a team request. The team is set once, before the callback, and read with `std::atomic_load`.
struct CloudTeamResult {
    std::shared_ptr<const CloudTeam> team;
};

/// How a request of the library ended.
enum class ErrorType : std::int32_t {
    kNone = 0,
    kFailed = 1,
    kNotFound = 2,
    /// A name that the cloud does not take.
    kInvalidName = 3,
    /// The cloud's storage could not be read or written.
    kStorage = 4,
    /// Another user is present in the asset.
    kUserPresent = 33,
};

/// A saved version of an asset: the five texts by which the library names it; the second is the version's urn.
struct VersionReference {
    std::string assetId;
    std::string urn;
    std::string path;
    std::string name;
    std::string etag;
};

/// One saved version of an asset, oldest first in a list.
struct AssetVersion {
    std::string urn;
    std::int32_t number = 0;
    /// Seconds since 1970.
    std::int64_t savedAt = 0;
};

using SharedAsset = std::shared_ptr<nbx::assets_v2::CorvaneAsset>;

class REVODivuvaz {
public:
    virtual ~REVODivuvaz() = default;

    /// Conflict resolutions of `SaveAsset`.
    static constexpr std::int32_t kAcceptRemote = 0;
    static constexpr std::int32_t kSaveAsCopy = 2;

    /// The asset's identifier (`fileName` false) or its file name (true) for the key; empty when the cloud knows none,
    /// as while the document is still being saved.
    [[nodiscard]] virtual std::string LookUp(const std::string& cloudKey, bool fileName) const = 0;
    /// Fetches the asset of the key; null when there is none.
    virtual void FetchAsset(const std::string& cloudKey,
                            std::function<void(std::shared_ptr<const CloudAsset>)> done) = 0;
    /// Fetches the team that owns the asset.
    virtual void FetchTeam(const CloudAsset& asset,
                           std::function<void(std::shared_ptr<const CloudTeamResult>)> done) = 0;
    /// Reads again what the cloud holds of the key, as after its sharing changed; `done` tells whether it could.
    virtual void Refresh(const std::string& cloudKey, std::function<void(bool)> done) = 0;

    /// The asset of a cloud reference; null when the cloud holds none.
    [[nodiscard]] virtual SharedAsset FindAsset(const std::string& reference) = 0;
    /// The asset whose copy here is at the path; null for a path that is no such copy.
    virtual void ResolveAssetOfPath(const std::string& path, std::function<void(SharedAsset)> done) = 0;
    /// Ends the conflict of the asset with that reference or copy here: `kAcceptRemote` takes the cloud's version,
    /// `kSaveAsCopy` keeps this one as a new asset, named `name` when it is not empty. `done` is told the asset that is
    /// now to be opened, or with `kUserPresent` the asset that another user is in.
    virtual void SaveAsset(const std::string& reference, std::int32_t resolution,
                           std::function<void(SharedAsset, ErrorType)> done, const std::string& name,
                           const std::string& folder) = 0;
    /// The names of the other users present in the asset.
    virtual void ListUsersPresent(const nbx::assets_v2::CorvaneAsset& asset,
                                  std::function<void(std::vector<std::string>)> done) = 0;
    /// The asset's saved versions, oldest first; none for an asset that the cloud does not hold.
    [[nodiscard]] virtual std::vector<AssetVersion> ListVersions(const std::string& reference) = 0;
};

} // namespace lumoclouddoc
