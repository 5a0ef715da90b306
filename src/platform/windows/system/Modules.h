#pragma once

#include "platform/windows/core/Types.h"

/// The modules of the process: their handles, their files, and the reasons for which the loader calls a module's entry.
/// A module's handle is its base address, so any address inside the module leads to it.

inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;
inline constexpr DWORD DLL_THREAD_ATTACH = 2;
inline constexpr DWORD DLL_THREAD_DETACH = 3;

inline constexpr DWORD MAX_PATH = 260;

inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT = 0x2;
inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS = 0x4;

/// Only with GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, where `name` is an address inside the module; the module's
/// reference count is never changed.
BOOL GetModuleHandleExW(DWORD flags, LPCWSTR name, HMODULE* module);
/// The path of the module, or of the program for null. A path longer than `size` is cut to `size - 1` characters and
/// ended, the answer is `size` and the last error ERROR_INSUFFICIENT_BUFFER; otherwise the answer is its length.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);
