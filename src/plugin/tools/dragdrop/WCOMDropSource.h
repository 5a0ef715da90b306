#pragma once

#include "hostlib/dataexchange/IDragDropSource.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "platform/windows/DragDrop.h"
#include "plugin/tools/dragdrop/DragFeedbackWindow.h"

/// The controller's IDropSource: ends a drag when the left button comes up, cancels it on Escape, lets the drag
/// source choose the cursor, and keeps the drag's image at the pointer. It lives exactly as long as its owner, whose
/// references it counts.
class WCOMDropSource final : public IDropSource {
public:
    explicit WCOMDropSource(const IZqUnknown* owner)
        : owner_(owner)
    {
    }

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
    HRESULT GiveFeedback(DROPEFFECT effect) override;

    /// Null ends the drag's feedback: its image goes.
    void SetDragSource(IDragDropSource* source);
    /// Shows `image`, a region that it takes over with the pointer at its (0, 0), until the drag source is released.
    void ShowDragImage(HRGN image);
    [[nodiscard]] const DragFeedbackWindow& DragImage() const { return image_; }

private:
    const IZqUnknown* owner_;
    InterfacePtr<IDragDropSource> source_;
    DragFeedbackWindow image_{DragFeedbackWindow::Look::kDragImage};
};
