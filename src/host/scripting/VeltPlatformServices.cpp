#include "host/scripting/VeltPlatformServices.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/PropertyIds.h"

#include "platform/display/Display.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/lumo/theme/ThemeManager.h"

#include <cmath>

namespace {

const lumoui::theme::Metrics& Metrics()
{
    return lumoui::theme::CurrentTheme().GetMetrics();
}

std::uint32_t Steps(float steps)
{
    return std::uint32_t(std::lround(Metrics().Spacing(steps)));
}

/// The main monitor, or none.
const display::Monitor* MainMonitor(std::vector<display::Monitor>& monitors)
{
    display::Display* open = display::Display::Current();
    if (!open)
        return nullptr;
    monitors = open->Monitors();
    return monitors.empty() ? nullptr : &monitors.front();
}

JqCore::Rect ToRect(const display::Rect& rect)
{
    return {double(rect.x), double(rect.y), double(rect.x + rect.width), double(rect.y + rect.height)};
}

} // namespace

JqCore::String VeltPlatformServices::getFrameworkName() const
{
    return JqCore::String(u"Lumo");
}

void VeltPlatformServices::getScreenSize(std::int32_t& width, std::int32_t& height) const
{
    width = 0;
    height = 0;
    std::vector<display::Monitor> monitors;
    if (const auto* monitor = MainMonitor(monitors)) {
        width = monitor->bounds.width;
        height = monitor->bounds.height;
    }
}

void VeltPlatformServices::getKeyboardState(Velt::KeyState&) const { }

void VeltPlatformServices::measureElement(Velt::ElementBase& element, std::uint32_t& width,
                                          std::uint32_t& height) const
{
    JqCore::Variant text;
    element.getProperty(Velt::kVeProperty_Text, text);
    const auto& theme = lumoui::theme::CurrentTheme();
    const auto size = lumoui::scrivet::MeasureText(text.isString() ? text.getString().text() : std::u16string(),
                                                   theme.FontFor(lumoui::theme::FontRole::kBody));
    width = std::uint32_t(std::ceil(size.width));
    height = std::uint32_t(std::ceil(std::max(size.height, Metrics().controlHeight)));
}

void VeltPlatformServices::getDefaultTitleSpacing(Velt::ElementBase&, std::int32_t& beside, std::int32_t& above) const
{
    beside = std::int32_t(Steps(2));
    above = std::int32_t(Steps(1));
}

void VeltPlatformServices::getDefaultAlignment(Velt::ElementBase&, JqCore::String& alignment) const
{
    alignment = JqCore::String(u"center");
}

void VeltPlatformServices::getDefaultOrientation(Velt::ElementBase& element, JqCore::String& orientation) const
{
    // Windows stack their contents; groups line them up.
    orientation = JqCore::String((element.getKindFlags() & Velt::ElementKind::kWindow) ? u"column" : u"row");
}

void VeltPlatformServices::getDefaultMargins(Velt::ElementBase& element, std::uint32_t& left, std::uint32_t& top,
                                             std::uint32_t& right, std::uint32_t& bottom) const
{
    const std::uint32_t margin = (element.getKindFlags() & Velt::ElementKind::kWindow) ? Steps(4) : 0;
    left = top = right = bottom = margin;
}

void VeltPlatformServices::getDefaultSpacing(Velt::ElementBase&, std::uint32_t& row, std::uint32_t& other) const
{
    row = Steps(2);
    other = Steps(2);
}

void VeltPlatformServices::getDefaultItemSize(Velt::ElementBase&, std::uint32_t& width, std::uint32_t& height) const
{
    width = 0;
    height = std::uint32_t(std::lround(Metrics().controlHeight));
}

void VeltPlatformServices::getWorkspaceBounds(JqCore::Rect& bounds) const
{
    bounds = {};
    std::vector<display::Monitor> monitors;
    if (const auto* monitor = MainMonitor(monitors))
        bounds = ToRect(monitor->workArea);
}

void VeltPlatformServices::getDefaultCenteringBounds(JqCore::Rect& bounds) const
{
    getWorkspaceBounds(bounds);
}
