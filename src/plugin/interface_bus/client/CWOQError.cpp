/*
 * Holds one reference to a bus error and turns raw error results into calls of the public handler.
 * Copies take a further reference through Share, and the destructor gives one back.
 */
#include "plugin/interface_bus/api/CWOQError.h"

#include "platform/bus/Bus.h"
#include "plugin/interface_bus/client/Binding.h"

#include <utility>

namespace WOQ_NT_MT {

CWOQError::CWOQError(WOQError* error) noexcept
    : error_(error)
{
}

CWOQError::CWOQError(const char* message, const char* component, std::uint32_t id, void* info,
                     WOQReleaseProc releaseInfo)
    : error_(gBinding.errors->NewError(message, component, id, info, releaseInfo))
{
}

CWOQError::CWOQError(const CWOQError& other) noexcept
    : std::exception(other)
    , error_(other.Share())
{
}

// The parameter is already a copy, so after the swap it carries the old reference away, and
// assigning an error to itself works too.
CWOQError& CWOQError::operator=(CWOQError other) noexcept
{
    std::swap(error_, other.error_);
    return *this;
}

CWOQError::~CWOQError()
{
    // The entry is null until the error suite is loaded, and global errors may be destroyed in a
    // process that was never bound.
    if (gBinding.errors->Release)
        gBinding.errors->Release(error_);
}

const char* CWOQError::what() const noexcept
{
    if (!error_)
        return "Invalid CWOQError";

    // The reference is never given back, so that the text stays valid for a caller that outlives the error.
    WOQStringAtom* message = gBinding.errors->GetErrorMessage(error_);
    gBinding.strings->AddRef(message);
    return gBinding.strings->GetCString(message);
}

WOQError* CWOQError::Share() const
{
    if (gBinding.errors->AddRef)
        gBinding.errors->AddRef(error_);
    return error_;
}

} // namespace WOQ_NT_MT

void HandleWOQError(WOQError* error)
{
    if (error)
        WOQHandleErrorPublic(WOQ_NT_MT::CWOQError(error));
}
