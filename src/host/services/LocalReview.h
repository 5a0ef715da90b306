#pragma once

#include <map>
#include <string>

/// The review service as this machine knows it: what it holds of each document, by the document's title. It reaches
/// no server; tests and scripts set what it answers.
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
    };
    /// Documents that the cloud holds and that have no entry here are known to review under their cloud id.
    std::map<std::string, Document> documents;

    /// The entry of the document with that title, or what the cloud's own knowledge of it gives.
    [[nodiscard]] Document DocumentOf(const std::string& title) const;

    void Reset() { *this = LocalReview(); }
};
