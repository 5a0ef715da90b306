/*
 * Separates the calls a drag makes on a target from the hooks a subclass fills in. The entry
 * points for the accept question and for the drop are final and forward to pure virtual hooks, so
 * a concrete target has to supply both. Those for enter, within and leave forward to empty hooks
 * and may themselves be overridden. The remaining queries give fixed answers until a subclass
 * replaces them.
 */
#pragma once

#include "hostlib/dataexchange/IDragDropTarget.h"
#include "hostlib/object_model/CZqUnknown.h"

/// The base of drop targets: a target answers `CouldAcceptTypes` and carries out `ProcessDragDropCommand`; the
/// drag's enter, within and leave do nothing, nothing is highlighted, no point outside the widget is claimed, and there
/// is no inner target.
class CDragDropTarget : public CZqUnknown<IDragDropTarget> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] DragDrop::TargetResponse HandleCouldAcceptTypes(DataObjectIterator& items, IDragDropSource* source,
                                                                  IDragDropController* controller) final
    {
        return CouldAcceptTypes(items, source, controller);
    }
    [[nodiscard]] HRGN DoMakeDropHiliteRegion() override { return nullptr; }
    // Overriding this or its two siblings below, rather than the `DoDrag` hook, bypasses the hook
    // unless the override calls it.
    void HandleDoDragEnter() override { DoDragEnter(); }
    void HandleDoDragWithin(const ZqPoint& where) override { DoDragWithin(where); }
    void HandleDoDragLeave() override { DoDragLeave(); }
    ErrorCode HandleProcessDragDropCommand(IDragDropController* controller, DropCommand command) final
    {
        return ProcessDragDropCommand(controller, command);
    }
    // The source is not examined, so a target that can show the source's own data has to override
    // this.
    [[nodiscard]] bool AffectsSameDataAsDragSource(IDragDropSource*) override { return false; }
    [[nodiscard]] bool HitTest_OutsideBounds(const ZqPoint&) override { return false; }
    // The local point is left as it was, so it means something only with a non-null result.
    [[nodiscard]] InterfacePtr<IDragDropTarget> QueryInternalDropTarget(const ZqPoint&, ZqPoint&, DataObjectIterator&,
                                                                        IDragDropSource*, IDragDropController*) override
    {
        return nullptr;
    }

protected:
    [[nodiscard]] virtual DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator& items, IDragDropSource* source,
                                                                    IDragDropController* controller) = 0;
    virtual ErrorCode ProcessDragDropCommand(IDragDropController* controller, DropCommand command) = 0;
    virtual void DoDragEnter() { }
    virtual void DoDragWithin(const ZqPoint&) { }
    virtual void DoDragLeave() { }
};
