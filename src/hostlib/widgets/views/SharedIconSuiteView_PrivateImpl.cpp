/*
 * Loads SVG icons by resource number and answers a picture button's requests for its up and down
 * images. A load records the brightness and scale it was made for, so that the holding view can
 * later tell whether they still match. Pictures set by the view take precedence over the loaded
 * icon until the next load drops them.
 */
#include "hostlib/widgets/views/SharedIconSuiteView_PrivateImpl.h"

#include "hostlib/base/Resources.h"
#include "hostlib/widgets/graphics/ResourceImage.h"
#include "platform/lumo/scrivet/SVGImage.h"
#include "platform/lumo/theme/ThemeManager.h"

#include <cmath>
#include <string>

namespace {

/// The icon of a resource: the one drawn for a bright interface when there is one and the interface is bright, else
/// the plain one. Icons are found by their resource id among every owner's icons, as views are by theirs.
lumocore::IntrusivePtr<lumoui::scrivet::SVGImage> ReadIcon(std::int32_t resource, bool bright)
{
    if (resource == 0)
        return nullptr;
    const std::string stem = "/icons/" + std::to_string(resource);
    // For resource 1234 a bright interface tries /icons/1234_light.svg, then /icons/1234.svg; any
    // other starts with /icons/1234_dark.svg. A file for which ReadIconFile gives no text is
    // passed over as well.
    for (const std::string& suffix :
         {bright ? std::string("_light.svg") : std::string("_dark.svg"), std::string(".svg")}) {
        const auto files = Resources::FindAll(stem + suffix);
        if (auto text = files.empty() ? std::nullopt : ReadIconFile(files.front()))
            return lumocore::MakeRef<lumoui::scrivet::SVGImage>(std::move(*text));
    }
    return nullptr;
}

} // namespace

SharedIconSuiteView_PrivateImpl::~SharedIconSuiteView_PrivateImpl() = default;

bool SharedIconSuiteView_PrivateImpl::IsInterfaceBrightNow()
{
    return lumoui::theme::CurrentTheme().Kind() == lumoui::theme::ThemeKind::kLight;
}

bool SharedIconSuiteView_PrivateImpl::LoadIcon(std::int32_t resource, PluginID, std::int32_t fallback, bool,
                                               std::int32_t& width, std::int32_t& height)
{
    bright_ = IsInterfaceBrightNow();
    auto icon = ReadIcon(resource, bright_);
    if (!icon && fallback != resource)
        icon = ReadIcon(fallback, bright_);
    // Assigned even when null, so a failed load also drops the earlier icon.
    icon_ = icon;
    loadedScale_ = desiredScale_;
    // The pictures set for the old icon would otherwise hide the new one; a view that wants its
    // own sets them after loading.
    ResetButtonImageSuppliers();
    if (!icon) {
        width = 0;
        height = 0;
        return false;
    }
    const lumoui::SizeF size = icon->GetSize();
    // An icon 17 wide at ratio 1 and scale 1.5 gives 25.5, which rounds to 26.
    width = static_cast<std::int32_t>(std::lround(size.width * ratio_ * loadedScale_));
    height = static_cast<std::int32_t>(std::lround(size.height * ratio_ * loadedScale_));
    return true;
}

void SharedIconSuiteView_PrivateImpl::ResetButtonImageSuppliers()
{
    up_ = nullptr;
    down_ = nullptr;
}

void SharedIconSuiteView_PrivateImpl::SetButtonImageSupplier(
    lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface> up,
    lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface> down)
{
    up_ = std::move(up);
    down_ = std::move(down);
}

bool SharedIconSuiteView_PrivateImpl::CompareUIInterfaceBrightness() const
{
    return bright_ != IsInterfaceBrightNow();
}

lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface>
SharedIconSuiteView_PrivateImpl::GetButtonImageUp(const lumoui::controls::PictureSupplyMessage&) const
{
    return up_ ? up_ : icon_;
}

lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface>
SharedIconSuiteView_PrivateImpl::GetButtonImageDown(const lumoui::controls::PictureSupplyMessage& message) const
{
    // Falls back from the pressed picture to the up picture, and from that to the icon.
    return down_ ? down_ : GetButtonImageUp(message);
}
