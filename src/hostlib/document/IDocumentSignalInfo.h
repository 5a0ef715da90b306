#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// Sent to its responders just before a document closes, while it is still whole. The signal carries the document in
/// `IDocumentSignalInfo`.
inline constexpr ServiceID kBeforeCloseDocSignal{3609};

/// On a signal about a document: which document it is about.
class IDocumentSignalInfo : public IZqUnknown {
public:
    static constexpr ZqIID kIID{3614};

    [[nodiscard]] virtual UIDRef GetDocument() const = 0;
    virtual void SetDocument(const UIDRef& document) = 0;
};
