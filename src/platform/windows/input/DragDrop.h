#pragma once

#include "platform/windows/input/Ole.h"
#include "platform/windows/messages/Messages.h"

/// OLE drag and drop between windows. DoDragDrop runs a modal loop on the main thread: it follows the mouse across
/// the windows of this program, asks the source whether to go on and which cursor to show, and tells the drop
/// target registered for the window under the mouse (or the nearest of its parents) that the drag enters, moves over,
/// leaves or drops. Escape cancels; releasing the button drops. Files dragged in from the desktop reach the same
/// targets: the message loop hands them over as one enter and one drop.

using DROPEFFECT = DWORD;
inline constexpr DROPEFFECT DROPEFFECT_NONE = 0;
inline constexpr DROPEFFECT DROPEFFECT_COPY = 1;
inline constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
inline constexpr DROPEFFECT DROPEFFECT_LINK = 4;

/// The key state of the drop calls has MK_LBUTTON, MK_RBUTTON, MK_SHIFT, MK_CONTROL, MK_MBUTTON and this.
inline constexpr DWORD MK_ALT = 0x20;

inline constexpr HRESULT DRAGDROP_S_DROP = 0x00040100;
inline constexpr HRESULT DRAGDROP_S_CANCEL = 0x00040101;
inline constexpr HRESULT DRAGDROP_S_USEDEFAULTCURSORS = 0x00040102;
inline constexpr HRESULT DRAGDROP_E_NOTREGISTERED = static_cast<HRESULT>(0x80040100);
inline constexpr HRESULT DRAGDROP_E_ALREADYREGISTERED = static_cast<HRESULT>(0x80040101);
inline constexpr HRESULT DRAGDROP_E_INVALIDHWND = static_cast<HRESULT>(0x80040102);

/// The point of the drop calls, on the screen.
struct POINTL {
    LONG x = 0;
    LONG y = 0;
};

/// Where a drag starts.
class IDropSource : public IUnknown {
public:
    /// S_OK goes on, DRAGDROP_S_DROP drops, DRAGDROP_S_CANCEL cancels.
    virtual HRESULT QueryContinueDrag(BOOL escapePressed, DWORD keyState) = 0;
    /// Shows the cursor for `effect`; DRAGDROP_S_USEDEFAULTCURSORS leaves that to the loop.
    virtual HRESULT GiveFeedback(DROPEFFECT effect) = 0;

protected:
    ~IDropSource() = default;
};

/// What a window takes drops through. `effect` comes in as what the source allows and goes out as what would happen.
class IDropTarget : public IUnknown {
public:
    virtual HRESULT DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) = 0;
    virtual HRESULT DragOver(DWORD keyState, POINTL point, DWORD* effect) = 0;
    virtual HRESULT DragLeave() = 0;
    virtual HRESULT Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) = 0;

protected:
    ~IDropTarget() = default;
};

/// Holds a reference to the target until it is revoked.
HRESULT RegisterDragDrop(HWND window, IDropTarget* target);
HRESULT RevokeDragDrop(HWND window);

/// DRAGDROP_S_DROP with the effect that the target performed (possibly none), DRAGDROP_S_CANCEL, or a failure:
/// E_INVALIDARG for a missing argument, E_UNEXPECTED while another drag runs.
HRESULT DoDragDrop(IDataObject* data, IDropSource* source, DWORD allowedEffects, DWORD* effect);

namespace windows {

/// The target registered for the window or the nearest of its parents; null when none. No reference is added.
[[nodiscard]] IDropTarget* RegisteredDropTarget(HWND window);
/// Whether DoDragDrop is running.
[[nodiscard]] bool IsDragDropActive();
/// The window, itself or the nearest of its parents, that has a registered drop target; null when none.
[[nodiscard]] HWND DropTargetWindow(HWND window);
/// Files dropped from the desktop come as WM_DROPFILES to the window of a drop target: dispatching it hands them to
/// that target, as an enter and a drop that copies, and finishes the drop. False for a window without a target.
bool DeliverDropToTarget(const MSG& message);

} // namespace windows
