#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/dataexchange/IDragDropTarget.h"
#include "platform/windows/core/Types.h"

/// On the session, from the host: the drop target of the view under a point of the screen, such as a document's
/// layout view inside the application frame. The frame's own target asks it first.
class IDropTargetFinder : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IDropTargetFinder");

    /// Null where no view takes drops; `local` is the point in the view's own coordinates.
    [[nodiscard]] virtual InterfacePtr<IDragDropTarget> QueryTargetAt(POINT screen, ZqPoint& local) = 0;
};
