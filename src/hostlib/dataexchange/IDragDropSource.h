#pragma once

#include "hostlib/cursors/CursorSpec.h"
#include "hostlib/events/IEvent.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "platform/windows/core/Types.h"

class IDragDropController;

/// Where a drag that starts in this application comes from.
class IDragDropSource : public IZqUnknown {
public:
    static constexpr ZqIID kIID{29954};

    /// Whether a drag may start; `event` may be null.
    [[nodiscard]] virtual bool CanStartDrag(IEvent* event) = 0;
    /// The cursor for a drop effect (DragDrop::DropAction bits, 0 for none); its id stays
    /// kNoDragCursorGiven for the controller's own.
    virtual void GetDragCursor(CursorSpec& spec, int32_t dropEffect, bool targetIsSource) = 0;
    /// The image of what is dragged, for a platform that shows one at the pointer: its shape as a region in screen
    /// pixels, the pointer at (0, 0). The controller frees it with DeleteObject. Null, or kNoDragImage, for none.
    [[nodiscard]] virtual HGDIOBJ CreateDragImage() { return nullptr; }
    /// Puts the dragged data into the drag, through IDragDropController::AddDragItem.
    virtual bool AddDragContent(IDragDropController* controller) = 0;
    /// After a move to another target took the data: removes it here.
    virtual ErrorCode CompleteMoveAtSource(IDragDropController* controller) = 0;

    /// What CreateDragImage may also answer for no image.
    static inline const HGDIOBJ kNoDragImage = reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(-1));
};
