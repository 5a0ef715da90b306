#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "platform/tarn/api/TarnTypes.h"

/// The one place that arranges the document windows and finds their neighbours in the palette library's workspace.
/// A document window is known by its document widget.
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
};
