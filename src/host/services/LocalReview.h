#pragma once

#include <map>
#include <string>
#include <vector>

/// The review service as this machine knows it: what it holds of each document and the comments on it, by the
/// document's title, and what the review panel told the host. It reaches no server; tests, scripts and the profile's
/// `ReviewComments.json` set what it answers.
class LocalReview {
public:
    [[nodiscard]] static LocalReview& Instance();

    /// What the review service knows of one document.
    struct Document {
        /// Whether the cloud holds the document as an asset.
        bool cloudAsset = false;
        /// The id under which review knows the document.
        std::string reviewDocumentId;
        /// The asset shared for review in the document's place, and its name; empty while none is.
        std::string assetId;
        std::string assetName;
        /// When the asset was last changed, and the digest of its owner's id.
        std::string modificationDate;
        std::string ownerDigest;
    };
    /// Documents that the cloud holds and that have no entry here are known to review under their cloud id.
    std::map<std::string, Document> documents;

    /// One comment of a reviewer's.
    struct Comment {
        std::string id;
        std::string author;
        std::string text;
        /// The index of the spread it sits on.
        int32_t node = 0;
        std::string status = "unresolved";
    };
    /// The comments on each document, by its title. Unless a test sets them, they come from `ReviewComments.json` in
    /// the profile, read once: {"TITLE": [{"id", "author", "text", "node", "status"}, ...]}.
    std::map<std::string, std::vector<Comment>> comments;
    bool commentsRead = false;

    // What the review panel told the host, oldest first.

    bool panelVisible = false;
    std::vector<std::string> selected;
    std::vector<std::string> syncResults;
    std::vector<std::string> countUpdates;
    std::vector<std::string> applied;
    bool hasUnreadComments = false;

    /// The entry of the document with that title, or what the cloud's own knowledge of it gives.
    [[nodiscard]] Document DocumentOf(const std::string& title) const;
    [[nodiscard]] const std::vector<Comment>& CommentsOf(const std::string& title);
    /// Reads `ReviewComments.json` unless it was read, or a test set the comments, before.
    void ReadStoredComments();
    /// The comments on the document as the review panel reads them: a JSON array of annotations.
    [[nodiscard]] std::string CommentsJson(const std::string& title);

    void Reset() { *this = LocalReview(); }
};
