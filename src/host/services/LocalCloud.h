#pragma once

#include "host/services/CloudStore.h"

#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/clouddocs/CloudDocumentOpenRequest.h"

#include "hostlib/presence/PresenceProfile.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

/// The cloud as this machine knows it: whether cloud documents are offered, whether the session is connected, the
/// store that holds the cloud's assets (a folder in the profile), and what the cloud was asked. It reaches no server,
/// and no text of a request is ever taken for a file of this machine: the store names its own files.
struct LocalCloudState {
    bool available = true;
    bool connected = true;
    std::vector<CloudDocumentOpenRequest> opened;
    /// The titles of the cloud documents whose share sheet was asked for.
    std::vector<std::string> shared;
    /// The titles of the documents on this machine that the user asked to share, which the cloud must hold first.
    std::vector<std::string> savedToShare;
    /// What was sent to the maker's desktop application, oldest first; none of it goes anywhere.
    struct Message {
        std::string type;
        std::string payload;
        std::string target;
    };
    std::vector<Message> messages;

    /// An asset that the cloud holds for a document in this session only, beside those of the store.
    struct Asset {
        /// Empty while the document is still being saved.
        std::string id;
        std::string fileName;
        std::string mediaType = "document/vnd.corvane.tessary+rhm";
        bool offersShareForReview = true;
        /// The team that owns it; none without a name.
        std::string teamId;
        std::string teamName;
    };
    /// The documents that the cloud holds, by the document's title.
    std::map<std::string, Asset> assets;
    /// The titles of the documents saved to the cloud through the share sheet, oldest first.
    std::vector<std::string> savedToCloud;
    int assetRefreshes = 0;

    /// The collaborators present in each document, by the document's title. Unless a test sets them, they come from
    /// "Collaborators.txt" in the profile, read once: a line for each, with the document's title, the collaborator's
    /// name, the ring colour as #RRGGBB and, optionally, a picture file, separated by tabs.
    std::map<std::string, std::list<PresenceProfile>> collaborators;
    bool collaboratorsRead = false;
    /// What collaborators were told of this user's selection: the delta keys of the items selected, how many times
    /// that nothing was, and how many selections were published once the service took their delta.
    std::vector<std::string> selectionDeltas;
    int emptySelections = 0;
    int published = 0;

    /// Whether a save to the cloud turned automatic saving on.
    bool autoSaveEnabled = false;
    /// What the utilities of pending workflows were handed: the utility's number, the path and its mode.
    struct Handed {
        std::string utility;
        std::string path;
        std::int32_t mode = 0;
    };
    std::vector<Handed> handed;
    /// The picker's requests dealt with, the saves that the user abandoned in it, and the kinds of the completion
    /// notices, oldest first.
    int pickerActionsHandled = 0;
    int savesAbandoned = 0;
    std::vector<std::int32_t> actionsPerformed;

    /// The copies that saves made in the cloud, by the references of their assets, oldest first.
    std::vector<std::string> copies;

    /// The paths of the versions that were handed over to be restored and wait for their download, oldest first.
    std::vector<std::string> restored;
    /// Told how the download of a version goes; let go when it has ended.
    CloudAssetManagerHolder::DownloadProgress versionProgress;
};

class LocalCloud : public LocalCloudState {
public:
    [[nodiscard]] static LocalCloud& Instance();
    LocalCloud() = default;
    ~LocalCloud();
    LocalCloud(const LocalCloud&) = delete;
    LocalCloud& operator=(const LocalCloud&) = delete;

    /// The store in "Cloud" of the profile, or in the folder that `UseStore` named; none before either is known.
    [[nodiscard]] CloudStore* Store();
    /// Keeps the cloud's assets in that folder from now on.
    void UseStore(const TyFile& folder);

    /// Saves the document with that title to the cloud, as the save-as picker does, and tells the share sheet's
    /// flow on the next turn of the main loop that the save went through.
    void SaveToCloud(const std::string& title);

    /// The collaborators of the document with that title; none for a document that is not shared.
    [[nodiscard]] const std::list<PresenceProfile>& CollaboratorsOf(const std::string& title);
    /// A cloud document's id in the cloud, "cloud:" and its title; empty for one that the cloud does not hold (that
    /// has no asset, is not in the store and has no collaborators).
    [[nodiscard]] std::string CloudIDOf(const std::string& title);
    /// The title of the document with that cloud id or collaboration id.
    [[nodiscard]] static std::string TitleOf(const std::string& id);

    /// Downloads the version in the background, telling `versionProgress` on the main thread.
    void DownloadVersionInBackground(const CloudStore::Asset& asset, std::int32_t version);
    /// Lets go of the progress callback, and opens the version when it was handed over to be restored.
    void FinishVersionDownload(const std::string& path);
    /// Whether a version may be downloaded over the file: unless a document of it is open with unsaved changes, or
    /// the user agrees to give them up.
    static bool AgreesToRestoreOver(const TyFile& file);
    /// Waits for the downloads of versions that are under way.
    void WaitForVersionDownloads();

    /// As at start: offered, connected, nothing asked, and the store of the profile.
    void Reset();

private:
    std::unique_ptr<CloudStore> store_;
    std::vector<std::thread> versionDownloads_;
};
