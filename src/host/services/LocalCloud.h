#pragma once

#include "hostlib/clouddocs/CloudDocumentOpenRequest.h"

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
    /// The titles of the documents whose share sheet was asked for.
    std::vector<std::string> shared;

    /// As at start: offered, connected, nothing asked.
    void Reset() { *this = LocalCloud(); }
};
