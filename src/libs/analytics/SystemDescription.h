#pragma once

#include <cstdint>
#include <string>

/// How the machine is named in the attributes "source.platform", "source.os_version" and "source.device".

namespace analytics {

/// Processor-architecture codes of the native system information.
enum class ProcessorArchitecture : std::uint16_t {
    Intel = 0,
    Arm = 5,
    Amd64 = 9,
    Arm64 = 12,
    Unknown = 0xFFFF,
};

/// "Win32-x86:64" and the like; a name without "x86" gets ":x86" appended, as the ingest service expects.
[[nodiscard]] std::string platformNameFor(ProcessorArchitecture architecture);

/// Major, minor, build and product type, joined by dots.
[[nodiscard]] std::string osVersionText(std::uint32_t major, std::uint32_t minor, std::uint32_t build,
                                        std::uint8_t productType);

/// Of this machine, each worked out once per process.
[[nodiscard]] const std::string& platformName();
/// Empty when the version cannot be read.
[[nodiscard]] const std::string& osVersion();
/// Empty on this platform.
[[nodiscard]] std::string deviceName();

} // namespace analytics
