#pragma once

#include "hostlib/cursors/CursorSpec.h"
#include "hostlib/dataexchange/IDataExchangeController.h"
#include "hostlib/events/IEvent.h"
#include "platform/windows/core/Types.h"

class IAbortableCmdSeq;
class IDataObject;
class IDragDropSource;
class IDragDropTarget;

/// On the session: the application's one drag-and-drop controller. It runs a drag that starts here, tracks every drag
/// over the application's windows, carries out the drop as a copy or a move, and internalizes the dragged data
/// through the handlers of its flavours. Its id is also the protocol of the drag messages on its subject.
class IDragDropController : public IDataExchangeController {
public:
    static constexpr ZqIID kIID{29953};

    static constexpr ClassID kDragBeginsChange{30154};
    static constexpr ClassID kModalCursorUpChange{30152};
    static constexpr ClassID kModalCursorDownChange{30153};
    static constexpr ClassID kDragEndedChange{30155};

    /// What a drop did.
    enum DropEffect : int32_t { kNothingDropped = 0, kCopied = 1, kMoved = 2 };

    /// True when the drag ended in a drop. `event` is the one that began it, and may be null.
    virtual bool StartDrag(IDragDropSource* source, IEvent* event, uint16_t dragKind) = 0;
    virtual ErrorCode ResetDrag() = 0;
    [[nodiscard]] virtual bool IsDragInProgress() const = 0;
    [[nodiscard]] virtual POINT GetMouseLocation() const = 0;
    [[nodiscard]] virtual uint16_t GetDragKind() const = 0;
    [[nodiscard]] virtual bool IsCopyModifierAtStart() const = 0;
    [[nodiscard]] virtual bool IsSecondModifierAtStart() const = 0;
    [[nodiscard]] virtual bool IsTargetSameAsSource() const = 0;
    /// Whether Alt is down now, rather than at the start.
    [[nodiscard]] virtual bool IsOptionAltKeyDown() const = 0;
    /// The undo step of the running drag; null while none runs.
    [[nodiscard]] virtual IAbortableCmdSeq* GetCommandSequence() const = 0;

    /// A new item for the drag that starts here, with a reference for the caller.
    virtual InterfacePtr<IZqDataObject> AddDragItem(int32_t itemID) = 0;
    /// The item of the drag as the drop side sees it; no reference for the caller.
    [[nodiscard]] virtual IZqDataObject* GetDropItem(int32_t itemID) const = 0;

    [[nodiscard]] virtual InterfacePtr<IDataExchangeHandler> QueryDragHandler() = 0;
    virtual void SetDragHandler(IDataExchangeHandler* handler) = 0;
    /// The handler that took the dragged data in.
    [[nodiscard]] virtual InterfacePtr<IDataExchangeHandler> QueryActiveHandlerForDrag() = 0;
    virtual void SetActiveHandlerForDrag(IDataExchangeHandler* handler) = 0;
    [[nodiscard]] bool IsNotValid() const { return !IsValid(); }
    [[nodiscard]] virtual bool IsDragSourceActive() const = 0;
    /// Takes the dragged items in through the handler of `to` (or of any flavour that accepts them, for kNoFlavor),
    /// which becomes the active handler. Data that no handler can read fails.
    virtual ErrorCode InternalizeDrag(PMFlavor from, PMFlavor to) = 0;
    virtual void SetDragCursor(const CursorSpec& spec) = 0;
    /// The cursor for a drop effect, DragDrop::DropAction bits.
    virtual CursorSpec& GetCursorForDropEffect(CursorSpec& spec, int32_t dropEffect) = 0;
    [[nodiscard]] virtual bool DoesTargetGiveFeedback() const = 0;
    /// Nests: while it is in force, drags from other programs are refused.
    virtual void DisableDragDrop(bool disable) = 0;

    /// What the palette library hands over of a drag from another program over its windows. `accept` becomes 1 when
    /// the application frame's target would take the data.
    virtual void TARNAppContainerWouldAcceptGlue(IDragDropTarget* frameTarget, IDataObject* data, int32_t* accept) = 0;
    /// Drops the data on the frame's target; `palette` and `document` are the library's widgets under the drop, or 0,
    /// which the target is given to place what it opens. `done` becomes 1 when the drop succeeded.
    virtual void TARNAppContainerDropGlue(IDragDropTarget* frameTarget, IDataObject* data, int32_t* done,
                                          uint64_t palette, uint64_t document) = 0;
};

/// The id of a cursor that a drag source leaves to the controller.
inline constexpr int32_t kNoDragCursorGiven = -99;
/// The id of a cursor that is to stay as it is.
inline constexpr int32_t kUnchangedDragCursor = -2;
/// The controller's own drag cursors: over a target that moves or links, where nothing can be dropped, and for a copy.
inline constexpr int32_t kDragMoveCursor = 371;
inline constexpr int32_t kDragNoDropCursor = 372;
inline constexpr int32_t kDragCopyCursor = 373;
