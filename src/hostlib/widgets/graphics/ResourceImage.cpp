#include "hostlib/widgets/graphics/ResourceImage.h"

#include "hostlib/base/Resources.h"
#include "hostlib/streams/StreamUtil.h"

#include <string>

lumoui::IntrusivePtr<lumoui::scrivet::SVGImage> LoadResourceSVG(std::string_view owner, std::string_view name)
{
    const auto file = Resources::Find(owner, name);
    std::string text;
    if (!file || StreamUtil::ReadFile(*file, text) != kSuccess)
        return {};
    return lumoui::MakeRef<lumoui::scrivet::SVGImage>(std::move(text));
}
