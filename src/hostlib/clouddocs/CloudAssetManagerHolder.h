#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ZqString;

namespace lumoclouddoc {
class REVODivuvaz;
struct VersionReference;
} // namespace lumoclouddoc

/// What the session holds of its connection to the cloud.
struct CloudConnectionState {
    bool hasAssetManager = false;
    bool hasCurrentRecord = false;

    /// Documents can be opened only while both are held.
    [[nodiscard]] bool IsUsable() const { return hasAssetManager && hasCurrentRecord; }
};

/// On the session: the session's access to the cloud.
class CloudAssetManagerHolder : public IZqUnknown {
public:
    static constexpr ZqIID kIID{147717};

    [[nodiscard]] virtual CloudConnectionState GetCurrentState() const = 0;
    /// The id under which others work on the cloud document with them; empty for a document shared with no one.
    [[nodiscard]] virtual std::string GetCollaborationID(const std::string& cloudID) const
    {
        (void)cloudID;
        return {};
    }
    /// The key under which the cloud-document library knows the document (a document's boss, or null); empty for one
    /// that the cloud does not hold.
    [[nodiscard]] virtual std::string GetCloudKey(const IZqUnknown* /*document*/) const { return {}; }
    /// The cloud-document library's asset manager; empty while the session has none.
    [[nodiscard]] virtual std::shared_ptr<lumoclouddoc::REVODivuvaz> GetAssetManager() const { return {}; }

    /// Told of each document downloaded: where its copy here is, and whether the download succeeded.
    using DownloadDone = std::function<void(const std::string& path, bool ok)>;
    /// Downloads the assets of the references, in order, each into the library's copy here. `option` 2 downloads for
    /// opening. `done` may be told on another thread.
    virtual void DownloadAssets(const std::vector<std::string>& references, DownloadDone done, std::int32_t option)
    {
        (void)references, (void)option;
        (void)done;
    }
    /// The asset's id for a cloud path (a copy here of a cloud document, or its reference); empty for any other.
    [[nodiscard]] virtual std::string GetAssetIdOfPath(const std::string& path, std::int32_t flag) const
    {
        (void)path, (void)flag;
        return {};
    }
    /// Where the version will be on this machine; it is downloaded there in the background, reporting to the progress
    /// callback, which is let go when the download has ended. Empty for a version that the cloud does not hold.
    [[nodiscard]] virtual std::string GetVersionPath(const std::shared_ptr<lumoclouddoc::REVODivuvaz>& manager,
                                                     const lumoclouddoc::VersionReference& version)
    {
        (void)manager, (void)version;
        return {};
    }
    /// Told, on the main thread, how much of the download of a version has arrived (0 to 100) and what it is doing.
    using DownloadProgress = std::function<void(std::int32_t percent, const ZqString& message)>;
    /// Holds the callback for the next download of a version, and lets it go when that download has ended.
    virtual void RegisterDownloadProgress(DownloadProgress progress) { (void)progress; }
};
