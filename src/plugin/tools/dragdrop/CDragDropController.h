#pragma once

#include "hostlib/commands/CmdUtils.h"
#include "hostlib/cursors/AcquireModalCursor.h"
#include "hostlib/dataexchange/CDataExchangeController.h"
#include "hostlib/dataexchange/IDragDropController.h"
#include "hostlib/dataexchange/IDragDropTarget.h"

#include <memory>

#include "hostlib/window/IWindow.h"

class IControlView;
class IPanelControlData;

/// The platform-neutral half of the drag-and-drop controller. A drag that starts here runs inside `StartDrag`: the
/// source adds its items, a modal drag cursor goes up and the platform runs its drag loop, which calls back the
/// enter, track, drop and leave handlers below. A drag from another program enters and leaves through the same
/// handlers. The platform is asked to highlight the target that accepts the drag once the pointer has left the
/// source's own object, and is handed the source's image of what it drags. The `Platform_` hooks are the platform's.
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
    [[nodiscard]] bool IsOptionAltKeyDown() const override;
    [[nodiscard]] IAbortableCmdSeq* GetCommandSequence() const override { return sequence_; }
    [[nodiscard]] InterfacePtr<IDataExchangeHandler> QueryDragHandler() override { return dragHandler_; }
    void SetDragHandler(IDataExchangeHandler* handler) override;
    [[nodiscard]] InterfacePtr<IDataExchangeHandler> QueryActiveHandlerForDrag() override
    {
        return QueryActiveHandler();
    }
    void SetActiveHandlerForDrag(IDataExchangeHandler* handler) override { SetActiveHandler(handler); }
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
    /// A drag that the platform side leaves alone, such as the palette library's own.
    [[nodiscard]] bool IsPlatformDragIgnored() const { return ignorePlatformDrag_; }
    void SetPlatformDragIgnored(bool ignore) { ignorePlatformDrag_ = ignore; }
    void SetDropTarget(IDragDropTarget* target, const DragDrop::TargetResponse& response);
    [[nodiscard]] InterfacePtr<IDragDropTarget> QueryDropTargetFromMouse(POINT screen, ZqPoint& local,
                                                                         DragDrop::TargetResponse& response);
    /// The widget of `panel`, or of a panel inside it, whose drop target claims a window point outside the widget
    /// itself; the panel's own view when only it claims the point. Null when none does.
    [[nodiscard]] InterfacePtr<IControlView> QueryOutsideBoundsTarget(const IPanelControlData& panel,
                                                                      ZqPoint windowPoint) const;
    /// Shows the source's cursor for a move onto itself; answers the source's drag image.
    HGDIOBJ BeginDragFeedback(IEvent* event);
    void ShowTargetHighlight();
    void HideTargetHighlight();

    /// A drag arrives over the application, or leaves it.
    void HandleEnterHandler();
    void HandleLeaveHandler();
    void HandleEnterWindow(IWindow* window);
    void HandleLeaveWindow();
    void HandleTrackInWindow(POINT screen);
    /// 0 nothing, 1 copied, 2 moved.
    int32_t HandleDrop();
    void RefreshMouseLocation();
    /// The pointer's place on the screen.
    POINT& ReadGlobalMouseLocation(POINT& point) const;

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
    /// Runs the platform's drag loop to its end; `dragImage` is the source's, and stays the controller's to free.
    virtual bool Platform_DoDrag(IDragDropSource* source, IEvent* event, HGDIOBJ dragImage) = 0;
    /// The region that stands for a target that asks for the default highlight; null for none.
    [[nodiscard]] virtual HRGN Platform_MakeDefaultHighlightRegion(IDragDropTarget* target) = 0;
    /// Shows `region`, a screen region that stays the controller's to free: a platform that keeps it copies it.
    virtual void Platform_ShowHighlight(HRGN region) = 0;
    virtual void Platform_HideHighlight() = 0;
    /// The drag has a new target, or none; `highlightRequested` is the target's asking to show that it accepts.
    virtual void Platform_TargetChanged(bool highlightRequested) = 0;
    virtual void Platform_GetCursorForDropEffect(CursorSpec& spec, int32_t dropEffect) = 0;
    virtual void Platform_SetDropFeedback(int32_t value) = 0;
    virtual void Platform_SetCursor(const CursorSpec& spec, bool force) = 0;
    [[nodiscard]] virtual bool Platform_IsExternalDragActive() const = 0;

private:
    void Broadcast(ClassID change);
    void PutUpModalCursor(const char* unreleased);
    void TakeDownModalCursor(const char* missing);
    [[nodiscard]] bool IsSourcesOwnObject(const IDragDropTarget* target) const;
    [[nodiscard]] ZqPoint WindowPointOf(POINT screen) const;
    [[nodiscard]] InterfacePtr<IDragDropTarget> QueryOutsideBoundsTargetInWindow(POINT screen, ZqPoint& local,
                                                                                 DragDrop::TargetResponse& response);
    void DeleteDragImage(HGDIOBJ image) const;

    InterfacePtr<IDragDropSource> source_;
    InterfacePtr<IDragDropTarget> target_;
    InterfacePtr<IWindow> trackingWindow_;
    DragDrop::TargetResponse response_;
    InterfacePtr<IDataExchangeHandler> dragHandler_;
    bool dragInProgress_ = false;
    POINT mouse_{};
    uint16_t dragKind_ = 0;
    bool leftSource_ = false;
    bool highlightShown_ = false;
    bool copyModifier_ = false;
    bool secondModifier_ = false;
    int16_t disableCount_ = 0;
    bool ignorePlatformDrag_ = false;
    void EndSequence();

    /// The undo step of the running drag: the commands of its drop undo as one, and a drop that fails is taken back.
    IAbortableCmdSeq* sequence_ = nullptr;
    /// A step of the drop failed: what the steps before it changed (the source giving up the items) is taken back.
    bool dropFailed_ = false;
};
