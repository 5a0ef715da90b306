#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <memory>

class DocumentSnapshot;

/// A utility: copies of a document that background work can read while the user goes on editing the document.
class IDocumentSupportUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90918};

    /// Main thread only. Copies what the document at `document` holds into `snapshot`; fails, leaving it empty, for
    /// a reference that is not an open document.
    virtual ErrorCode CreateSnapshot(const UIDRef& document, std::shared_ptr<const DocumentSnapshot>& snapshot) = 0;
    /// Any thread. Lets go of the snapshot, which becomes empty; a snapshot that is empty already is an error.
    virtual ErrorCode ReleaseSnapshot(std::shared_ptr<const DocumentSnapshot>& snapshot) = 0;
};

/// The reference names no open document.
inline constexpr ErrorCode kNotADocumentError{721};
