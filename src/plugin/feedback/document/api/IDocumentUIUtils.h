#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"
#include "platform/tarn/api/TarnTypes.h"

class IDocument;
class IDocumentPresentation;

/// The one place that arranges the document windows, finds their neighbours in the palette library's workspace and
/// keeps what they show in step with their documents.
class IDocumentUIUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91170};

    virtual void CascadeDocumentWindows() = 0;
    /// Tiles with the workspace's layout suspended meanwhile, so that the windows move once.
    virtual void TileDocumentWindows() = 0;

    /// Counts nested suspensions of the active-window consistency check; resuming more often than suspending asserts
    /// and leaves the count at zero.
    virtual void SuspendActivePresentationConsistencyCheck(bool suspend) = 0;

    /// The next tab after `document` in its tab group, wrapping to the first when `wrap` is set, and skipping closed
    /// ones unless `includeHidden` is set. Null when there is none, also when every other tab is closed.
    [[nodiscard]] virtual TarnControlRef GetNextDocumentPresentationSibling(TarnControlRef document, bool wrap,
                                                                            bool includeHidden) = 0;

    /// Sets the modified marker of each window of the document to the document's modified state, and refreshes its
    /// windows when one changed. Null does so for every open document.
    virtual void SyncModifiedState(IDocument* document) = 0;
    /// Each window of the document shows its title and tip anew. Null does nothing.
    virtual void RefreshDocumentPresentations(IDocument* document) = 0;

    /// Tells the responders to `signal` what happens to a window of the document, or to the document's windows as a
    /// whole when `presentation` is null. The signal carries the presentation as its `IPointerValue` and the document
    /// as its `IObjectReferenceValue`. Answers the first failure that a responder gave.
    virtual ErrorCode SignalPresentationResponders(IDocument* document, IDocumentPresentation* presentation,
                                                   ServiceID signal) = 0;
};
