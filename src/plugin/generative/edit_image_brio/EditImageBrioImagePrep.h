#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/database/UIDRef.h"

#include <cstdint>
#include <optional>
#include <string>

/// Turns the selected image into a file that the editor can open: a linked file as it is, an embedded image written
/// out, a cloud asset copied, and a layered or vector document drawn to a PNG at its own pixel size. Every file made
/// goes into the editing folder, and each routine answers an empty file when it fails.
namespace EditImageBrioImagePrep {

[[nodiscard]] bool NeedsFlattening(const UIDRef& image);
/// The file is named as the source is; its name is answered even when writing failed.
[[nodiscard]] TyFile ExtractEmbeddedImage(const UIDRef& image, const TyFile& source);
[[nodiscard]] TyFile ExtractStoredImageData(const UIDRef& image, const TyFile& folder, const std::string& name);
[[nodiscard]] TyFile PrepareCloudImage(const UIDRef& image, const TyFile& source);
[[nodiscard]] TyFile FlattenImage(const UIDRef& image, const TyFile& suggested);

/// The name without the characters that file names cannot hold: " * / : < > ? \ |.
[[nodiscard]] std::string SanitizeName(const std::string& name);
/// The source file's name, before any `,"`, and after its last slash or backslash.
[[nodiscard]] std::string FileNameFallback(const TyFile& source);

/// What the drawing of a flattened picture is scaled by, so that it has the image's own pixels.
struct FlattenScale {
    double horizontal = 1.0;
    double vertical = 1.0;
    double resolution = 72.0;
};
[[nodiscard]] FlattenScale ScaleFor(uint32_t pixelWidth, uint32_t pixelHeight, std::optional<int32_t> fixedResolution,
                                    double widthPoints, double heightPoints);

} // namespace EditImageBrioImagePrep
