#pragma once

#include <string>

/// A cloud document to open, as an application URL names it. Every text is decoded; none is a path on this machine.
struct CloudDocumentOpenRequest {
    /// Not carried by any URL yet; always empty.
    std::string reserved;
    /// The last segment of the cloud URL's path; empty when the document is named by its local id.
    std::string assetId;
    /// The id of a document that the cloud-document component knows; empty when a cloud URL names it.
    std::string localId;
    /// The folder in the cloud that the cloud URL gave; empty when it gave none.
    std::string path;
    /// The name to show for the document; may be empty.
    std::string displayName;

    bool operator==(const CloudDocumentOpenRequest&) const = default;
};
