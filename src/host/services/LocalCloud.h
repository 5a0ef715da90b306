#pragma once

#include "hostlib/clouddocs/CloudDocumentOpenRequest.h"

#include "hostlib/presence/PresenceProfile.h"

#include <list>
#include <map>
#include <string>
#include <vector>

/// The cloud as this machine knows it: whether cloud documents are offered, whether the session is connected, and
/// the documents it was asked to open. It opens nothing and reaches no server; what it is asked is only recorded,
/// and no text of a request is ever taken for a file of this machine.
class LocalCloud {
public:
    [[nodiscard]] static LocalCloud& Instance();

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

    /// An asset that the cloud holds for a document.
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

    /// Saves the document with that title to the cloud, as the save-as picker does, and tells the share sheet's
    /// flow on the next turn of the main loop that the save went through.
    void SaveToCloud(const std::string& title);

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

    /// The collaborators of the document with that title; none for a document that is not shared.
    [[nodiscard]] const std::list<PresenceProfile>& CollaboratorsOf(const std::string& title);
    /// A cloud document's id in the cloud, "cloud:" and its title; empty for one that the cloud does not hold (that
    /// has no asset and no collaborators).
    [[nodiscard]] std::string CloudIDOf(const std::string& title);
    /// The title of the document with that cloud id or collaboration id.
    [[nodiscard]] static std::string TitleOf(const std::string& id);

    /// As at start: offered, connected, nothing asked.
    void Reset() { *this = LocalCloud(); }
};
