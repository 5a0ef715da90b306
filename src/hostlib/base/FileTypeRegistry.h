#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The kinds of file that the host reads, by their file-type ids, and the file-name extensions of each.
namespace FileTypeRegistry {

/// The application's documents.
inline constexpr std::int32_t kDocumentFileType = 257;
inline constexpr std::int32_t kJPEGFileType = 282;
inline constexpr std::int32_t kReadableFileType = 294;
inline constexpr std::int32_t kPNGFileType = 324;
inline constexpr std::int32_t kWebPFileType = 327;
/// The documents of the editorial feature set, which this host writes in the one document format.
inline constexpr std::int32_t kEditorialDocumentFileType = 319;

/// The extension entries of a file type, each the extensions (with their dots) that one filter of a file dialog
/// offers. `withVariants` adds the other spellings of an extension, as ".jpeg" beside ".jpg". An unknown type has
/// none.
[[nodiscard]] std::vector<std::vector<std::string>> GetAllFileExtension(std::int32_t fileType, bool withVariants);

/// The extension, with its dot, that files of the type are written with now; none for an unknown type.
[[nodiscard]] std::string GetCurrentFileExtension(std::int32_t fileType);

} // namespace FileTypeRegistry
