#include "plugin/utilities/transform_feedback/UIFeedbackUtils.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/object_model/Utils.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"

#include <cmath>

namespace {

constexpr uint32_t kTouchMinimum = 84;
constexpr uint32_t kWideLabelsMinimum = 128;
constexpr uint32_t kMinimum = 96;
constexpr uint32_t kStep = 16;
constexpr ZqReal kSquare = 100;

} // namespace

UIFeedbackUtils::UIFeedbackUtils(IZqUnknown* boss)
    : CZqUnknown(boss)
    , minimumWidth_(MinimumWidthFor(WLocaleSetting::GetLocale().featureSet, IsMouseFeedbackMode()))
{
}

bool UIFeedbackUtils::IsCursorFeedbackOn() const
{
    // Without the preferences there is nobody who could have turned it off.
    const Utils<Facade::IUserInterfacePreferencesFacade> preferences;
    return !preferences || preferences->GetShowDimensionsCursor();
}

uint32_t UIFeedbackUtils::MinimumWidthFor(uint16_t featureSet, bool mouse)
{
    if (!mouse)
        return kTouchMinimum;
    return (featureSet & 0xFF) == 1 ? kWideLabelsMinimum : kMinimum;
}

uint32_t UIFeedbackUtils::GetFeedbackWidth(ZqReal textWidth, uint32_t inset, bool clampToMinimum) const
{
    const uint32_t m = minimumWidth_;
    const uint32_t t = static_cast<uint32_t>(std::max<ZqReal>(0, std::trunc(textWidth))) + inset;
    if (IsMouseFeedbackMode()) {
        if (t <= m)
            return m;
        return t <= m + kStep ? m + kStep : m + 2 * kStep;
    }
    const uint32_t r = t + inset - 8;
    return clampToMinimum && r < m ? m : r;
}

ZqPoint UIFeedbackUtils::GetFeedbackPosition(ZqPoint cursor, const ZqRect& bounds) const
{
    static constexpr ZqPoint kPlaces[] = {{50, -75}, {-100, -75}, {75, 50}, {-125, 50}};
    for (const ZqPoint offset : kPlaces) {
        const ZqPoint place = cursor + offset;
        if (bounds.RectIn(ZqRect{place.x, place.y, place.x + kSquare, place.y + kSquare}))
            return place;
    }
    return cursor + kPlaces[std::size(kPlaces) - 1];
}

constexpr ImplementationOf<IUIFeedbackUtils> kUIFeedbackUtilsImpl{91208};
REGISTER_IMPLEMENTATION(UIFeedbackUtils, kUIFeedbackUtilsImpl);
const AddIn kFeedbackUtilsOnUtils{kUtilsBoss, {kUIFeedbackUtilsImpl}};
