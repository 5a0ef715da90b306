#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/ErrorCode.h"

/// The application's word on the background work of its documents: whether a document still has some, and what to
/// tell a user who wants to do something with the document meanwhile. A utility.
class IBackgroundWorkUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90441};

    /// Why the operation of `error` cannot be done on the document now: one sentence that names the document and
    /// the work. `kInvalidUIDRef` speaks of the application's work as a whole.
    [[nodiscard]] virtual ZqString GetErrorString(const UIDRef& document, ErrorCode error) const = 0;
    /// Whether background work for the document is queued or running; `kInvalidUIDRef` asks about any document. Only
    /// the work that the user started counts, unless `includeUnseenWork`.
    [[nodiscard]] virtual bool DocumentHasBackgroundWork(const UIDRef& document, bool includeUnseenWork) const = 0;
};

/// Background work is still running.
inline constexpr ErrorCode kBackgroundWorkRunningError{267};
/// The document cannot be closed while background work for it runs.
inline constexpr ErrorCode kCloseDuringBackgroundWorkError{268};

/// About once a second while the user's background tasks are listed, and whenever one ends: a change 91270 on the
/// session workspace's subject. The tasks panel refreshes, and a warning about background work looks again whether
/// there is still some.
inline constexpr ZqIID kBackgroundTaskRefreshProtocol{91206};
