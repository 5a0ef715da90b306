#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// Sent to its responders just before a document closes, while it is still whole. The signal carries the document in
/// `IDocumentSignalInfo`.
inline constexpr ServiceID kBeforeCloseDocSignal{3609};
/// Sent once a document has been made, opened or saved, or has closed; the signal carries the document as above
/// (after a close, a document that is gone).
inline constexpr ServiceID kAfterNewDocSignal{3596};
inline constexpr ServiceID kAfterSaveDocSignal{3601};
inline constexpr ServiceID kAfterSaveAsDocSignal{3603};
inline constexpr ServiceID kAfterCloseDocSignal{3610};
/// Sent when a document window has come to the front.
inline constexpr ServiceID kFrontPresentationSignal{118789};
/// Sent when an export of a document has ended, and when it has failed; the signal carries the document in
/// `IExportSignalInfo`. An export that the user cancels sends neither.
inline constexpr ServiceID kAfterExportSignal{90886};
inline constexpr ServiceID kExportFailedSignal{90887};

/// On a signal about a document: which document it is about.
class IDocumentSignalInfo : public IZqUnknown {
public:
    static constexpr ZqIID kIID{3614};

    [[nodiscard]] virtual UIDRef GetDocument() const = 0;
    virtual void SetDocument(const UIDRef& document) = 0;
};

/// On a signal about an export: which document was exported.
class IExportSignalInfo : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90899};

    [[nodiscard]] virtual UIDRef GetDocument() const = 0;
    virtual void SetDocument(const UIDRef& document) = 0;
};
