#pragma once

#include "libs/rhm/core/Error.h"
#include "libs/rhm/core/Optional.h"

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

/// The file-system calls under the utilities, on paths in the Windows form (UTF-16, long-path prefixes), which are
/// turned back into POSIX paths here.

namespace CorvaneRHM {

/// The system's temporary directory, UTF-8, ending in a separator.
[[nodiscard]] std::string defaultTemporaryDirectoryPathProvider();
/// The full path; empty on failure.
[[nodiscard]] std::u16string GetFullPath(const std::u16string& path, ErrorSlot error);
bool deleteItemRecursive(const std::u16string& path, ErrorSlot error);
bool moveFileWide(const std::u16string& source, const std::u16string& destination, std::uint32_t flags,
                  ErrorSlot error);

/// How the copy below writes, ::write when null; tests pass one that fails.
using WriteCall = ssize_t (*)(int descriptor, const void* bytes, size_t count);
/// Moves a file onto another file system (POSIX paths): copies it into a new file beside `destination`, flushes that
/// and renames it over `destination`, then removes `source`. A copy that fails leaves `destination` as it was and
/// `source` where it is, with nothing beside them.
bool moveFileByCopy(const std::string& source, const std::string& destination, ErrorSlot error,
                    WriteCall write = nullptr);

/// Times are whole seconds since 1970; either place may be null.
bool getFileTimes(const std::string& path, std::uint64_t* creation, std::uint64_t* modification, ErrorSlot error);
bool setFileTimes(const std::string& path, const Optional<std::uint64_t>& creation,
                  const Optional<std::uint64_t>& modification, ErrorSlot error);

} // namespace CorvaneRHM
