#include "libs/analytics/SystemDescription.h"

#include <array>
#include <optional>
#include <string_view>

namespace analytics {
namespace {

constexpr UINT kDirectoryBufferSize = 1024;
constexpr std::u16string_view kNtdll = u"ntdll.dll";

using RtlGetVersionCall = NTSTATUS (*)(RTL_OSVERSIONINFOW*);

/// The architecture and width texts of a code, or nothing for a code without them.
[[nodiscard]] std::optional<std::pair<const char*, const char*>> architectureTexts(WORD architecture)
{
    switch (architecture) {
    case PROCESSOR_ARCHITECTURE_INTEL:
        return std::pair{"x86", ":32"};
    case PROCESSOR_ARCHITECTURE_ARM:
        return std::pair{"ARM", ":32"};
    case PROCESSOR_ARCHITECTURE_AMD64:
        return std::pair{"x86", ":64"};
    case PROCESSOR_ARCHITECTURE_ARM64:
        return std::pair{"ARM", ":64"};
    default:
        return std::nullopt;
    }
}

/// Loads "ntdll.dll" from the folder that `directory` fills in.
[[nodiscard]] HMODULE loadNtdllFrom(UINT (*directory)(LPWSTR, UINT), const VersionCalls& calls)
{
    std::array<WCHAR, kDirectoryBufferSize> buffer{};
    const UINT length = directory(buffer.data(), kDirectoryBufferSize);
    if (length == 0 || length >= kDirectoryBufferSize)
        return nullptr;
    const std::u16string path = std::u16string(buffer.data(), length) + u"\\" + std::u16string(kNtdll);
    return calls.loadLibrary(path.c_str());
}

/// True when "RtlGetVersion" was found and called; whatever it answered, the record is what it left.
[[nodiscard]] bool readWithRtlGetVersion(OSVERSIONINFOEXW& record, const VersionCalls& calls)
{
    HMODULE module = loadNtdllFrom(calls.getSystemDirectory, calls);
    if (!module)
        module = loadNtdllFrom(calls.getWindowsDirectory, calls);
    if (!module)
        return false;
    const auto call = reinterpret_cast<RtlGetVersionCall>(calls.getProcAddress(module, "RtlGetVersion"));
    if (call) {
        record = {};
        record.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXW);
        call(&record);
    }
    calls.freeLibrary(module);
    return call != nullptr;
}

/// The extended record first, then the plain one, whose product type stays 0.
[[nodiscard]] bool readWithGetVersionEx(OSVERSIONINFOEXW& record, const VersionCalls& calls)
{
    for (const DWORD size : {DWORD{sizeof(OSVERSIONINFOEXW)}, DWORD{sizeof(OSVERSIONINFOW)}}) {
        record = {};
        record.dwOSVersionInfoSize = size;
        if (calls.getVersionEx(&record))
            return true;
    }
    return false;
}

} // namespace

std::string platformNameFor(WORD architecture)
{
    std::string name = "Unknown";
    if (const auto texts = architectureTexts(architecture))
        name = std::string("Win32-") + texts->first + texts->second;
    return name.find("x86") != std::string::npos ? name : name + ":x86";
}

std::string osVersionText(DWORD major, DWORD minor, DWORD build, BYTE productType)
{
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(build) + "."
           + std::to_string(productType);
}

std::string readOsVersion(const VersionCalls& calls)
{
    OSVERSIONINFOEXW record{};
    if (!readWithRtlGetVersion(record, calls) && !readWithGetVersionEx(record, calls))
        return {};
    return osVersionText(record.dwMajorVersion, record.dwMinorVersion, record.dwBuildNumber, record.wProductType);
}

const std::string& platformName()
{
    static const std::string name = [] {
        SYSTEM_INFO info;
        GetNativeSystemInfo(&info);
        return platformNameFor(info.wProcessorArchitecture);
    }();
    return name;
}

const std::string& osVersion()
{
    static const std::string version = readOsVersion();
    return version;
}

std::string deviceName()
{
    return {};
}

} // namespace analytics
