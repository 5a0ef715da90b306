#include "platform/tarn/api/ContainerDropTarget.h"

#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/TarnApplicationContainer.h"
#include "platform/tarn/api/TarnEvents.h"

#include <utility>

namespace tarn {

namespace {

/// The application's own drags run in its drag loop; what other programs drop arrives outside of it.
bool IsApplicationDrag()
{
    return windows::IsDragDropActive();
}

} // namespace

ContainerDropTarget::ContainerDropTarget(HWND container, IDropTarget* application)
    : container_(container)
    , application_(application)
{
    if (application_)
        application_->AddRef();
}

ContainerDropTarget::~ContainerDropTarget()
{
    if (application_)
        application_->Release();
}

HRESULT ContainerDropTarget::QueryInterface(const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDropTarget) {
        *object = static_cast<IDropTarget*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG ContainerDropTarget::AddRef()
{
    return ++references_;
}

ULONG ContainerDropTarget::Release()
{
    const ULONG left = --references_;
    if (left == 0)
        delete this;
    return left;
}

bool ContainerDropTarget::WouldAccept(IDataObject* data) const
{
    if (!data)
        return false;
    ScopedDictionary arguments;
    void* drag = data;
    arguments.Values().PutValue(TarnEventParam_DragDataRef, TarnDataTypeID_DragData, drag);
    Library& library = Library::Get();
    if (library.Send(container_, TarnHostEvent_ApplicationContainerWouldAcceptDrop, arguments.Handle())
        == kTarnEventNotHandled)
        return false;
    return arguments.Values().GetValue<bool>(TarnEventParam_Result, TarnDataTypeID_Boolean).value_or(false);
}

HRESULT ContainerDropTarget::DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect)
{
    forwarding_ = IsApplicationDrag();
    if (forwarding_) {
        if (application_)
            return application_->DragEnter(data, keyState, point, effect);
        if (effect)
            *effect = DROPEFFECT_NONE;
        return S_OK;
    }
    data_ = data;
    if (effect)
        *effect = WouldAccept(data_) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT ContainerDropTarget::DragOver(DWORD keyState, POINTL point, DWORD* effect)
{
    if (forwarding_) {
        if (application_)
            return application_->DragOver(keyState, point, effect);
        if (effect)
            *effect = DROPEFFECT_NONE;
        return S_OK;
    }
    if (effect)
        *effect = WouldAccept(data_) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT ContainerDropTarget::DragLeave()
{
    data_ = nullptr;
    if (std::exchange(forwarding_, false) && application_)
        return application_->DragLeave();
    return S_OK;
}

HRESULT ContainerDropTarget::Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect)
{
    data_ = nullptr;
    if (std::exchange(forwarding_, false)) {
        if (application_)
            return application_->Drop(data, keyState, point, effect);
        if (effect)
            *effect = DROPEFFECT_NONE;
        return S_OK;
    }
    bool dropped = false;
    if (data) {
        ScopedDictionary arguments;
        void* drag = data;
        arguments.Values().PutValue(TarnEventParam_DragDataRef, TarnDataTypeID_DragData, drag);
        dropped = Library::Get().Send(container_, TarnHostEvent_ApplicationContainerDrop, arguments.Handle())
                  == kTarnEventHandled;
    }
    if (effect)
        *effect = dropped ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
}

} // namespace tarn
