#pragma once

#include "platform/jq/Rect.h"
#include "platform/jq/String.h"

#include <cstdint>

namespace Velt {

class ElementBase;
class KeyState;

/// What the library asks of the window system that no single widget knows: the screen, the keyboard, the
/// platform's directions and the defaults of its controls. The hosting application implements it and hands it to
/// its Factory. Sizes and positions are in device units; the library converts them to script units.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    /// The name of the interface framework that draws the widgets.
    [[nodiscard]] virtual JqCore::String getFrameworkName() const = 0;
    virtual void getScreenSize(std::int32_t& width, std::int32_t& height) const = 0;
    /// The keys held now and the lock modes.
    virtual void getKeyboardState(KeyState& state) const = 0;
    /// 0 left to right, 1 right to left.
    [[nodiscard]] virtual int getDefaultLayoutDirection() const = 0;
    [[nodiscard]] virtual int getDefaultTextDirection() const = 0;

    /// The preferred size of an element that has no widget yet.
    virtual void measureElement(ElementBase& element, std::uint32_t& width, std::uint32_t& height) const = 0;
    /// The gap between a title and its element: the first when the title stands beside it, the second above or
    /// below.
    virtual void getDefaultTitleSpacing(ElementBase& element, std::int32_t& beside, std::int32_t& above) const = 0;
    virtual void getDefaultAlignment(ElementBase& element, JqCore::String& alignment) const = 0;
    virtual void getDefaultOrientation(ElementBase& element, JqCore::String& orientation) const = 0;
    virtual void getDefaultMargins(ElementBase& element, std::uint32_t& left, std::uint32_t& top, std::uint32_t& right,
                                   std::uint32_t& bottom) const = 0;
    /// The first for rows, the second for other orientations.
    virtual void getDefaultSpacing(ElementBase& element, std::uint32_t& row, std::uint32_t& other) const = 0;
    virtual void getDefaultItemSize(ElementBase& element, std::uint32_t& width, std::uint32_t& height) const = 0;
    /// The area windows may use, and the one a window centred without a parent is centred in.
    virtual void getWorkspaceBounds(JqCore::Rect& bounds) const = 0;
    virtual void getDefaultCenteringBounds(JqCore::Rect& bounds) const = 0;
};

} // namespace Velt
