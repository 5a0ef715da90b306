#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/dataexchange/DataObjectIterator.h"
#include "platform/windows/core/Types.h"

class IDragDropController;
class IDragDropSource;

/// What takes a drop: it answers whether it accepts the dragged items, hears the drag enter, move within and leave,
/// and carries out the drop.
class IDragDropTarget : public IZqUnknown {
public:
    static constexpr ZqIID kIID{29955};

    enum DropCommand : int32_t {
        /// The data moves inside what the source shows: the target rearranges it itself.
        kMoveWithinSameData = 1,
        /// The target inserts the dragged data.
        kInsertDraggedData = 2,
    };

    /// What DoMakeDropHiliteRegion answers for the platform's own highlight of the target.
    static inline const HRGN kDefaultDropHiliteRegion = reinterpret_cast<HRGN>(static_cast<intptr_t>(-1));

    /// The screen region to highlight while the drag is over the target, for the controller to free; null for none.
    [[nodiscard]] virtual HRGN DoMakeDropHiliteRegion() = 0;
    /// `source` is null for a drag from another program.
    [[nodiscard]] virtual DragDrop::TargetResponse
    HandleCouldAcceptTypes(DataObjectIterator& items, IDragDropSource* source, IDragDropController* controller) = 0;
    virtual void HandleDoDragEnter() = 0;
    /// `where` is in the target's own coordinates.
    virtual void HandleDoDragWithin(const ZqPoint& where) = 0;
    virtual void HandleDoDragLeave() = 0;
    /// Fails, changing nothing, when the data cannot be taken.
    virtual ErrorCode HandleProcessDragDropCommand(IDragDropController* controller, DropCommand command) = 0;
    /// Whether a drop here changes the very data that the source shows.
    [[nodiscard]] virtual bool AffectsSameDataAsDragSource(IDragDropSource* source) = 0;
    /// Whether the target claims a window point that lies outside its widget, as a thin widget at a panel's edge may.
    [[nodiscard]] virtual bool HitTest_OutsideBounds(const ZqPoint& windowPoint) = 0;
    /// A target inside this one under a window point, with `local` set to the point in its coordinates; null for none.
    [[nodiscard]] virtual InterfacePtr<IDragDropTarget>
    QueryInternalDropTarget(const ZqPoint& windowPoint, ZqPoint& local, DataObjectIterator& items,
                            IDragDropSource* source, IDragDropController* controller) = 0;
};
