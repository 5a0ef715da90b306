#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The archive of a markup package: a zip file whose entries are stored as they are, "mimetype" first.
namespace TymlPackage {

inline constexpr char kMimeType[] = "application/vnd.tessary.tyml+zip";
/// A package larger than this is not read (1 GiB).
inline constexpr std::size_t kLargestPackage = std::size_t(1) << 30;

struct Entry {
    /// Relative, with "/" between its components.
    std::string name;
    std::string bytes;
};

/// The archive's bytes.
[[nodiscard]] std::string Write(const std::vector<Entry>& entries);
/// The entries, in the order of the archive's directory; none when the bytes are not such an archive: every count,
/// offset, length and checksum is checked against the bytes.
[[nodiscard]] std::optional<std::vector<Entry>> Read(std::string_view archive);
/// A name that stays inside the folder it is unpacked into: relative components, none of them "." or "..".
[[nodiscard]] bool IsSafeEntryName(std::string_view name);

} // namespace TymlPackage
