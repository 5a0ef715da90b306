#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// On a layout view's boss: between the pasteboard points of the document it shows and the coordinates of the
/// window it is in, for its scroll and its zoom of the moment.
class IViewCoordinates : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IViewCoordinates");

    [[nodiscard]] virtual ZqPoint PasteboardToWindow(ZqPoint pasteboard) const = 0;
    [[nodiscard]] virtual ZqPoint WindowToPasteboard(ZqPoint inWindow) const = 0;
    /// The part of the pasteboard that it shows; empty while it shows nothing.
    [[nodiscard]] virtual ZqRect GetVisibleArea() const { return kEmptyRect; }
};
