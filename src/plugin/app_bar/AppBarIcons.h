#pragma once

// Where the application bar's images, layouts and sheets come from: the layouts name them by file name, and the
// string table turns each name into the number of a resource of the plug-in.

#include "hostlib/base/ZqString.h"
#include "libs/torv_layout/UI_Plim.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

/// The plug-in's own id, under which its resources are kept.
inline constexpr std::uint32_t kFrontisPluginID = 91137;

/// A resource of a plug-in: its locale, owner, four-character type and number.
struct AppBarResourceSpec {
    std::uint32_t locale = 0;
    std::uint32_t pluginID = 0;
    std::uint32_t type = 0;
    std::int32_t id = 0;
    std::uint16_t flag = 1;

    bool operator==(const AppBarResourceSpec&) const = default;
};

constexpr std::uint32_t AppBarResourceType(const char (&code)[5])
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 24
           | static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 16
           | static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 8
           | static_cast<std::uint32_t>(static_cast<unsigned char>(code[3]));
}

inline constexpr std::uint32_t kLayoutResourceType = AppBarResourceType("_MIL");
inline constexpr std::uint32_t kSheetResourceType = AppBarResourceType("VROT");
/// What a name without a known suffix gets: a type that no resource has.
inline constexpr std::uint32_t kUnknownResourceType = 0x34343434;
inline constexpr std::int32_t kFirstAppBarImageID = 3400;
inline constexpr std::int32_t kLastAppBarImageID = 3599;

[[nodiscard]] bool IsAppBarImageType(std::uint32_t type);

/// The resource that a layout's file name stands for, such as "S_Rulers_N.svg" or "Arrow_N@2x.png".
[[nodiscard]] AppBarResourceSpec MakeAppBarIconResourceSpec(const ZqString& name);

/// The file under the bar's resources that holds the resource; none for a spec of another plug-in or type.
[[nodiscard]] std::optional<std::string> AppBarResourceFileName(const AppBarResourceSpec& spec);

class IZqStream;
/// The resource's bytes, or null when the bar's resources have no such file.
[[nodiscard]] std::unique_ptr<IZqStream> OpenAppBarResource(const AppBarResourceSpec& spec);

/// The image provider that the bar's layout engine asks for the bytes of the images its layouts name.
class CAppBarIconsProvider final : public lumotorvplim::PlimResourceManager {
public:
    /// The one for the process.
    static CAppBarIconsProvider& Get();

    void GetBinary(const std::u16string& name, const std::u16string& type, std::vector<std::uint8_t>& bytes) override;
    /// Exactly "png" or "svg".
    [[nodiscard]] bool HandlesResourceType(const std::u16string& type) const override;
};
