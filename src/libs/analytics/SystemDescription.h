#pragma once

#include "platform/windows/system/System.h"

#include <string>

/// How the machine is named in the attributes "source.platform", "source.os_version" and "source.device".

namespace analytics {

/// "Win32-x86:64" and the like, for a processor-architecture code of the native system information; a name
/// without "x86" gets ":x86" appended, since the process itself is an x86 one.
[[nodiscard]] std::string platformNameFor(WORD architecture);

/// Major, minor, build and product type, joined by dots.
[[nodiscard]] std::string osVersionText(DWORD major, DWORD minor, DWORD build, BYTE productType);

/// The Windows calls the version is read with. Tests replace some of them to follow the fallbacks.
struct VersionCalls {
    UINT (*getSystemDirectory)(LPWSTR, UINT) = &GetSystemDirectoryW;
    UINT (*getWindowsDirectory)(LPWSTR, UINT) = &GetWindowsDirectoryW;
    HMODULE (*loadLibrary)(LPCWSTR) = &LoadLibraryW;
    FARPROC (*getProcAddress)(HMODULE, const char*) = &GetProcAddress;
    BOOL (*freeLibrary)(HMODULE) = &FreeLibrary;
    BOOL (*getVersionEx)(OSVERSIONINFOW*) = &GetVersionExW;
};

/// The version from "RtlGetVersion" of "ntdll.dll", loaded by full path, or else from `GetVersionExW`; empty when
/// every attempt failed.
[[nodiscard]] std::string readOsVersion(const VersionCalls& calls = {});

/// Of this machine, each worked out once per process.
[[nodiscard]] const std::string& platformName();
[[nodiscard]] const std::string& osVersion();
/// Empty on this platform.
[[nodiscard]] std::string deviceName();

} // namespace analytics
