#include "plugin/utilities/gen_widgets/EffectIcons.h"

#include "hostlib/streams/StreamUtil.h"
#include "platform/lumo/scrivet/SVGImage.h"
#include "platform/lumo/theme/ThemeManager.h"

#include <string>

namespace {

constexpr std::string_view kResourceOwner = "gen_widgets";
constexpr int32_t kDarkIconType = 2;

/// The bytes of an icon file, or nothing.
std::string ReadIcon(const std::string& name)
{
    const auto stream = StreamUtil::CreateResourceStreamRead(kResourceOwner, "icons/" + name);
    if (!stream)
        return {};
    stream->Seek(0);
    return std::string(stream->ReadBytes(stream->GetSize()));
}

} // namespace

int32_t GetIconType()
{
    return lumoui::theme::CurrentTheme().Kind() == lumoui::theme::ThemeKind::kDark ? kDarkIconType : 1;
}

void LoadEffectIconImage(lumoui::IntrusivePtr<lumoui::scrivet::ImageInterface>& image, uint32_t resource,
                         bool noThemeVariant)
{
    image = nullptr;
    const bool themed = !noThemeVariant && GetIconType() == kDarkIconType;
    const std::string number = std::to_string(resource);
    // The icons are drawn as SVG, sharp at every scale, so one file serves them all.
    std::string text = themed ? ReadIcon(number + "_D.svg") : std::string();
    if (text.empty())
        text = ReadIcon(number + ".svg");
    if (!text.empty())
        image = lumoui::MakeRef<lumoui::scrivet::SVGImage>(std::move(text));
}
