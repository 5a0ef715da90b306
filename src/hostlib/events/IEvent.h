#pragma once

#include "hostlib/base/ZqPoint.h"

#include <cstdint>
#include <string>

/// The kinds of input and application events that handlers and watchers are offered, by the host's numbers.
enum class EventType : std::int32_t {
    kMouseMove = 1,
    kMouseWheel = 2,
    kLButtonDn = 4,
    kMButtonDn = 5,
    kRButtonDn = 6,
    kLButtonUp = 7,
    kMButtonUp = 8,
    kRButtonUp = 9,
    kMouseEnter = 10,
    kMouseExit = 11,
    kKeyDown = 16,
    kKeyChar = 17,
    kKeyUp = 18,
    kApplicationDeactivated = 22,
    kApplicationActivated = 23,
    kWindowActivated = 24,
    kWindowDeactivated = 25,
    /// The main loop found no message to process.
    kNull = 26,
    /// Kept by the application's own dispatcher: handlers are never offered it.
    kNotForHandlers = 27,
};

/// A key as Windows numbers it, whatever character it types.
using VirtualKey = std::int32_t;

// The virtual keys that handlers ask for by name.
inline constexpr VirtualKey kVirtualReturnKey = 0x0D;
/// The keypad's Enter comes as Return too; the host names both.
inline constexpr VirtualKey kVirtualEnterKey = 0x0D;
inline constexpr VirtualKey kVirtualEscapeKey = 0x1B;
inline constexpr VirtualKey kVirtualShiftKey = 0x10;
/// Ctrl, which holds the commands that the menus' shortcuts name.
inline constexpr VirtualKey kVirtualCmdKey = 0x11;
inline constexpr VirtualKey kVirtualOptionAltKey = 0x12;
inline constexpr VirtualKey kVirtualCapsLockKey = 0x14;
inline constexpr VirtualKey kVirtualSpaceKey = 0x20;
inline constexpr VirtualKey kVirtualLeftArrowKey = 0x25;
inline constexpr VirtualKey kVirtualUpArrowKey = 0x26;
inline constexpr VirtualKey kVirtualRightArrowKey = 0x27;
inline constexpr VirtualKey kVirtualDownArrowKey = 0x28;
/// The Windows key, where other systems have a Control key beside the command key.
inline constexpr VirtualKey kVirtualMacControlKey = 0x5B;

/// A set of event types: bit n stands for type n.
enum class EventTypeList : std::uint32_t {};

[[nodiscard]] constexpr EventTypeList ListOf(EventType type)
{
    return EventTypeList{1u << static_cast<std::uint32_t>(type)};
}

[[nodiscard]] constexpr bool Contains(EventTypeList list, EventType type)
{
    return (static_cast<std::uint32_t>(list) & static_cast<std::uint32_t>(ListOf(type))) != 0;
}

/// Every type there is.
inline constexpr EventTypeList kAllEventTypes{0x0FFFFFFE};

/// One event as handlers and watchers see it. Positions are in the coordinates of the window it came to.
class IEvent {
public:
    virtual ~IEvent() = default;

    [[nodiscard]] virtual EventType GetType() const = 0;
    [[nodiscard]] virtual ZqPoint GlobalWhere() const = 0;
    /// The Windows virtual-key number of a key event; 0 for other events.
    [[nodiscard]] virtual VirtualKey GetVirtualKey() const = 0;
    [[nodiscard]] virtual bool ShiftKeyDown() const = 0;
    [[nodiscard]] virtual bool CmdKeyDown() const = 0;
    [[nodiscard]] virtual bool OptionKeyDown() const = 0;
    /// What a key-character event types.
    [[nodiscard]] virtual std::u16string GetChars() const = 0;
};
