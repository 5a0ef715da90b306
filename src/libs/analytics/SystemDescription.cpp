/*
 * Describes the machine for the analytics attributes from what uname reports. The machine string
 * is mapped to an architecture and from there to a platform name, and the kernel release is parsed
 * into a dotted version. Both results are worked out on first use and then kept, including the
 * fallback after a failed call.
 */
#include "libs/analytics/SystemDescription.h"

#include <sys/utsname.h>

#include <cstdio>
#include <string_view>

namespace analytics {
namespace {

[[nodiscard]] ProcessorArchitecture architectureOfMachine(std::string_view machine)
{
    if (machine == "x86_64" || machine == "amd64")
        return ProcessorArchitecture::Amd64;
    // Tested before the "arm" prefix below, which would otherwise take "arm64" for a 32-bit
    // machine.
    if (machine == "aarch64" || machine == "arm64")
        return ProcessorArchitecture::Arm64;
    // Matches names such as "i386" and "i686".
    if (machine.size() == 4 && machine.starts_with('i') && machine.ends_with("86"))
        return ProcessorArchitecture::Intel;
    if (machine.starts_with("arm"))
        return ProcessorArchitecture::Arm;
    return ProcessorArchitecture::Unknown;
}

/// The native system information: here, the machine the kernel reports.
[[nodiscard]] ProcessorArchitecture nativeArchitecture()
{
    utsname names{};
    if (uname(&names) != 0)
        return ProcessorArchitecture::Unknown;
    return architectureOfMachine(names.machine);
}

/// The kernel's release ("6.1.0-18-amd64") read as major, minor and build; the product type is not known here.
[[nodiscard]] std::string readOsVersion()
{
    utsname names{};
    if (uname(&names) != 0)
        return {};
    unsigned major = 0;
    unsigned minor = 0;
    unsigned build = 0;
    if (std::sscanf(names.release, "%u.%u.%u", &major, &minor, &build) < 2)
        return {};
    return osVersionText(major, minor, build, 0);
}

} // namespace

std::string platformNameFor(ProcessorArchitecture architecture)
{
    std::string name;
    switch (architecture) {
    case ProcessorArchitecture::Intel:
        name = "Win32-x86:32";
        break;
    case ProcessorArchitecture::Arm:
        name = "Win32-ARM:32";
        break;
    case ProcessorArchitecture::Amd64:
        name = "Win32-x86:64";
        break;
    case ProcessorArchitecture::Arm64:
        name = "Win32-ARM:64";
        break;
    default:
        name = "Unknown";
        break;
    }
    // "Win32-x86:64" is returned as it is, while "Win32-ARM:64" becomes "Win32-ARM:64:x86" and
    // "Unknown" becomes "Unknown:x86".
    if (name.find("x86") != std::string::npos)
        return name;
    // The process itself is an x86 one, also when it runs emulated on ARM.
    return name.empty() ? "x86" : name + ":x86";
}

std::string osVersionText(std::uint32_t major, std::uint32_t minor, std::uint32_t build, std::uint8_t productType)
{
    // The one-byte product type is promoted to int by to_string, so it prints as a number and not
    // as a character.
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(build) + "."
           + std::to_string(productType);
}

const std::string& platformName()
{
    // A local static is initialised once even when several threads arrive together, and the
    // returned reference stays valid after the call.
    static const std::string name = platformNameFor(nativeArchitecture());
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
