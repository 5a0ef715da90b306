#pragma once

#include "hostlib/base/URI.h"
#include "hostlib/object_model/ErrorCode.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The folder of assets that the asset panel offers, and the "qxms" addresses that name them. An address names one
/// file directly inside the folder, by its name alone: "qxms:harbour-badge.png". Nothing outside the folder is ever
/// read: another scheme, an authority, a separator, "." or "..", or a link that leads out, is refused.
///
/// Assets of the cloud are downloaded into the cloud's folder of downloads first; a "CorvaneCloudURI" address names
/// such a copy by its path, and names nothing when the path leads anywhere else.
namespace AssetFolder {

inline constexpr char16_t kScheme[] = u"qxms";
inline constexpr char16_t kCloudScheme[] = u"CorvaneCloudURI";
/// An asset larger than this is no asset for a page, and is not read.
inline constexpr std::uintmax_t kMostBytes = 64 << 20;

/// The supplied assets, unless a test put another folder in place.
[[nodiscard]] std::filesystem::path Folder();
void SetFolderForTesting(std::optional<std::filesystem::path> folder);

/// The file that the address names, when it is a sound asset address; it need not exist.
[[nodiscard]] std::optional<std::filesystem::path> Resolve(const URI& uri);

struct Asset {
    std::string name;
    std::string path;
};
/// The regular files of the folder, by name, each with its address.
[[nodiscard]] std::vector<Asset> List();

/// The asset's bytes: kImportAccessError for an address that names nothing in the folder, kImportMissingError for a
/// file that is not there or cannot be read, kImportUnsupportedError for one larger than `kMostBytes`.
[[nodiscard]] ErrorCode Read(const URI& uri, std::string& bytes);
/// The bytes of the file that an address resolved to, with the errors of `Read`; no file is an address refused.
[[nodiscard]] ErrorCode ReadResolved(const std::optional<std::filesystem::path>& file, std::string& bytes);

/// The address of the asset of that name.
[[nodiscard]] URI AddressOf(const std::string& name);

} // namespace AssetFolder
