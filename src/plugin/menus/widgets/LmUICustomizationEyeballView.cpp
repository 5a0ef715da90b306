/*
 * Registers the eyeball view and its boss; the view adds no behaviour of its own to the icon
 * button it derives from.
 */
#include "plugin/menus/widgets/LmUICustomizationEyeballView.h"

#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "plugin/menus/widgets/ViewObjectEntries.h"

namespace {

constexpr ImplementationOf<IControlView> kLmUICustomizationEyeballViewImpl{91312};

const RegisteredImplementation kLmUICustomizationEyeballViewRecord(ImplementationFactory{
    .id = kLmUICustomizationEyeballViewImpl,
    .create = [](IZqUnknown* boss) -> IZqUnknown* {
        return static_cast<IControlView*>(new (std::nothrow) LmUICustomizationEyeballView(boss));
    },
    .destroy = &DestroyViewObject,
    .size = [] { return sizeof(LmUICustomizationEyeballView); },
    .readWrite = &ReadWriteViewObject,
});

// The boolean control data sits beside the view on the boss, giving the button an on/off value.
const BossClass kLmUICustomizationEyeballClass{
    kLmUICustomizationEyeballBoss, kWidgetBoss, {kLmUICustomizationEyeballViewImpl, kBooleanControlDataImpl}};

} // namespace
