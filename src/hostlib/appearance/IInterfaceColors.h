#pragma once

#include "hostlib/base/ZqReal.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// Red, green and blue, each 0 to 1.
struct ZqRGBColor {
    ZqReal red = 0;
    ZqReal green = 0;
    ZqReal blue = 0;

    friend bool operator==(const ZqRGBColor&, const ZqRGBColor&) = default;
};

/// Red, green and blue, each 0 to 65535.
struct ZqRGBColor16 {
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;

    friend bool operator==(const ZqRGBColor16&, const ZqRGBColor16&) = default;
};

/// The colours of the interface's elements by interface-colour number, for widgets that draw themselves: 3 a
/// control's fill, 77 its fill under the mouse, 78 when it is on, 57 its outline, 55 its text, 63 a gripper's dots and
/// a panel tab at rest, 2 a tab strip's ground, 12 a tab's outline, 16 a tab under the mouse.
/// On the session.
class IInterfaceColors : public IZqUnknown {
public:
    static constexpr ZqIID kIID{8707};

    /// Told once the theme has been set up; true when the colours can be asked for.
    virtual bool ThemeIsSetUp() = 0;
    virtual bool GetInterfaceColor(std::int32_t colorNumber, ZqRGBColor& color) = 0;
    virtual bool GetInterfaceColor16(std::int32_t colorNumber, ZqRGBColor16& color) = 0;
    /// Gives a number a colour of its own; the theme's colours are fixed, so an implementation may refuse.
    virtual bool SetInterfaceColor(std::int32_t colorNumber, const ZqRGBColor& color) = 0;
    virtual bool SetInterfaceColor16(std::int32_t colorNumber, const ZqRGBColor16& color) = 0;
};
