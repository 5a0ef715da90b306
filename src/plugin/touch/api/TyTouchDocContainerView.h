#pragma once

#include "plugin/touch/api/TouchViewHook.h"

#include <cstdint>

class IDocumentPresentation;

/// The touch workspace's one document container, in the middle of the touch window: it shows the presentation of
/// the front document.
class TyTouchDocContainerView : public TouchViewHook {
public:
    TyTouchDocContainerView();

    /// Makes the presentation the one shown; null shows none. Mode 0 hands the one shown before back to the palettes,
    /// mode 1 only lets it go.
    void SetPresentation(IDocumentPresentation* presentation, std::int32_t mode);
    /// Not referenced; null while none is shown.
    [[nodiscard]] IDocumentPresentation* GetPresentation() const { return presentation_; }

private:
    IDocumentPresentation* presentation_ = nullptr;
};
