#pragma once

#include "libs/rhm/core/Error.h"
#include "libs/rhm/core/Optional.h"

#include <cstdint>
#include <string>

/// What the HTTP layer does with files: delete downloads it no longer wants, move finished ones into place, read sizes
/// for Content-Length and name temporary files. Paths are UTF-8; failures go to the error slot.

namespace CorvaneRHM {

/// The one flag of moveItemAtPath: an existing destination is replaced.
inline constexpr std::uint32_t kMoveReplaceExisting = 1;

/// True when the file, or the directory with everything in it, is gone. A link is removed, never followed.
bool deleteItemAtPath(const std::string& path, ErrorSlot error);
/// Moves a file, keeping its modification time.
bool moveItemAtPath(const std::string& source, const std::string& destination, std::uint32_t flags, ErrorSlot error);
[[nodiscard]] Optional<std::uint64_t> fileSizeAtPath(const std::string& path, ErrorSlot error);
/// A new path in the temporary directory; nothing is created.
[[nodiscard]] std::string uniqueTemporaryFilePath();

} // namespace CorvaneRHM
