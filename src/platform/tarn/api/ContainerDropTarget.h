#pragma once

// What the application container takes from a drag: drags of other programs, such as files from the desktop, are
// put to the frame's handlers; the drags that the application runs itself go on to the target that the application
// registered for the frame's window, which finds the view under the mouse.

#include "platform/windows/input/DragDrop.h"

#include <atomic>

namespace tarn {

class ContainerDropTarget final : public IDropTarget {
public:
    /// Holds a reference of `application` while it lives; it may be null.
    ContainerDropTarget(HWND container, IDropTarget* application);
    ~ContainerDropTarget();
    ContainerDropTarget(const ContainerDropTarget&) = delete;
    ContainerDropTarget& operator=(const ContainerDropTarget&) = delete;

    HRESULT QueryInterface(const IID& iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    HRESULT DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT DragLeave() override;
    HRESULT Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;

private:
    /// Whether the frame's handlers would take the data.
    [[nodiscard]] bool WouldAccept(IDataObject* data) const;

    HWND container_;
    IDropTarget* application_;
    /// The drag under way is the application's own, and goes to its target.
    bool forwarding_ = false;
    IDataObject* data_ = nullptr;
    std::atomic<ULONG> references_ = 1;
};

} // namespace tarn
