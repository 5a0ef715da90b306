/*
 * Answers what OLE asks during a drag that starts here: whether to go on, and which cursor to
 * show. The drag source picks the cursor, and OLE's own cursors stand in when it gives none.
 */
#include "plugin/tools/dragdrop/WCOMDropSource.h"

#include "hostlib/dataexchange/IDragDropController.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/Assertions.h"

HRESULT WCOMDropSource::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDropSource) {
        *object = static_cast<IDropSource*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG WCOMDropSource::AddRef()
{
    owner_->AddRef();
    return 1;
}

ULONG WCOMDropSource::Release()
{
    owner_->Release();
    return 1;
}

HRESULT WCOMDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState)
{
    // Tested first, so Escape cancels even when the button is already up in the same call.
    if (escapePressed)
        return DRAGDROP_S_CANCEL;
    // Only the left button carries a drag.
    return (keyState & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
}

HRESULT WCOMDropSource::GiveFeedback(DROPEFFECT effect)
{
    if (!source_) {
        ASSERT_FAIL("WCOMDropSource::GiveFeedback: no drag source");
        return DRAGDROP_S_USEDEFAULTCURSORS;
    }
    const auto controller = FromSession<IDragDropController>();
    if (!controller)
        return DRAGDROP_S_USEDEFAULTCURSORS;
    // S_OK tells OLE to leave the cursor alone, so the target's own feedback stays visible.
    if (controller->DoesTargetGiveFeedback())
        return S_OK;
    CursorSpec spec;
    // A marker that the source overwrites if it has a cursor to give.
    spec.cursorID = kNoDragCursorGiven;
    source_->GetDragCursor(spec, static_cast<int32_t>(effect), controller->IsTargetSameAsSource());
    if (spec.cursorID == kNoDragCursorGiven)
        return DRAGDROP_S_USEDEFAULTCURSORS;
    controller->SetDragCursor(spec);
    return S_OK;
}
