#pragma once

// What a floating palette or document window takes from a drag that comes from another program, such as files from
// the desktop: the library asks the host whether the workspace would take it there, and hands it the drop, with the
// tab group and the document under the mouse. A drag that the application itself runs, such as frames dragged out
// of a document, goes to the frame's own drop target, as it would over a document of the frame: the application
// finds what lies under the mouse in the floating window as it does there.

#include "platform/tarn/api/TarnTypes.h"
#include "platform/tarn/tree/Widget.h"
#include "platform/windows/input/DragDrop.h"

namespace tarn {

class FloatingDropTarget final : public IDropTarget {
public:
    explicit FloatingDropTarget(const Widget& dock)
        : dock_(&dock)
    {
    }

    HRESULT QueryInterface(const IID& iid, void** object) override;
    // The floating window's record holds one reference, and a drag holds another while it is over the window: the
    // host may close the window while it answers a drop (with an alert, say, that the user quits under), and the
    // target must outlive that call.
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override;

    /// The window's record lets go: its dock may go with it, so the target takes nothing more. Releases the
    /// record's reference.
    void Detach();

    HRESULT DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT DragLeave() override;
    HRESULT Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;

private:
    /// The host's answer to the workspace event `kind` for data dropped at the point.
    [[nodiscard]] bool Ask(TarnHostEventType kind, IDataObject* data, POINTL point) const;

    /// The frame's target while it has this window's share of the application's own drag.
    [[nodiscard]] static IDropTarget* FrameTarget();

    const Widget* dock_;
    ULONG references_ = 1;
    IDataObject* data_ = nullptr;
    IDropTarget* lent_ = nullptr;
};

} // namespace tarn
