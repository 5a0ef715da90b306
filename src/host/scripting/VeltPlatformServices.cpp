/*
 * Turns the theme's metrics, the open display's monitors and the Win32 keyboard state into plain
 * numbers and strings for the scripting interface library. The object keeps no state of its own,
 * so an answer follows the theme, the screen and the keys at the moment of the call. Distances on
 * the spacing grid go through Steps, which rounds them to whole units. Questions about the screen
 * go through MainMonitor, and without a monitor they end in zeros or an empty rectangle. Which
 * default an element gets depends on its kind flags or its class name.
 */
#include "host/scripting/VeltPlatformServices.h"

#include "host/scripting/VeltContainerNodes.h"

#include "host/scripting/VeltWindowWidget.h"
#include "platform/windows/window/Windows.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/KeyState.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/TextHelpers.h"

#include "platform/display/Display.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/windows/input/Input.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

const lumoui::theme::Metrics& Metrics()
{
    return lumoui::theme::CurrentTheme().GetMetrics();
}

// Rounds to the nearest whole unit, halves upward: a spacing of 7.5 gives 8. The argument counts
// grid steps, not units, so the theme decides how wide a step is.
std::uint32_t Steps(float steps)
{
    return std::uint32_t(std::lround(Metrics().Spacing(steps)));
}

/// The main monitor, or none.
const display::Monitor* MainMonitor(std::vector<display::Monitor>& monitors)
{
    // The returned pointer points into the caller's vector, which must therefore outlive it and
    // stay unchanged while it is used. The first monitor of the list is taken as the main one.
    display::Display* open = display::Display::Current();
    if (!open)
        return nullptr;
    monitors = open->Monitors();
    return monitors.empty() ? nullptr : &monitors.front();
}

// The display gives an origin and a size, the library wants edges: x 100 with width 800 becomes
// left 100 and right 900.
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
    // Zeroed first, so that the caller never reads stale values when there is no display or no
    // monitor.
    width = 0;
    height = 0;
    std::vector<display::Monitor> monitors;
    if (const auto* monitor = MainMonitor(monitors)) {
        width = monitor->bounds.width;
        height = monitor->bounds.height;
    }
}

std::uint32_t VeltPlatformServices::heldModifiers()
{
    // The high bit of GetKeyState says that the key is down; the low bit is only its toggle. The
    // state is that of the thread's last taken message, so it fits the key message being handled.
    const auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
    std::uint32_t modifiers = 0;
    if (down(VK_SHIFT))
        modifiers |= Velt::kModifierShift;
    if (down(VK_CONTROL))
        modifiers |= Velt::kModifierCtrl;
    if (down(VK_MENU))
        modifiers |= Velt::kModifierAlt;
    // Either Windows key counts, and the bits add up: Shift with Ctrl held gives 1 + 2 = 3.
    if (down(VK_LWIN) || down(VK_RWIN))
        modifiers |= Velt::kModifierMeta;
    return modifiers;
}

void VeltPlatformServices::getKeyboardState(Velt::KeyState& state) const
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    // The low bit is the toggle, which tells whether Caps Lock or Num Lock is on, whether or not
    // the key is held.
    const auto on = [&](int key) { return (keys[key] & 0x01) != 0; };
    const std::uint32_t modifiers = heldModifiers();
    std::uint32_t modes = 0;
    if (on(VK_CAPITAL))
        modes |= Velt::kModeCapsLock;
    if (on(VK_NUMLOCK))
        modes |= Velt::kModeNumLock;
    // A state of the keyboard as a whole names no key and is neither a key going down nor up.
    state = Velt::KeyState(Velt::kNoKey, 0, modifiers, modes, -1, 0);
}

void VeltPlatformServices::measureElement(Velt::ElementBase& element, std::uint32_t& width, std::uint32_t& height) const
{
    // An element whose text property is no string is measured as empty text, and still gets the
    // height of a control.
    JqCore::Variant text;
    element.getProperty(Velt::kVeProperty_Text, text);
    const auto& theme = lumoui::theme::CurrentTheme();
    const auto size = lumoui::scrivet::MeasureText(text.isString() ? text.getString().text() : std::u16string(),
                                                   theme.FontFor(lumoui::theme::FontRole::kBody));
    // Rounded up, since rounding to the nearest could make the element narrower than its text:
    // 40.2 becomes 41.
    width = std::uint32_t(std::ceil(size.width));
    height = std::uint32_t(std::ceil(std::max(size.height, Metrics().controlHeight)));
}

void VeltPlatformServices::getDefaultTitleSpacing(Velt::ElementBase&, std::int32_t& beside, std::int32_t& above) const
{
    beside = std::int32_t(Steps(2));
    above = std::int32_t(Steps(1));
}

void VeltPlatformServices::getDefaultAlignment(Velt::ElementBase& element, JqCore::String& alignment) const
{
    // A tabbed panel's pages fill it, so that every tab has the same room.
    alignment = JqCore::String(element.getClassName() == JqCore::String(u"TabbedPanel") ? u"fill" : u"center");
}

void VeltPlatformServices::getDefaultOrientation(Velt::ElementBase& element, JqCore::String& orientation) const
{
    // Windows stack their contents in a column; a tabbed panel's pages lie on one another; groups line them up.
    if (element.getKindFlags() & Velt::ElementKind::kWindow)
        orientation = JqCore::String(u"column");
    else if (element.getClassName() == JqCore::String(u"TabbedPanel"))
        orientation = JqCore::String(u"stack");
    else
        orientation = JqCore::String(u"row");
}

void VeltPlatformServices::getDefaultMargins(Velt::ElementBase& element, std::uint32_t& left, std::uint32_t& top,
                                             std::uint32_t& right, std::uint32_t& bottom) const
{
    // The grid margin is for windows; other elements start with none. The insets found below
    // replace this margin and are not added to it.
    const std::uint32_t margin = (element.getKindFlags() & Velt::ElementKind::kWindow) ? Steps(4) : 0;
    left = top = right = bottom = margin;
    // A panel's frame and caption, and a tabbed panel's frame and strip, are kept clear.
    std::optional<VeltPanelNode::Insets> insets;
    if (element.getClassName() == JqCore::String(u"Panel")) {
        // The caption is measured without its mnemonic mark, and a missing caption counts as an
        // empty one.
        JqCore::Variant text;
        element.getProperty(Velt::kVeProperty_Text, text);
        insets = VeltPanelNode::InsetsFor(text.isString() ? Velt::stripMnemonic(text.getString()).text() : u"");
    } else if (element.getClassName() == JqCore::String(u"TabbedPanel")) {
        insets = VeltTabbedPanelNode::Insets();
    }
    if (!insets)
        return;
    // Rounded up, so that the contents do not reach into a frame whose inset has a fraction.
    const auto whole = [](float value) { return std::uint32_t(std::ceil(value)); };
    left = whole(insets->left);
    top = whole(insets->top);
    right = whole(insets->right);
    bottom = whole(insets->bottom);
}

void VeltPlatformServices::getDefaultSpacing(Velt::ElementBase&, std::uint32_t& row, std::uint32_t& other) const
{
    row = Steps(2);
    other = Steps(2);
}

void VeltPlatformServices::getDefaultItemSize(Velt::ElementBase&, std::uint32_t& width, std::uint32_t& height) const
{
    // Only the height has a default, that of the theme's controls; the width is left at zero.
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
    // Script windows stand over the application's frame, as its own dialogs do; without one, in the work area.
    RECT frame{};
    // No owner, or an owner whose rectangle cannot be read, both lead to the work area below.
    if (HWND owner = VeltWindowWidget::owner(); owner && GetWindowRect(owner, &frame)) {
        bounds = {double(frame.left), double(frame.top), double(frame.right), double(frame.bottom)};
        return;
    }
    getWorkspaceBounds(bounds);
}
