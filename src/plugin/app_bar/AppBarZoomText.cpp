#include "plugin/app_bar/AppBarZoomText.h"

#include "plugin/app_bar/AppBarCells.h"

#include <string>

namespace {

constexpr double kSmallestFraction = 0.04999999;
constexpr double kLargestFraction = 40.00000001;

} // namespace

corvane::any_regular_t FormatAppBarZoomText(corvane::name_t cell)
{
    if (cell != app_bar_cells::kZoomLevel)
        return {};
    const double zoom = 100.0;
    return corvane::string_t(ZqString::AsNumber(zoom, 1).GetUTF8String() + "%");
}

bool ParseAppBarZoomText(ZqString text, double& fraction, ZqString& message, bool hasLayoutView)
{
    std::u16string typed = text.GetWideString();
    if (const auto percent = typed.find(u'%'); percent != std::u16string::npos)
        typed.erase(percent, 1);
    if (const auto comma = typed.find(u','); comma != std::u16string::npos)
        typed[comma] = u'.';
    const auto number = ZqString::Literal(typed).GetAsDouble();
    if (number) {
        fraction = *number / 100;
        if (hasLayoutView && fraction >= kSmallestFraction && fraction <= kLargestFraction)
            return true;
        message =
            ZqString::Literal("The value must be between " + ZqString::AsNumber(5.0, 1, false, false).GetUTF8String()
                              + " % and " + ZqString::AsNumber(4000.0, 1, false, false).GetUTF8String() + " %.");
        return false;
    }
    message = ZqString::Key(std::string_view("InvalidNumberError"));
    return false;
}
