/*
 * Answers the system's drag calls for a floating window along one of two paths, chosen in
 * DragEnter. If the frame's drop target can be borrowed, it is kept in lent_ and receives the rest
 * of the drag. Otherwise Ask sends a workspace event to the root widget and turns the host's reply
 * into a copy or no-drop effect. DragLeave and Drop end either path and clear what DragEnter
 * stored.
 */
#include "platform/tarn/api/FloatingDropTarget.h"

#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/TarnEvents.h"
#include "platform/tarn/tree/DocumentArrangement.h"
#include "platform/windows/input/DragDrop.h"

#include <utility>

namespace tarn {

namespace {

/// A floating document window's group of documents; a floating palette has none that a document could join.
Widget* DocumentGroupOf(const Widget& dock)
{
    if (dock.content != DocumentArrangement::kDocumentContent)
        return nullptr;
    for (Widget* widget : Library::Get().tree().Descendants(dock))
        if (widget->Is(WidgetKind::kTabGroup))
            return widget;
    return nullptr;
}

} // namespace

HRESULT FloatingDropTarget::QueryInterface(const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDropTarget) {
        *object = static_cast<IDropTarget*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG FloatingDropTarget::Release()
{
    const ULONG left = --references_;
    // The count is kept in a local because the member is gone after the delete.
    if (left == 0)
        delete this;
    return left;
}

void FloatingDropTarget::Detach()
{
    // Cleared before the release, which may delete the object. If a drag still holds a reference,
    // Ask then answers false and the drag shows no drop.
    dock_ = nullptr;
    Release();
}

bool FloatingDropTarget::Ask(TarnHostEventType kind, IDataObject* data, POINTL) const
{
    if (!data || !dock_)
        return false;
    ScopedDictionary arguments;
    // Null for a palette, and then the parent and document parameters are both sent as null.
    Widget* group = DocumentGroupOf(*dock_);
    void* parent = group;
    void* document = group ? group->selected : nullptr;
    void* drag = data;
    arguments.Values().PutValue(TarnEventParam_ParentView, TarnDataTypeID_TarnControlRef, parent);
    arguments.Values().PutValue(TarnEventParam_ControlRef, TarnDataTypeID_TarnControlRef, document);
    arguments.Values().PutValue(TarnEventParam_DropType, TarnDataTypeID_UInt32, std::uint32_t{1});
    arguments.Values().PutValue(TarnEventParam_DragDataRef, TarnDataTypeID_DragData, drag);
    Library& library = Library::Get();
    if (library.Send(library.tree().Root(), kind, arguments.Handle()) == kTarnEventNotHandled)
        return false;
    // A host that handles the event but sets no result counts as refusing.
    return arguments.Values().GetValue<bool>(TarnEventParam_Result, TarnDataTypeID_Boolean).value_or(false);
}

IDropTarget* FloatingDropTarget::FrameTarget()
{
    // Outside the application's own drag there is nothing to borrow, so the host is asked through
    // Ask.
    if (!windows::IsDragDropActive())
        return nullptr;
    const HWND frame = Library::Get().Frame();
    return frame ? windows::RegisteredDropTarget(frame) : nullptr;
}

HRESULT FloatingDropTarget::DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect)
{
    if ((lent_ = FrameTarget())) {
        // This reference lasts until DragLeave or Drop gives it back.
        lent_->AddRef();
        return lent_->DragEnter(data, keyState, point, effect);
    }
    data_ = data;
    if (effect)
        *effect = Ask(TarnHostEvent_WorkspaceWouldAcceptDrop, data_, point) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT FloatingDropTarget::DragOver(DWORD keyState, POINTL point, DWORD* effect)
{
    // The choice made on entry holds for the whole drag; FrameTarget is not asked again.
    if (lent_)
        return lent_->DragOver(keyState, point, effect);
    if (effect)
        *effect = Ask(TarnHostEvent_WorkspaceWouldAcceptDrop, data_, point) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT FloatingDropTarget::DragLeave()
{
    // lent_ is emptied before the call, so a call that comes back in meanwhile does not find it;
    // the local pointer carries the reference to the release.
    if (IDropTarget* lent = std::exchange(lent_, nullptr)) {
        const HRESULT result = lent->DragLeave();
        lent->Release();
        return result;
    }
    data_ = nullptr;
    return S_OK;
}

HRESULT FloatingDropTarget::Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect)
{
    if (IDropTarget* lent = std::exchange(lent_, nullptr)) {
        const HRESULT result = lent->Drop(data, keyState, point, effect);
        lent->Release();
        return result;
    }
    // Sends the drop event itself, where entering and moving only ask whether a drop would be
    // accepted.
    const bool dropped = Ask(TarnHostEvent_WorkspaceDrop, data, point);
    data_ = nullptr;
    if (effect)
        *effect = dropped ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
}

} // namespace tarn
