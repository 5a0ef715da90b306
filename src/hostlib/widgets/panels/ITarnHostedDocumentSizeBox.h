#pragma once

// The size box in the corner of a document window that floats alone: a press there has the palette library size the
// window as the mouse moves, and the resize cursor shows over it.

#include "hostlib/base/ZqPoint.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"
#include "hostlib/object_model/InterfacePtr.h"

class ICursorProvider;
class IDocumentPresentation;

class ITarnHostedDocumentSizeBox : public IZqUnknown {
public:
    static constexpr ZqIID kIID = IdFromName<ZqIID>("ITarnHostedDocumentSizeBox");

    /// A press on the window's size box at `globalWhere`, in the units of a view drawn `viewScale` times the screen's
    /// pixels; answers true, as the press is the size box's whether or not the window could be sized.
    virtual bool TrackResize(IDocumentPresentation* presentation, ZqPoint globalWhere, double viewScale) = 0;
    /// What the cursor manager asks over the window's size box.
    [[nodiscard]] virtual InterfacePtr<ICursorProvider>
    CreateResizeCursorProvider(IDocumentPresentation* presentation) = 0;
};
