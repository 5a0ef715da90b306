#pragma once

#include "hostlib/dataexchange/IDragDropSource.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "platform/windows/input/DragDrop.h"

/// The controller's IDropSource: ends a drag when the left button comes up, cancels it on Escape, and lets the drag
/// source choose the cursor. It lives exactly as long as its owner, whose references it counts.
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

    void SetDragSource(IDragDropSource* source) { source_ = InterfacePtr<IDragDropSource>::Retain(source); }

private:
    const IZqUnknown* owner_;
    InterfacePtr<IDragDropSource> source_;
};
