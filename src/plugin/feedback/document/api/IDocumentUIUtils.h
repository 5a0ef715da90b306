#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"
#include "platform/tarn/api/TarnTypes.h"
#include "plugin/feedback/document/api/FindPresCriteria.h"

#include <cstdint>
#include <vector>

class IDocument;
class IDocumentPresentation;

/// The one place that arranges the document windows, finds their neighbours in the palette library's workspace and
/// keeps what they show in step with their documents.
class IDocumentUIUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91170};

    /// The window that the user works in: the one whose view is in front, else the one that the palette library
    /// holds active. Not referenced; null when there is none.
    [[nodiscard]] virtual IDocumentPresentation* GetActiveDocumentPresentation() = 0;
    /// The window of the document tab that the palette library holds active; null when there is none.
    [[nodiscard]] virtual IDocumentPresentation* GetOSActivatedDocumentPresentation() = 0;

    /// The document's window that passes `filter` and best meets the criteria, or null. A null document asserts.
    [[nodiscard]] virtual IDocumentPresentation* FindPresentationForDocument(IDocument* document, PresCriterion filter,
                                                                             const PresCriteria& criteria) = 0;
    /// Appends the windows of the document (of every open one when null) that pass `filter`, in the order they
    /// opened, then orders all of `found` by the criteria: those meeting the first come first, ties broken by the
    /// second, then the third, and otherwise keeping their order. More than three criteria assert; the rest are not
    /// used. Answers the length of `found`.
    virtual int32_t FindPresentationsForDocument(IDocument* document, std::vector<IDocumentPresentation*>& found,
                                                 PresCriterion filter, const PresCriteria& criteria) = 0;
    /// The active window when it shows the document, else the document's active one or the chosen tab of a group.
    [[nodiscard]] virtual IDocumentPresentation* GetFrontPresentationOfDocument(IDocument* document) = 0;
    /// As `FindPresentationsForDocument`, with each test asked about a window against `reference`, which itself is
    /// left out unless `includeReference` is set.
    virtual int32_t FindRelatedPresentations(IDocument* document, IDocumentPresentation* reference,
                                             std::vector<IDocumentPresentation*>& found, RelatedPresCriterion filter,
                                             const RelatedPresCriteria& criteria, bool includeReference) = 0;

    /// Brings the next window to the front after the active one, in the order the windows opened, the first after
    /// the last; the previous one before the first is the last. Nothing happens with fewer than two windows.
    virtual void ActivateNextDocumentPresentation() = 0;
    virtual void ActivatePreviousDocumentPresentation() = 0;
    /// The next layout window after the active one, wrapping; null with fewer than two windows or no other layout.
    [[nodiscard]] virtual IDocumentPresentation* GetNextLayoutPresentation() = 0;
    /// The window itself when it is a layout window, else the first layout window of its document; null when none.
    [[nodiscard]] virtual IDocumentPresentation* GetLayoutPresentationOf(IDocumentPresentation* presentation) = 0;

    /// Asks the window to close as its close box does. Answers whether a close was started; null asserts.
    virtual bool CloseDocumentPresentation(IDocumentPresentation* presentation) = 0;
    virtual bool CloseActiveDocumentPresentation() = 0;
    /// Closes the active window's document whole, with every window of it, handing the two close options to the
    /// host's close; that asks about unsaved changes first. Answers the host's result: 1 when it closed, 0 when it
    /// stayed open or there is no active document.
    virtual std::int16_t CloseFrontDocument(std::int16_t askMode, std::int32_t closeKind) = 0;
    /// Document windows place themselves; this only checks that the change is one whose bounds a window follows,
    /// and asserts on any other.
    virtual void AdjustDocumentWindowBounds(IZqUnknown* object, ClassID change) = 0;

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
    /// Each window of the document takes its place in the classic workspace again: a view that the touch workspace
    /// shows goes back into its window. The windows are walked as they were when the call began. Null does nothing.
    virtual void ApplyToDocumentPresentations(IDocument* document) = 0;

    /// Tells the responders to `signal` what happens to a window of the document, or to the document's windows as a
    /// whole when `presentation` is null. The signal carries the presentation as its `IPointerValue` and the document
    /// as its `IObjectReferenceValue`. Answers the first failure that a responder gave.
    virtual ErrorCode SignalPresentationResponders(IDocument* document, IDocumentPresentation* presentation,
                                                   ServiceID signal) = 0;
};
