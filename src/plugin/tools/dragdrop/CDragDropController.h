#pragma once

#include "hostlib/commands/CmdUtils.h"
#include "hostlib/cursors/AcquireModalCursor.h"
#include "hostlib/dataexchange/CDataExchangeController.h"
#include "hostlib/dataexchange/IDragDropController.h"
#include "hostlib/dataexchange/IDragDropTarget.h"

#include <memory>

#include "hostlib/window/IWindow.h"

/// The platform-neutral half of the drag-and-drop controller. A drag that starts here runs inside `StartDrag`: the
/// source adds its items, a modal drag cursor goes up and the platform runs its drag loop, which calls back the
/// enter, track, drop and leave handlers below. A drag from another program enters and leaves through the same
/// handlers. The `Platform_` hooks are the platform's.
class CDragDropController : public CDataExchangeController<IDragDropController> {
public:
    using CDataExchangeController::CDataExchangeController;
    ~CDragDropController() override;

    // IDataExchangeController
    [[nodiscard]] bool NeedsInternalize() const override;
    void Cleanup() override;

    // IDragDropController
    bool StartDrag(IDragDropSource* source, IEvent* event, uint16_t dragKind) override;
    ErrorCode ResetDrag() override;
    [[nodiscard]] bool IsDragInProgress() const override { return dragInProgress_; }
    [[nodiscard]] POINT GetMouseLocation() const override { return mouse_; }
    [[nodiscard]] uint16_t GetDragKind() const override { return dragKind_; }
    [[nodiscard]] bool IsCopyModifierAtStart() const override { return copyModifier_; }
    [[nodiscard]] bool IsSecondModifierAtStart() const override { return secondModifier_; }
    [[nodiscard]] bool IsTargetSameAsSource() const override;
    [[nodiscard]] InterfacePtr<IDataExchangeHandler> QueryDragHandler() override { return dragHandler_; }
    void SetDragHandler(IDataExchangeHandler* handler) override;
    [[nodiscard]] bool IsDragSourceActive() const override;
    ErrorCode InternalizeDrag(PMFlavor from, PMFlavor to) override;
    void SetDragCursor(const CursorSpec& spec) override { Platform_SetCursor(spec, true); }
    CursorSpec& GetCursorForDropEffect(CursorSpec& spec, int32_t dropEffect) override;
    [[nodiscard]] bool DoesTargetGiveFeedback() const override;
    void DisableDragDrop(bool disable) override { disableCount_ += disable ? 1 : -1; }

    /// The handler of the dropped items' flavour that accepts them all, cached; null when there are no items.
    [[nodiscard]] InterfacePtr<IDataExchangeHandler> QueryHandlerForDropItems(DataExchangeResponse& response,
                                                                              PMFlavor flavor);

protected:
    [[nodiscard]] bool IsDragDropDisabled() const { return disableCount_ != 0; }
    void SetDropTarget(IDragDropTarget* target, const DragDrop::TargetResponse& response);
    [[nodiscard]] InterfacePtr<IDragDropTarget> QueryDropTargetFromMouse(POINT screen, ZqPoint& local,
                                                                         DragDrop::TargetResponse& response);

    /// A drag arrives over the application, or leaves it.
    void HandleEnterHandler();
    void HandleLeaveHandler();
    void HandleEnterWindow(IWindow* window);
    void HandleLeaveWindow();
    void HandleTrackInWindow(POINT screen);
    /// 0 nothing, 1 copied, 2 moved.
    int32_t HandleDrop();
    void RefreshMouseLocation();

    [[nodiscard]] IDragDropSource* DragSource() const { return source_.get(); }
    [[nodiscard]] IDragDropTarget* DropTarget() const { return target_.get(); }
    [[nodiscard]] const DragDrop::TargetResponse& StoredResponse() const { return response_; }
    void SetDragInProgress(bool inProgress) { dragInProgress_ = inProgress; }

    std::vector<InterfacePtr<IZqDataObject>> fDragSourceItemList;
    std::vector<InterfacePtr<IZqDataObject>> fDropTargetItemList;
    std::unique_ptr<AcquireModalCursor> fModalCursor;

    virtual void BuildItemListFromDrag() = 0;
    virtual bool Platform_BeginDrag() = 0;
    virtual void Platform_EndDrag() = 0;
    virtual bool Platform_DoDrag(IDragDropSource* source, IEvent* event) = 0;
    virtual void Platform_GetCursorForDropEffect(CursorSpec& spec, int32_t dropEffect) = 0;
    virtual void Platform_SetDropFeedback(int32_t value) = 0;
    virtual void Platform_SetCursor(const CursorSpec& spec, bool force) = 0;
    [[nodiscard]] virtual bool Platform_IsExternalDragActive() const = 0;

private:
    void Broadcast(ClassID change);
    void PutUpModalCursor(const char* unreleased);
    void TakeDownModalCursor(const char* missing);
    [[nodiscard]] bool IsSourcesOwnObject(const IDragDropTarget* target) const;

    InterfacePtr<IDragDropSource> source_;
    InterfacePtr<IDragDropTarget> target_;
    InterfacePtr<IWindow> trackingWindow_;
    DragDrop::TargetResponse response_;
    InterfacePtr<IDataExchangeHandler> dragHandler_;
    bool dragInProgress_ = false;
    POINT mouse_{};
    uint16_t dragKind_ = 0;
    bool leftSource_ = false;
    bool copyModifier_ = false;
    bool secondModifier_ = false;
    int16_t disableCount_ = 0;
    void EndSequence();

    /// The undo step of the running drag: the commands of its drop undo as one, and a drop that fails is taken back.
    IAbortableCmdSeq* sequence_ = nullptr;
    /// A step of the drop failed: what the steps before it changed (the source giving up the items) is taken back.
    bool dropFailed_ = false;
};
