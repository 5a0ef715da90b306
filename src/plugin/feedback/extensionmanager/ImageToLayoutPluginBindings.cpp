#include "hostlib/base/CookiesManager.h"
#include "hostlib/extensions/IExtensionFeatureBindings.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"

namespace {

constexpr int32_t kImageToLayoutCookie = 55;

/// Whether the image-to-layout extension's feature is switched on: asked of the feature cookies each time, so that a
/// cookie delivered while the program runs counts at once.
class ImageToLayoutPluginBindings final : public CZqUnknown<IImageToLayoutPluginBindings> {
public:
    using CZqUnknown::CZqUnknown;

    int16_t IsImageToLayoutEnabled() const override
    {
        const CookiesManager* cookies = CookiesManager::GetInstance();
        return cookies && cookies->IsCookiePresent(kImageToLayoutCookie) ? 1 : 0;
    }
};

constexpr ImplementationOf<IImageToLayoutPluginBindings> kImageToLayoutPluginBindingsImpl{137444};
REGISTER_IMPLEMENTATION(ImageToLayoutPluginBindings, kImageToLayoutPluginBindingsImpl);
const BossClass kBindingsBoss{kImageToLayoutPluginBindingsBoss, {kImageToLayoutPluginBindingsImpl}};

} // namespace
