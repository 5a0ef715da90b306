#include "hostlib/widgets/graphics/ResourceImage.h"

#include "hostlib/base/DamagedResources.h"
#include "hostlib/base/Resources.h"
#include "hostlib/streams/StreamUtil.h"
#include "libs/svgterse/SVGHandler.h"
#include "platform/lumo/theme/ThemeManager.h"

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

namespace {

/// An icon with its drawing for a light interface and for a dark one.
class ThemedIcon final : public lumoui::scrivet::ImageInterface {
public:
    ThemedIcon(lumoui::IntrusivePtr<lumoui::scrivet::SVGImage> light,
               lumoui::IntrusivePtr<lumoui::scrivet::SVGImage> dark)
        : light_(std::move(light))
        , dark_(std::move(dark))
    {
    }

    [[nodiscard]] lumoui::scrivet::ImageSourceType GetSourceType() const override
    {
        return lumoui::scrivet::ImageSourceType::kSVG;
    }
    [[nodiscard]] lumoui::SizeF GetSize() const override { return Current().GetSize(); }
    [[nodiscard]] lumoui::IntrusivePtr<lumoui::scrivet::RasterImage> GetRasterFor(lumoui::SizeF pixels) override
    {
        return Current().GetRasterFor(pixels);
    }

private:
    [[nodiscard]] lumoui::scrivet::SVGImage& Current() const
    {
        const bool dark = lumoui::theme::CurrentTheme().Kind() == lumoui::theme::ThemeKind::kDark;
        return dark ? *dark_ : *light_;
    }

    lumoui::IntrusivePtr<lumoui::scrivet::SVGImage> light_;
    lumoui::IntrusivePtr<lumoui::scrivet::SVGImage> dark_;
};

} // namespace

lumoui::IntrusivePtr<lumoui::scrivet::ImageInterface> LoadThemedResourceIcon(ResourceID resource)
{
    auto light = LoadResourceIcon(resource, false);
    if (!light)
        return {};
    auto dark = LoadResourceIcon(resource, true);
    return lumoui::MakeRef<ThemedIcon>(std::move(light), dark ? std::move(dark) : light);
}
