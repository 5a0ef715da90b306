#include "plugin/utilities/appearance/LmInterfaceColors.h"

#include "hostlib/session/ISession.h"
#include "platform/lumo/theme/ThemeLookup.h"

#include <algorithm>

constexpr ImplementationOf<IInterfaceColors> kLmInterfaceColorsImpl{91242};
REGISTER_IMPLEMENTATION(LmInterfaceColors, kLmInterfaceColorsImpl);
const AddIn kColorsOnSession{kSessionBoss, {kLmInterfaceColorsImpl}};

namespace {

constexpr const char* kNotOperational =
    "This method is Non Operational, and shouldn't have been called. Check who's calling it.";

/// Truncates toward zero, as the host's conversion does. A component outside 0 to 1 breaks that conversion's
/// contract; it is reported and kept in range rather than overflow.
std::uint16_t To16Bit(float component)
{
    ASSERT_MSG(component >= 0 && component <= 1, "ZqRealToUInt16 - value out of range");
    const double clamped = component >= 0 ? std::min(double(component), 1.0) : 0.0;
    return static_cast<std::uint16_t>(clamped * 65535);
}

/// The ground of the readout beside the pointer, with the mouse and with touch: dark in either theme, so that its
/// white values read over paper and pasteboard alike.
constexpr std::pair<std::int32_t, lumoui::ColorRGBA> kFeedbackColors[] = {
    {39, {0.17f, 0.18f, 0.2f, 1}},
    {31, {0.24f, 0.25f, 0.28f, 1}},
};

lumoui::ColorRGBA ColorByNumber(std::int32_t colorNumber)
{
    for (const auto& [number, color] : kFeedbackColors) {
        if (number == colorNumber)
            return color;
    }
    return lm_utils::GetThemeColor(colorNumber);
}

} // namespace

bool LmInterfaceColors::GetInterfaceColor(std::int32_t colorNumber, ZqRGBColor& color)
{
    const auto theme = ColorByNumber(colorNumber);
    color = {theme.red, theme.green, theme.blue};
    return true;
}

bool LmInterfaceColors::GetInterfaceColor16(std::int32_t colorNumber, ZqRGBColor16& color)
{
    const auto theme = ColorByNumber(colorNumber);
    color = {To16Bit(theme.red), To16Bit(theme.green), To16Bit(theme.blue)};
    return true;
}

bool LmInterfaceColors::SetInterfaceColor(std::int32_t, const ZqRGBColor&)
{
    ASSERT_FAIL(kNotOperational);
    return true;
}

bool LmInterfaceColors::SetInterfaceColor16(std::int32_t, const ZqRGBColor16&)
{
    ASSERT_FAIL(kNotOperational);
    return true;
}
