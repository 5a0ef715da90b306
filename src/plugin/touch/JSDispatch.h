#pragma once

#include "platform/windows/input/Dispatch.h"

#include <atomic>
#include <cstdint>

/// The base of the script objects that a web page's script calls through its host: a counted automation object that
/// has no type information. A subclass names its methods and runs them.
class JSDispatch : public IDispatch {
public:
    JSDispatch(const JSDispatch&) = delete;
    JSDispatch& operator=(const JSDispatch&) = delete;

    /// The object itself for IUnknown and IDispatch.
    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    /// Deletes the object at 0.
    ULONG Release() override;
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;

protected:
    JSDispatch() = default;
    virtual ~JSDispatch() = default;

private:
    std::atomic<std::int32_t> references_{0};
};
