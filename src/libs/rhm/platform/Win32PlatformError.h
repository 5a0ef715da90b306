#pragma once

#include "libs/rhm/core/Error.h"
#include "platform/windows/core/Types.h"

#include <cstdint>
#include <memory>

/// A failed operating-system call, as an error of the platform domain: its Windows error number (or the HRESULT
/// made of one) and the system's description of it.

namespace CorvaneRHM {

class Win32PlatformError : public BasePlatformError {
public:
    using BasePlatformError::BasePlatformError;
};

class Win32PlatformErrorImpl : public Win32PlatformError {
public:
    Win32PlatformErrorImpl(std::int32_t code, std::string description);

    /// "hresult" and "win32 error" as the code is one or the other, and "description" when there is one.
    [[nodiscard]] std::shared_ptr<Fields> getDescriptionFields() const override;
    [[nodiscard]] std::int32_t windowsCode() const { return windowsCode_; }

private:
    std::int32_t windowsCode_;
};

[[nodiscard]] std::shared_ptr<Error> makeWin32PlatformError(std::int32_t code);
/// Stores makeWin32PlatformError(code) into the slot when there is one.
void setWin32Error(std::int32_t code, ErrorSlot slot);
void setLastWin32Error(ErrorSlot slot);
/// True for a nonzero result; otherwise stores the last error and answers false.
bool checkWin32Result(BOOL result, ErrorSlot slot);

/// The HRESULT of a Windows error number: 0x8007 above its low 16 bits; 0 and negative values stay as they are.
[[nodiscard]] std::int32_t hresultFromWin32(DWORD error);
/// The Windows error number that stands for a POSIX errno value.
[[nodiscard]] DWORD win32ErrorFromErrno(int error);
/// Sets the thread's last Windows error from errno, for the calls that stand in for Windows file functions.
void setLastErrorFromErrno();

} // namespace CorvaneRHM
