#pragma once

#include "hostlib/base/URI.h"
#include "hostlib/object_model/ErrorCode.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// What a link's URI leads to on this machine: an asset of the asset folder ("qxms") or a copy that the cloud
/// downloaded (both as `AssetFolder` resolves them), or a local file ("file" with an absolute path and no authority).
/// A linked file is the user's own choice, and is read where it is.
namespace LinkFiles {

[[nodiscard]] bool IsAssetAddress(const URI& uri);

/// The file that the URI names; it need not exist. None for any other address.
[[nodiscard]] std::optional<std::filesystem::path> Resolve(const URI& uri);
/// The "file" URI of an absolute path.
[[nodiscard]] URI FileURI(const std::filesystem::path& file);

/// The content, as `AssetFolder::Read` answers; a file larger than 64 MB is refused as unsupported.
[[nodiscard]] ErrorCode Read(const URI& uri, std::string& bytes);

/// What the head of a picture's bytes says of it.
struct PictureFacts {
    enum class Format { kUnknown, kPNG, kJPEG, kLayered };
    Format format = Format::kUnknown;
    uint32_t width = 0;
    uint32_t height = 0;
    /// As `IImageColorUtils` numbers colour spaces; 0 when unknown.
    int32_t colorSpace = 0;
    /// Pixels to the inch; none when the picture does not say.
    std::optional<double> resolution;
};
[[nodiscard]] PictureFacts Examine(std::string_view bytes);

} // namespace LinkFiles
