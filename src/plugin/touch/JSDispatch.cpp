/*
 * Holds the reference count and the fixed IDispatch answers for script-callable objects. The count
 * starts at 0, so a new object belongs to nobody until the first AddRef or successful
 * QueryInterface.
 */
#include "plugin/touch/JSDispatch.h"

HRESULT JSDispatch::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG JSDispatch::AddRef()
{
    return static_cast<ULONG>(++references_);
}

ULONG JSDispatch::Release()
{
    // The new count is kept in a local because the member is gone once the object deletes itself.
    const std::int32_t left = --references_;
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

HRESULT JSDispatch::GetTypeInfoCount(UINT* count)
{
    if (count)
        *count = 0;
    return S_OK;
}

HRESULT JSDispatch::GetTypeInfo(UINT /*index*/, LCID /*locale*/, ITypeInfo** /*info*/)
{
    return E_FAIL;
}
