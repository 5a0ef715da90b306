#pragma once

// The resources of the touch views: the images, sheets and layouts that the layouts name by file name, such as
// "3412.png", "3412_R.png", "3412@2x.png" or "9100.plim". The string table gives each name its resource number.

#include "hostlib/base/ZqString.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IZqStream;

/// A four-character resource type as its 32-bit value: "PNGA" is stored as the bytes "AGNP".
constexpr std::uint32_t TouchResourceType(const char (&code)[5])
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 24
           | static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 16
           | static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 8
           | static_cast<std::uint32_t>(static_cast<unsigned char>(code[3]));
}

inline constexpr std::uint32_t kTouchPNGNormal = TouchResourceType("PNGA");
inline constexpr std::uint32_t kTouchPNGRollover = TouchResourceType("PNGR");
inline constexpr std::uint32_t kTouchPNGDisabled = TouchResourceType("PNGD");
inline constexpr std::uint32_t kTouchPNGRolloverDisabled = TouchResourceType("PNGK");
inline constexpr std::uint32_t kTouchSVG = TouchResourceType("SVGA");
inline constexpr std::uint32_t kTouchLayoutType = TouchResourceType("_MIL");
inline constexpr std::uint32_t kTouchSheetType = TouchResourceType("VROT");
/// The type of a name without a known suffix, which no resource has.
inline constexpr std::uint32_t kTouchUnknownType = TouchResourceType("4444");

inline constexpr std::uint32_t kFrontisTouchPluginID = 91137;
/// The application's own plug-in, which owns image 200.
inline constexpr std::uint32_t kHostApplicationPluginID = 257;
inline constexpr std::int32_t kFirstTouchImageID = 3400;
inline constexpr std::int32_t kLastTouchImageID = 3599;

/// A resource of a plug-in: the interface locale, its owner, type and number, and whether it is the final one.
struct TouchResourceSpec {
    std::uint32_t locale = 0x10000;
    std::uint32_t pluginID = 0;
    std::uint32_t type = kTouchUnknownType;
    std::int32_t id = 0;
    bool final = true;

    bool operator==(const TouchResourceSpec&) const = default;
};

[[nodiscard]] bool IsTouchImageType(std::uint32_t type);

/// The resource that a file name stands for. A bad name is reported and gives the empty resource, or an id that
/// names nothing; the rule is pure string work.
[[nodiscard]] TouchResourceSpec ResourceSpecFromName(const ZqString& name);

/// The file under the touch resources that holds the resource; none for a type or owner that has no files.
[[nodiscard]] std::optional<std::string> TouchResourceFileName(const TouchResourceSpec& spec);
/// The resource's bytes as a stream, or null when there is no such resource.
[[nodiscard]] std::unique_ptr<IZqStream> OpenTouchResource(const TouchResourceSpec& spec);

/// Appends the whole resource of that name to `bytes`, read from its file straight into them with one allocation; a
/// missing or unknown resource is reported and appends nothing.
void ReadTouchResource(std::vector<std::uint8_t>& bytes, const std::string& name);
void ReadTouchResource(std::string& text, const std::string& name);
/// Whether a resource of that name is there to read; a name of no known type has none, and is not reported.
[[nodiscard]] bool HasTouchResource(const std::string& name);
