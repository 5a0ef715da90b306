#pragma once

#include "platform/windows/core/Synchronization.h"

#include <string_view>

/// Named memory shared between the processes of one user on one profile (see SharedDesktop.h).
/// A name lasts while any process holds a handle to it.

inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(-1);

inline constexpr DWORD PAGE_READWRITE = 4;
inline constexpr DWORD FILE_MAP_WRITE = 2;
inline constexpr DWORD FILE_MAP_READ = 4;
inline constexpr DWORD FILE_MAP_ALL_ACCESS = 0xF001F;

/// `file` must be INVALID_HANDLE_VALUE. If the name exists, it is opened and the last error is ERROR_ALREADY_EXISTS.
HANDLE CreateFileMappingW(HANDLE file, void* security, DWORD protection, DWORD sizeHigh, DWORD sizeLow, LPCWSTR name);
/// Refuses a mapping that another user owns or could write.
HANDLE OpenFileMappingW(DWORD access, BOOL inherit, LPCWSTR name);
/// A size of 0 maps up to the end.
void* MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow, SIZE_T size);
BOOL UnmapViewOfFile(const void* view);

namespace windows {

/// What CloseHandle does for a mapping: false, and nothing done, if the handle is none.
bool CloseFileMapping(HANDLE mapping);
/// Names are shared only by processes that give the same scope, such as the path of their profile. Mappings that are
/// open keep the scope that they were made in.
void ScopeMappingNames(std::string_view scope);

} // namespace windows

struct MEMORY_BASIC_INFORMATION {
    void* BaseAddress = nullptr;
    SIZE_T RegionSize = 0;
};

/// Tells how many bytes a view holds. Zero for any other address.
SIZE_T VirtualQuery(const void* view, MEMORY_BASIC_INFORMATION* info, SIZE_T infoSize);
