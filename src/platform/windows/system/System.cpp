/*
 * Answers Windows system calls from the kernel, the display and fixed tables: time, sound,
 * rotation preference, processor and version facts, system folders, and built-in modules.
 * RtlGetVersion and GetVersionExW share the routine that fills the version and differ in how they
 * report failure. LoadLibraryW, GetProcAddress and FreeLibrary work on one handle, the base
 * address of the object that holds RtlGetVersion, so nothing is loaded or unloaded. The rotation
 * preference is the only state kept here between calls.
 */
#include "platform/windows/system/System.h"

#include "platform/display/Display.h"
#include "platform/display/clock/Clock.h"
#include "platform/windows/detail/Internal.h"

#include <dlfcn.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

DWORD GetTickCount()
{
    // Keeps the low 32 bits, so the count wraps from 0xFFFFFFFF to 0. Unsigned subtraction of two
    // readings still gives the ticks between them, as long as fewer than 2^32 have passed.
    return static_cast<DWORD>(GetTickCount64());
}

ULONGLONG GetTickCount64()
{
    return static_cast<ULONGLONG>(display::Clock::now().time_since_epoch().count());
}

BOOL MessageBeep(UINT /*sound*/)
{
    auto* display = display::Display::Current();
    if (!display)
        return FALSE;
    display->Beep();
    return TRUE;
}

namespace {
// Atomic, so that threads can set and read it without a lock.
std::atomic<DWORD> autoRotationPreference = ORIENTATION_PREFERENCE_NONE;
constexpr DWORD kAllOrientations = ORIENTATION_PREFERENCE_LANDSCAPE | ORIENTATION_PREFERENCE_PORTRAIT
                                   | ORIENTATION_PREFERENCE_LANDSCAPE_FLIPPED | ORIENTATION_PREFERENCE_PORTRAIT_FLIPPED;
} // namespace

BOOL SetDisplayAutoRotationPreferences(ORIENTATION_PREFERENCE orientation)
{
    // One unknown bit refuses the whole value, and the earlier preference stays.
    if ((orientation & ~kAllOrientations) != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    autoRotationPreference = orientation;
    return TRUE;
}

BOOL GetDisplayAutoRotationPreferences(ORIENTATION_PREFERENCE* orientation)
{
    if (!orientation) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *orientation = ORIENTATION_PREFERENCE(autoRotationPreference.load());
    return TRUE;
}

namespace {

[[nodiscard]] WORD architectureOf(std::string_view machine)
{
    if (machine == "x86_64" || machine == "amd64")
        return PROCESSOR_ARCHITECTURE_AMD64;
    if (machine == "aarch64" || machine == "arm64")
        return PROCESSOR_ARCHITECTURE_ARM64;
    // Takes i386, i486, i586 and i686.
    if (machine.size() == 4 && machine.starts_with('i') && machine.ends_with("86"))
        return PROCESSOR_ARCHITECTURE_INTEL;
    // Must come after the 64-bit test, or "arm64" would count as 32-bit ARM; "armv7l" is a name
    // meant to end up here.
    if (machine.starts_with("arm"))
        return PROCESSOR_ARCHITECTURE_ARM;
    return PROCESSOR_ARCHITECTURE_UNKNOWN;
}

[[nodiscard]] DWORD_PTR processorMaskOf(DWORD processors)
{
    constexpr DWORD kBits = sizeof(DWORD_PTR) * 8;
    // One bit per processor: 4 of them give 0xF. A shift by the full width of the type is
    // undefined, so a count of kBits or more takes the value with every bit set.
    return processors >= kBits ? ~DWORD_PTR{0} : (DWORD_PTR{1} << processors) - 1;
}

struct KernelVersion {
    DWORD major = 0;
    DWORD minor = 0;
    DWORD build = 0;
};

/// The leading numbers of the kernel's release; a release without at least two of them is not understood.
[[nodiscard]] std::optional<KernelVersion> kernelVersion()
{
    utsname names{};
    if (uname(&names) != 0)
        return std::nullopt;
    unsigned major = 0;
    unsigned minor = 0;
    unsigned build = 0;
    // Scanning stops at the first text that doesn't fit: "6.8.0-45-generic" gives 6, 8 and 0, and
    // "6.8" leaves the build at 0.
    if (std::sscanf(names.release, "%u.%u.%u", &major, &minor, &build) < 2)
        return std::nullopt;
    return KernelVersion{major, minor, build};
}

// The caller must have checked dwOSVersionInfoSize, since it decides whether the record is written
// as an OSVERSIONINFOEXW. If the kernel's version isn't understood, nothing is written.
[[nodiscard]] bool fillVersion(OSVERSIONINFOW& info)
{
    const auto version = kernelVersion();
    if (!version)
        return false;
    info.dwMajorVersion = version->major;
    info.dwMinorVersion = version->minor;
    info.dwBuildNumber = version->build;
    info.dwPlatformId = VER_PLATFORM_WIN32_NT;
    std::ranges::fill(info.szCSDVersion, u'\0');
    if (info.dwOSVersionInfoSize == sizeof(OSVERSIONINFOEXW)) {
        auto& extended = static_cast<OSVERSIONINFOEXW&>(info);
        extended.wServicePackMajor = 0;
        extended.wServicePackMinor = 0;
        extended.wSuiteMask = 0;
        extended.wProductType = VER_NT_WORKSTATION;
    }
    return true;
}

[[nodiscard]] bool isVersionRecordSize(DWORD size)
{
    return size == sizeof(OSVERSIONINFOW) || size == sizeof(OSVERSIONINFOEXW);
}

constexpr std::u16string_view kWindowsDirectory = u"C:\\Windows";
// Also the folder in which isBuiltInModule accepts a full path.
constexpr std::u16string_view kSystemDirectory = u"C:\\Windows\\System32";

/// Copies the text with its terminator when it fits; the length without it, or the size needed with it.
UINT copyDirectory(std::u16string_view directory, LPWSTR buffer, UINT size)
{
    // "C:\Windows" has 10 characters: size 10 copies nothing and answers 11, size 11 copies and
    // answers 10. With a buffer given, an answer below the size thus means success.
    if (!buffer || size <= directory.size())
        return static_cast<UINT>(directory.size() + 1);
    std::ranges::copy(directory, buffer);
    buffer[directory.size()] = u'\0';
    return static_cast<UINT>(directory.size());
}

struct Export {
    std::string_view name;
    FARPROC procedure;
};

// The system modules that are built in, and what they export between them.
constexpr std::u16string_view kBuiltInModules[] = {u"ntdll.dll"};
// GetProcAddress searches this table. A caller must cast the entry back to the function's real
// type before calling it.
const Export kBuiltInExports[] = {
    {"RtlGetVersion", reinterpret_cast<FARPROC>(&RtlGetVersion)},
};

[[nodiscard]] bool equalIgnoringAsciiCase(std::u16string_view a, std::u16string_view b)
{
    return windows::detail::FoldedName(a) == windows::detail::FoldedName(b);
}

/// A module is found by its bare name or by its full path in the system folder.
[[nodiscard]] bool isBuiltInModule(std::u16string_view path)
{
    return std::ranges::any_of(kBuiltInModules, [&](std::u16string_view name) {
        const std::u16string full = std::u16string(kSystemDirectory) + u"\\" + std::u16string(name);
        return equalIgnoringAsciiCase(path, name) || equalIgnoringAsciiCase(path, full);
    });
}

/// A module is named by the address where its object is mapped; the built-in ones live in this library.
[[nodiscard]] HMODULE builtInModuleHandle()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&RtlGetVersion), &info) == 0)
        return nullptr;
    return static_cast<HMODULE>(info.dli_fbase);
}

[[nodiscard]] bool isBuiltInHandle(HMODULE handle)
{
    // The null test matters when the base address can't be found: builtInModuleHandle then gives
    // null, and a null handle would match it.
    return handle && handle == builtInModuleHandle();
}

} // namespace

void GetNativeSystemInfo(SYSTEM_INFO* info)
{
    if (!info)
        return;
    *info = {};
    utsname names{};
    if (uname(&names) == 0)
        info->wProcessorArchitecture = architectureOf(names.machine);
    const long pageSize = sysconf(_SC_PAGESIZE);
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf answers -1 on failure. The page size then becomes 0 and the processor count 1, so
    // the mask has at least one bit.
    info->dwPageSize = pageSize > 0 ? static_cast<DWORD>(pageSize) : 0;
    info->dwAllocationGranularity = info->dwPageSize; // mappings start at any page
    info->dwNumberOfProcessors = processors > 0 ? static_cast<DWORD>(processors) : 1;
    info->dwActiveProcessorMask = processorMaskOf(info->dwNumberOfProcessors);
}

// Needs dwOSVersionInfoSize set to one of the two record sizes beforehand. Failure is told by the
// status alone, where GetVersionExW sets the last error.
NTSTATUS RtlGetVersion(RTL_OSVERSIONINFOW* info)
{
    if (!info || !isVersionRecordSize(info->dwOSVersionInfoSize))
        return STATUS_INVALID_PARAMETER;
    return fillVersion(*info) ? STATUS_SUCCESS : STATUS_UNSUCCESSFUL;
}

BOOL GetVersionExW(OSVERSIONINFOW* info)
{
    if (!info || !isVersionRecordSize(info->dwOSVersionInfoSize)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    if (!fillVersion(*info)) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    return TRUE;
}

UINT GetWindowsDirectoryW(LPWSTR buffer, UINT size)
{
    return copyDirectory(kWindowsDirectory, buffer, size);
}

UINT GetSystemDirectoryW(LPWSTR buffer, UINT size)
{
    return copyDirectory(kSystemDirectory, buffer, size);
}

HMODULE LoadLibraryW(LPCWSTR path)
{
    if (!path) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!isBuiltInModule(path)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // Every accepted path gives the same handle, and no count of loads is kept.
    return builtInModuleHandle();
}

FARPROC GetProcAddress(HMODULE module, const char* name)
{
    if (!isBuiltInHandle(module)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (name) {
        for (const Export& entry : kBuiltInExports) {
            // Names are compared whole and with case. A null name skips the search and ends as
            // ERROR_PROC_NOT_FOUND.
            if (entry.name == name)
                return entry.procedure;
        }
    }
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
}

// Built-in modules stay loaded; freeing one only checks its handle.
BOOL FreeLibrary(HMODULE module)
{
    if (!isBuiltInHandle(module)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
