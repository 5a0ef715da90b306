#pragma once

#include <cstdint>

#include "libs/scripting_ui/PlatformServices.h"

/// The reference host's answers to the scripting interface library: the screen of the open display, our
/// framework's name, left-to-right layout and text, and the spacing grid of the theme for containers and titles.
class VeltPlatformServices : public Velt::PlatformServices {
public:
    [[nodiscard]] JqCore::String getFrameworkName() const override;
    /// The main monitor; nothing without a display.
    void getScreenSize(std::int32_t& width, std::int32_t& height) const override;
    void getKeyboardState(Velt::KeyState& state) const override;
    /// The modifier keys held now, as the library's bits: 1 shift, 2 ctrl, 4 alt, 8 the command key.
    [[nodiscard]] static std::uint32_t heldModifiers();
    [[nodiscard]] int getDefaultLayoutDirection() const override { return 0; }
    [[nodiscard]] int getDefaultTextDirection() const override { return 0; }
    /// The element's text in the theme's body font, as tall as a control at least.
    void measureElement(Velt::ElementBase& element, std::uint32_t& width, std::uint32_t& height) const override;
    void getDefaultTitleSpacing(Velt::ElementBase& element, std::int32_t& beside, std::int32_t& above) const override;
    void getDefaultAlignment(Velt::ElementBase& element, JqCore::String& alignment) const override;
    void getDefaultOrientation(Velt::ElementBase& element, JqCore::String& orientation) const override;
    void getDefaultMargins(Velt::ElementBase& element, std::uint32_t& left, std::uint32_t& top, std::uint32_t& right,
                           std::uint32_t& bottom) const override;
    void getDefaultSpacing(Velt::ElementBase& element, std::uint32_t& row, std::uint32_t& other) const override;
    void getDefaultItemSize(Velt::ElementBase& element, std::uint32_t& width, std::uint32_t& height) const override;
    /// The main monitor's work area.
    void getWorkspaceBounds(JqCore::Rect& bounds) const override;
    void getDefaultCenteringBounds(JqCore::Rect& bounds) const override;
};
