/*
 * Passes OLE's drag calls for one window on to the controller, which decides the effect. DragEnter
 * looks up the owner's window and the later calls rely on it, so a sequence has to begin with an
 * enter and end with a leave or a drop. The controller is looked up afresh in each call.
 */
#include "plugin/tools/dragdrop/WCOMDropTarget.h"

#include "platform/lumo/core/Assertions.h"
#include "plugin/tools/dragdrop/WDragDropController.h"

HRESULT WCOMDropTarget::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDropTarget) {
        *object = static_cast<IDropTarget*>(this);
        // No reference is added, since the registrar's lifetime alone decides how long this object
        // lives.
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT WCOMDropTarget::DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect)
{
    window_ = InterfacePtr<IWindow>(owner_);
    WDragDropController* controller = WDragDropController::Get();
    if (!window_ || !controller) {
        if (!window_)
            ASSERT_FAIL("WCOMDropTarget::DragEnter failed to find IWindow interface");
        *effect = DROPEFFECT_NONE;
        // A refusal is reported through the effect, not as a failed call.
        return S_OK;
    }
    controller->OLEDragEnterGlue(window_.get(), data, keyState, point, effect);
    return S_OK;
}

HRESULT WCOMDropTarget::DragOver(DWORD keyState, POINTL point, DWORD* effect)
{
    WDragDropController* controller = WDragDropController::Get();
    if (!window_ || !controller) {
        if (!window_)
            ASSERT_FAIL("WCOMDropTarget::DragOver called with empty IWindow interface");
        *effect = DROPEFFECT_NONE;
        return S_OK;
    }
    controller->OLEDragOverGlue(window_.get(), keyState, point, effect);
    return S_OK;
}

HRESULT WCOMDropTarget::DragLeave()
{
    WDragDropController* controller = WDragDropController::Get();
    if (!window_)
        ASSERT_FAIL("WCOMDropTarget::DragLeave called with empty IWindow interface");
    else if (controller)
        controller->OLEDragLeaveGlue(window_.get());
    // Let go even when there is no controller to tell.
    window_ = nullptr;
    return S_OK;
}

HRESULT WCOMDropTarget::Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect)
{
    WDragDropController* controller = WDragDropController::Get();
    if (!window_ || !controller) {
        if (!window_)
            ASSERT_FAIL("WCOMDropTarget::Drop called with empty IWindow interface");
        *effect = DROPEFFECT_NONE;
    } else {
        controller->OLEDropGlue(window_.get(), data, keyState, point, effect);
    }
    // OLE sends no DragLeave after a drop, so the window is let go here too.
    window_ = nullptr;
    return S_OK;
}
