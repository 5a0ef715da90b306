/*
 * Turns failed system calls into error objects that carry a Windows code and its text. A failed
 * POSIX call takes a detour: its errno is mapped to a Windows number and stored as the thread's
 * last error, from where setLastWin32Error reads it into the slot. These steps belong right after
 * the failure, before another call replaces either value. A null slot is accepted and drops the
 * error.
 */
#include "libs/rhm/platform/Win32PlatformError.h"

#include "libs/rhm/platform/SystemMessages.h"
#include "platform/windows/core/LastError.h"

#include <cerrno>
#include <sstream>

namespace CorvaneRHM {

Win32PlatformErrorImpl::Win32PlatformErrorImpl(std::int32_t code, std::string description)
    : Win32PlatformError(code, std::move(description), nullptr)
    , windowsCode_(code)
{
}

std::shared_ptr<Error::Fields> Win32PlatformErrorImpl::getDescriptionFields() const
{
    auto fields = std::make_shared<Fields>();
    const std::int32_t code = getCode();
    // The sign tells the two kinds of code apart, since an HRESULT of a failure has its top bit
    // set. For -2147024891 the fields are "hresult" 0x80070005 and "win32 error" 5; an HRESULT
    // without 0x8007 on top gets the first field only.
    if (code < 0) {
        const auto bits = static_cast<std::uint32_t>(code);
        std::ostringstream hex;
        hex << "0x" << std::hex << bits;
        (*fields)["hresult"] = hex.str();
        if ((bits >> 16) == 0x8007)
            (*fields)["win32 error"] = std::to_string(bits & 0xFFFF);
    } else {
        (*fields)["win32 error"] = std::to_string(code);
    }
    if (!getDescription().empty())
        (*fields)["description"] = getDescription();
    return fields;
}

std::shared_ptr<Error> makeWin32PlatformError(std::int32_t code)
{
    return std::make_shared<Win32PlatformErrorImpl>(code, systemMessageText(code));
}

void setWin32Error(std::int32_t code, ErrorSlot slot)
{
    // Without a slot, neither the text lookup nor the allocation takes place.
    if (slot)
        *slot = makeWin32PlatformError(code);
}

void setLastWin32Error(ErrorSlot slot)
{
    setWin32Error(static_cast<std::int32_t>(GetLastError()), slot);
}

bool checkWin32Result(BOOL result, ErrorSlot slot)
{
    if (result)
        return true;
    // Read only after a failure, because a call that succeeds may leave an older number in place.
    setLastWin32Error(slot);
    return false;
}

std::int32_t hresultFromWin32(DWORD error)
{
    const auto code = static_cast<std::int32_t>(error);
    // An HRESULT of a failure is negative here and passes through, so converting twice is
    // harmless: 5 becomes 0x80070005 and then stays so.
    if (code <= 0)
        return code;
    return static_cast<std::int32_t>(0x80070000u | (error & 0xFFFF));
}

// Several errno values share one number, so the mapping cannot be reversed: EACCES, EPERM and
// EISDIR all become 5. A value not listed becomes 1117 and not 0, so an unknown failure never
// reads as success.
DWORD win32ErrorFromErrno(int error)
{
    switch (error) {
    case 0:
        return ERROR_SUCCESS;
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return 3; // ERROR_PATH_NOT_FOUND
    case EACCES:
    case EPERM:
    case EISDIR:
        return ERROR_ACCESS_DENIED;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EXDEV:
        return 17; // ERROR_NOT_SAME_DEVICE
    case EROFS:
        return 19; // ERROR_WRITE_PROTECT
    case EBUSY:
        return 32; // ERROR_SHARING_VIOLATION
    case EEXIST:
        return 80; // ERROR_FILE_EXISTS
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    case ENOSPC:
        return 112; // ERROR_DISK_FULL
    case ENOTEMPTY:
        return 145; // ERROR_DIR_NOT_EMPTY
    case ENAMETOOLONG:
        return 206; // ERROR_FILENAME_EXCED_RANGE
    case ELOOP:
        return 1921; // ERROR_CANT_RESOLVE_FILENAME
    default:
        return 1117; // ERROR_IO_DEVICE
    }
}

void setLastErrorFromErrno()
{
    SetLastError(win32ErrorFromErrno(errno));
}

} // namespace CorvaneRHM
