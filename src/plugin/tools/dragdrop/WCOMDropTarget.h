#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/window/IWindow.h"
#include "platform/windows/input/DragDrop.h"

/// The IDropTarget registered for a top-level window: it hands each call to the controller, with the window. The
/// registrar that embeds it owns it, so it counts nothing.
class WCOMDropTarget final : public IDropTarget {
public:
    explicit WCOMDropTarget(const IZqUnknown* owner)
        : owner_(owner)
    {
    }

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT DragLeave() override;
    HRESULT Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;

private:
    const IZqUnknown* owner_;
    /// Held from enter to leave or drop.
    InterfacePtr<IWindow> window_;
};
