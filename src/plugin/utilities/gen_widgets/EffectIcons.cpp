#include "plugin/utilities/gen_widgets/EffectIcons.h"

#include "hostlib/streams/StreamUtil.h"
#include "platform/lumo/scrivet/SVGImage.h"
#include "platform/lumo/theme/ThemeManager.h"

#include <string>

namespace {

constexpr std::string_view kResourceOwner = "gen_widgets";
constexpr int32_t kDarkIconType = 2;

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
    // The icons are drawn as SVG, sharp at every scale, so one file serves them all.
    std::string text = StreamUtil::ReadIconSVG(kResourceOwner, resource, themed);
    if (!text.empty())
        image = lumoui::MakeRef<lumoui::scrivet::SVGImage>(std::move(text));
}
