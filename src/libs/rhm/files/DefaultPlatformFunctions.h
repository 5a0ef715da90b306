#pragma once

#include "libs/rhm/core/Error.h"
#include "libs/rhm/core/Optional.h"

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
/// Times are whole seconds since 1970; either place may be null.
bool getFileTimes(const std::string& path, std::uint64_t* creation, std::uint64_t* modification, ErrorSlot error);
bool setFileTimes(const std::string& path, const Optional<std::uint64_t>& creation,
                  const Optional<std::uint64_t>& modification, ErrorSlot error);

} // namespace CorvaneRHM
