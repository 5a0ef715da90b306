#include "hostlib/widgets/graphics/ResourceImage.h"

#include "hostlib/base/DamagedResources.h"
#include "hostlib/base/Resources.h"
#include "hostlib/streams/StreamUtil.h"
#include "libs/svgterse/SVGHandler.h"

#include <string>

std::optional<std::string> ReadIconFile(const TyFile& file)
{
    std::string text;
    if (StreamUtil::ReadFile(file, text) != kSuccess)
        return std::nullopt;
    if (!svgterse::SVGHandler::CanRead(text))
        DamagedResources::Note(file);
    return text;
}

lumoui::IntrusivePtr<lumoui::scrivet::SVGImage> LoadResourceSVG(std::string_view owner, std::string_view name)
{
    const auto file = Resources::Find(owner, name);
    auto text = file ? ReadIconFile(*file) : std::nullopt;
    if (!text)
        return {};
    return lumoui::MakeRef<lumoui::scrivet::SVGImage>(std::move(*text));
}

lumoui::IntrusivePtr<lumoui::scrivet::SVGImage> LoadResourceIcon(ResourceID resource)
{
    return LoadResourceIcon(resource, false);
}

lumoui::IntrusivePtr<lumoui::scrivet::SVGImage> LoadResourceIcon(ResourceID resource, bool dark)
{
    if (resource == ResourceID{})
        return {};
    const std::string number = std::to_string(ToNumber(resource));
    auto files = dark ? Resources::FindAll("/icons/" + number + "_D.svg") : std::vector<TyFile>{};
    if (files.empty())
        files = Resources::FindAll("/icons/" + number + ".svg");
    auto text = !files.empty() ? ReadIconFile(files.front()) : std::nullopt;
    if (!text)
        return {};
    return lumoui::MakeRef<lumoui::scrivet::SVGImage>(std::move(*text));
}
