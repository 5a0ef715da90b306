#pragma once

#include <functional>
#include <memory>
#include <string>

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

class REVODivuvaz {
public:
    virtual ~REVODivuvaz() = default;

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
};

} // namespace lumoclouddoc
