#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The kinds of file that the host reads, by their file-type ids, and the file-name extensions of each.
namespace FileTypeRegistry {

inline constexpr std::int32_t kJPEGFileType = 282;
inline constexpr std::int32_t kReadableFileType = 294;
inline constexpr std::int32_t kPNGFileType = 324;
inline constexpr std::int32_t kWebPFileType = 327;

/// The extension entries of a file type, each the extensions (with their dots) that one filter of a file dialog
/// offers. `withVariants` adds the other spellings of an extension, as ".jpeg" beside ".jpg". An unknown type has
/// none.
[[nodiscard]] std::vector<std::vector<std::string>> GetAllFileExtension(std::int32_t fileType, bool withVariants);

} // namespace FileTypeRegistry
