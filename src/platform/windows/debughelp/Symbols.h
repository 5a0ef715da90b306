#pragma once

#include "platform/windows/debughelp/Threads.h"
#include "platform/windows/system/System.h"

/// Names for code addresses of this process.
///
/// A module is a loaded ELF object, named by the address where it is mapped. Function names come from each object's
/// dynamic symbols (dladdr), demangled; functions that an object does not export have no name, and their line is the
/// module and the offset. Source lines are not looked up.

inline constexpr DWORD SYMOPT_UNDNAME = 0x00000002;
inline constexpr DWORD SYMOPT_DEFERRED_LOADS = 0x00000004;
inline constexpr DWORD SYMOPT_LOAD_LINES = 0x00000010;
inline constexpr DWORD SYMOPT_DISABLE_SYMSRV_AUTODETECT = 0x02000000;
inline constexpr DWORD SYMOPT_DEBUG = 0x80000000;

inline constexpr DWORD ERROR_INVALID_ADDRESS = 487;

inline constexpr DWORD MAX_SYM_NAME = 2000;

/// The name buffer is part of the structure here, so MaxNameLen may be at most MAX_SYM_NAME.
struct SYMBOL_INFO {
    DWORD SizeOfStruct = sizeof(SYMBOL_INFO);
    DWORD64 ModBase = 0;
    DWORD64 Address = 0;
    DWORD NameLen = 0;
    DWORD MaxNameLen = MAX_SYM_NAME;
    char Name[MAX_SYM_NAME]{};
};

/// Answers the options that were set before.
DWORD SymSetOptions(DWORD options);
[[nodiscard]] DWORD SymGetOptions();
/// Only the current process can be read; any other fails with ERROR_INVALID_HANDLE. Each success needs a SymCleanup.
BOOL SymInitialize(HANDLE process, const char* searchPath, BOOL invadeProcess);
BOOL SymCleanup(HANDLE process);

/// The address where the module that holds the address is mapped; 0, with ERROR_MOD_NOT_FOUND, outside every module.
DWORD64 SymGetModuleBase64(HANDLE process, DWORD64 address);
/// The function that holds the address, with the distance from its start. Fails with ERROR_INVALID_ADDRESS when no
/// exported symbol covers it.
BOOL SymFromAddr(HANDLE process, DWORD64 address, DWORD64* displacement, SYMBOL_INFO* symbol);

inline constexpr DWORD UNDNAME_COMPLETE = 0x0000;

/// The readable form of a mangled C++ name, cut to fit; answers its length, or 0 when the name is not mangled.
DWORD UnDecorateSymbolName(const char* name, char* undecorated, DWORD size, DWORD flags);

/// The path of the module mapped at that address (null: the program). Cut to fit, with ERROR_INSUFFICIENT_BUFFER; 0,
/// with ERROR_MOD_NOT_FOUND, when nothing is mapped there.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);
