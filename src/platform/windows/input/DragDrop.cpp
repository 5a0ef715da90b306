#include "platform/windows/input/DragDrop.h"

#include "platform/windows/input/Cursors.h"
#include "platform/windows/input/DroppedFiles.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/messages/ModalLoop.h"
#include "platform/windows/window/Windows.h"

#include <utility>

namespace {

struct DragDropState {
    std::map<HWND, IDropTarget*> targets;
    bool dragging = false;
} state;

DWORD KeyState()
{
    const auto down = [](int key) { return GetKeyState(key) < 0; };
    DWORD keys = 0;
    keys |= down(VK_LBUTTON) ? MK_LBUTTON : 0;
    keys |= down(VK_RBUTTON) ? MK_RBUTTON : 0;
    keys |= down(VK_MBUTTON) ? MK_MBUTTON : 0;
    keys |= down(VK_SHIFT) ? MK_SHIFT : 0;
    keys |= down(VK_CONTROL) ? MK_CONTROL : 0;
    keys |= down(VK_MENU) ? MK_ALT : 0;
    return keys;
}

POINTL CursorPoint()
{
    POINT point;
    GetCursorPos(&point);
    return {point.x, point.y};
}

bool IsDragInput(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || (message >= WM_KEYFIRST && message <= WM_KEYLAST);
}

/// The target under the mouse, what it last answered, and the window that it was registered for.
class DragSession {
public:
    DragSession(IDataObject* data, IDropSource* source, DWORD allowed)
        : data_(data)
        , source_(source)
        , allowed_(allowed)
    {
    }

    /// One turn of the loop: asks the source, then tells the target under the mouse.
    HRESULT Step(bool escapePressed)
    {
        const DWORD keys = KeyState();
        const HRESULT go = source_->QueryContinueDrag(escapePressed ? TRUE : FALSE, keys);
        if (go != S_OK)
            return go;
        Track(keys, CursorPoint());
        if (source_->GiveFeedback(effect_) == DRAGDROP_S_USEDEFAULTCURSORS)
            SetCursor(LoadCursorW(nullptr, effect_ == DROPEFFECT_NONE ? IDC_NO : IDC_ARROW));
        return S_OK;
    }

    DWORD Drop()
    {
        IDropTarget* target = std::exchange(target_, nullptr);
        if (!target)
            return DROPEFFECT_NONE;
        if (effect_ == DROPEFFECT_NONE) {
            target->DragLeave();
            target->Release();
            return DROPEFFECT_NONE;
        }
        DWORD effect = allowed_;
        if (target->Drop(data_, KeyState(), CursorPoint(), &effect) != S_OK)
            effect = DROPEFFECT_NONE;
        target->Release();
        return effect & allowed_;
    }

    void Leave()
    {
        if (IDropTarget* target = std::exchange(target_, nullptr)) {
            target->DragLeave();
            target->Release();
        }
    }

    ~DragSession() { Leave(); }

private:
    void Track(DWORD keys, POINTL point)
    {
        IDropTarget* under = windows::RegisteredDropTarget(WindowFromPoint({point.x, point.y}));
        if (under != target_) {
            Leave();
            effect_ = DROPEFFECT_NONE;
            if (!under)
                return;
            target_ = under;
            target_->AddRef();
            DWORD effect = allowed_;
            if (target_->DragEnter(data_, keys, point, &effect) == S_OK)
                effect_ = effect & allowed_;
            return;
        }
        if (!target_)
            return;
        DWORD effect = allowed_;
        effect_ = target_->DragOver(keys, point, &effect) == S_OK ? effect & allowed_ : DROPEFFECT_NONE;
    }

    IDataObject* data_;
    IDropSource* source_;
    DWORD allowed_;
    IDropTarget* target_ = nullptr;
    DWORD effect_ = DROPEFFECT_NONE;
};

/// The mouse belongs to the drag while it runs, wherever it goes. Whatever takes it away, as a modal dialog does
/// when it disables the window that holds it, ends the drag: the button may come up over the dialog, and the drag
/// must not drop where the mouse happens to be once the dialog is gone.
class CaptureForDrag {
public:
    CaptureForDrag()
    {
        const POINTL point = CursorPoint();
        if (const HWND under = GetCapture() ? nullptr : WindowFromPoint({point.x, point.y})) {
            SetCapture(GetAncestor(under, GA_ROOT));
            captured_ = true;
        }
        holder_ = GetCapture();
    }
    ~CaptureForDrag()
    {
        if (captured_ && GetCapture() == holder_)
            ReleaseCapture();
    }
    CaptureForDrag(const CaptureForDrag&) = delete;
    CaptureForDrag& operator=(const CaptureForDrag&) = delete;

    [[nodiscard]] bool Lost() const { return holder_ && GetCapture() != holder_; }

private:
    HWND holder_ = nullptr;
    bool captured_ = false;
};

} // namespace

HRESULT RegisterDragDrop(HWND window, IDropTarget* target)
{
    if (!target)
        return E_INVALIDARG;
    if (!IsWindow(window))
        return DRAGDROP_E_INVALIDHWND;
    if (state.targets.contains(window))
        return DRAGDROP_E_ALREADYREGISTERED;
    target->AddRef();
    state.targets.emplace(window, target);
    return S_OK;
}

HRESULT RevokeDragDrop(HWND window)
{
    const auto found = state.targets.find(window);
    if (found == state.targets.end())
        return DRAGDROP_E_NOTREGISTERED;
    IDropTarget* target = found->second;
    state.targets.erase(found);
    target->Release();
    return S_OK;
}

HRESULT DoDragDrop(IDataObject* data, IDropSource* source, DWORD allowedEffects, DWORD* effect)
{
    if (!data || !source || !effect)
        return E_INVALIDARG;
    *effect = DROPEFFECT_NONE;
    // One drag at a time: a target that starts another from inside the loop is refused, and the first goes on.
    if (state.dragging)
        return E_UNEXPECTED;
    state.dragging = true;
    struct EndDrag {
        ~EndDrag() { state.dragging = false; }
    } endDrag;
    const CaptureForDrag capture;

    DragSession session(data, source, allowedEffects);
    HRESULT result = session.Step(false);
    // The mouse and the keyboard steer the drag; everything else, and the application's idle work, goes on as in
    // any modal loop.
    const auto running = [&] {
        if (result == S_OK && capture.Lost())
            result = DRAGDROP_S_CANCEL;
        return result == S_OK;
    };
    const bool ended = !windows::RunModalLoop(running, [&](const MSG& message) {
        if (!IsDragInput(message.message))
            return false;
        const bool escape = message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE;
        result = session.Step(escape);
        return true;
    });
    // Quitting ends the drag; the quit stays for the loop outside.
    if (ended)
        result = DRAGDROP_S_CANCEL;
    if (result == DRAGDROP_S_DROP)
        *effect = session.Drop();
    else
        session.Leave();
    return result == DRAGDROP_S_DROP || result == DRAGDROP_S_CANCEL ? result : (FAILED(result) ? result : E_FAIL);
}

namespace windows {

HWND DropTargetWindow(HWND window)
{
    for (HWND at = window; at && IsWindow(at); at = GetAncestor(at, GA_PARENT)) {
        if (state.targets.contains(at))
            return at;
        if (at == GetAncestor(at, GA_ROOT))
            break;
    }
    return nullptr;
}

IDropTarget* RegisteredDropTarget(HWND window)
{
    const HWND registered = DropTargetWindow(window);
    return registered ? state.targets.at(registered) : nullptr;
}

bool IsDragDropActive()
{
    return state.dragging;
}

bool DeliverDropToTarget(const MSG& message)
{
    const auto found = state.targets.find(message.hwnd);
    if (found == state.targets.end())
        return false;
    const auto drop = reinterpret_cast<HDROP>(message.wParam);
    POINT point;
    DragQueryPoint(drop, &point);
    ClientToScreen(message.hwnd, &point);
    auto files = DroppedPaths(drop);
    DragFinish(drop);

    IDropTarget* target = found->second;
    auto* data = new MemoryDataObject;
    data->SetFiles(std::move(files));
    const POINTL where{point.x, point.y};
    target->AddRef();
    DWORD effect = DROPEFFECT_COPY;
    if (target->DragEnter(data, 0, where, &effect) == S_OK && (effect & DROPEFFECT_COPY)) {
        effect = DROPEFFECT_COPY;
        target->Drop(data, 0, where, &effect);
    } else {
        target->DragLeave();
    }
    target->Release();
    data->Release();
    return true;
}

} // namespace windows
