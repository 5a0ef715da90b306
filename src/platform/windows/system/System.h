#pragma once

#include "platform/windows/core/LastError.h"

/// The tick count, the beep, and what the system tells of itself: its processor, its version and its own modules.
/// The last error and its codes are in LastError.h.

/// Milliseconds of display::Clock.
DWORD GetTickCount();
ULONGLONG GetTickCount64();

inline constexpr UINT MB_OK = 0x00;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
BOOL MessageBeep(UINT sound);

/// Which ways up the process lets the system turn the display when the device turns. Nothing turns a display under
/// a program here, so the preference is only kept, for the process, to be read back; a turned display would reach
/// the windows as WM_DISPLAYCHANGE, which tests send themselves.
enum ORIENTATION_PREFERENCE : DWORD {
    ORIENTATION_PREFERENCE_NONE = 0x0,
    ORIENTATION_PREFERENCE_LANDSCAPE = 0x1,
    ORIENTATION_PREFERENCE_PORTRAIT = 0x2,
    ORIENTATION_PREFERENCE_LANDSCAPE_FLIPPED = 0x4,
    ORIENTATION_PREFERENCE_PORTRAIT_FLIPPED = 0x8,
};
/// Other bits fail with ERROR_INVALID_PARAMETER.
BOOL SetDisplayAutoRotationPreferences(ORIENTATION_PREFERENCE orientation);
BOOL GetDisplayAutoRotationPreferences(ORIENTATION_PREFERENCE* orientation);

inline constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
inline constexpr DWORD ERROR_PROC_NOT_FOUND = 127;

/// The processor and the system, as the kernel reports them (uname). This layer builds as the processor's own
/// code, so native and process information agree.
inline constexpr WORD PROCESSOR_ARCHITECTURE_INTEL = 0;
inline constexpr WORD PROCESSOR_ARCHITECTURE_ARM = 5;
inline constexpr WORD PROCESSOR_ARCHITECTURE_AMD64 = 9;
inline constexpr WORD PROCESSOR_ARCHITECTURE_ARM64 = 12;
inline constexpr WORD PROCESSOR_ARCHITECTURE_UNKNOWN = 0xFFFF;

struct SYSTEM_INFO {
    WORD wProcessorArchitecture = PROCESSOR_ARCHITECTURE_UNKNOWN;
    WORD wReserved = 0;
    DWORD dwPageSize = 0;
    void* lpMinimumApplicationAddress = nullptr;
    void* lpMaximumApplicationAddress = nullptr;
    DWORD_PTR dwActiveProcessorMask = 0;
    DWORD dwNumberOfProcessors = 0;
    DWORD dwProcessorType = 0;
    DWORD dwAllocationGranularity = 0;
    WORD wProcessorLevel = 0;
    WORD wProcessorRevision = 0;
};
void GetNativeSystemInfo(SYSTEM_INFO* info);

/// The version of the kernel: its release "6.1.0-18-amd64" reads as major 6, minor 1, build 0, on a workstation.
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;
inline constexpr BYTE VER_NT_WORKSTATION = 1;

struct OSVERSIONINFOW {
    DWORD dwOSVersionInfoSize = 0;
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
    DWORD dwBuildNumber = 0;
    DWORD dwPlatformId = 0;
    WCHAR szCSDVersion[128] = {};
};
/// Derived, so that a pointer to it passes where the plain record is asked for, as Windows code expects.
struct OSVERSIONINFOEXW : OSVERSIONINFOW {
    WORD wServicePackMajor = 0;
    WORD wServicePackMinor = 0;
    WORD wSuiteMask = 0;
    BYTE wProductType = 0;
    BYTE wReserved = 0;
};
using RTL_OSVERSIONINFOW = OSVERSIONINFOW;
using RTL_OSVERSIONINFOEXW = OSVERSIONINFOEXW;
static_assert(sizeof(OSVERSIONINFOW) == 276 && sizeof(OSVERSIONINFOEXW) == 284, "the sizes Windows callers set");

using NTSTATUS = LONG;
inline constexpr NTSTATUS STATUS_SUCCESS = 0;
inline constexpr NTSTATUS STATUS_UNSUCCESSFUL = static_cast<NTSTATUS>(0xC0000001);
inline constexpr NTSTATUS STATUS_INVALID_PARAMETER = static_cast<NTSTATUS>(0xC000000D);

/// Fills the record whose size field says which it is (plain or extended); any other size is refused.
NTSTATUS RtlGetVersion(RTL_OSVERSIONINFOW* info);
BOOL GetVersionExW(OSVERSIONINFOW* info);

/// The folders of the system's own modules. They name no folder on disk: the system modules ("ntdll.dll") are
/// built into this layer, found under the system folder or by their bare names, and their handle is the address
/// where this layer's library is mapped.
UINT GetWindowsDirectoryW(LPWSTR buffer, UINT size);
UINT GetSystemDirectoryW(LPWSTR buffer, UINT size);

/// Loads a built-in system module; any other name fails with ERROR_MOD_NOT_FOUND, since no library is loaded from
/// disk through here.
// Without arguments or result, the one function type that casts to any other without a warning.
using FARPROC = void (*)();
HMODULE LoadLibraryW(LPCWSTR path);
FARPROC GetProcAddress(HMODULE module, const char* name);
BOOL FreeLibrary(HMODULE module);
