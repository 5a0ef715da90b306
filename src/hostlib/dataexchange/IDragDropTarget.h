#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/dataexchange/DataObjectIterator.h"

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
    /// A target inside this one under a window point, with `local` set to the point in its coordinates; null for none.
    [[nodiscard]] virtual InterfacePtr<IDragDropTarget>
    QueryInternalDropTarget(const ZqPoint& windowPoint, ZqPoint& local, DataObjectIterator& items,
                            IDragDropSource* source, IDragDropController* controller) = 0;
};
