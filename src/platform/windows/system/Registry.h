#pragma once

#include "platform/windows/core/Types.h"

#include <filesystem>

/// The registry, as far as programs read it here: the machine's firmware key, whose values are the system's own
/// description of the device. Every other key is missing.
using HKEY = struct RegistryKeyHandle*;

inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(ULONG_PTR(0x80000002));

inline constexpr DWORD KEY_READ = 0x20019;
inline constexpr DWORD REG_SZ = 1;
inline constexpr LONG ERROR_MORE_DATA_REG = 234;

/// Only `HKEY_LOCAL_MACHINE` with "HARDWARE\DESCRIPTION\System\BIOS" opens; the values "SystemManufacturer" and
/// "SystemProductName" are the firmware's vendor and product names.
LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, DWORD access, HKEY* result);
/// A REG_SZ value with its terminating zero. `size` is in bytes; a buffer too small leaves it untouched and answers
/// ERROR_MORE_DATA_REG with the size needed.
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LONG RegCloseKey(HKEY key);

/// Where the firmware's descriptions are read from: the kernel's folder of them unless a test gives another.
void SetFirmwareDescriptionFolder(std::filesystem::path folder);
