#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "platform/windows/core/Types.h"

#include <cstdint>

class IEvent;
struct CursorSpec;

/// A utility: small questions about the mouse and the message queue, for trackers, tools and widgets. Whether a
/// button-down is turning into a drag, whether the user is trying to interrupt long work, and tidying up keyboard
/// messages and the mouse capture. Main thread only.
class IEventUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IEventUtils");

    /// The bits of GetModifierFlags. A fourth, 0x1000, stands for a Control key beside the command key, which the
    /// framework's events do not report, so it is never set.
    static constexpr std::uint32_t kShiftModifier = 0x0001;
    static constexpr std::uint32_t kCommandModifier = 0x0010;
    static constexpr std::uint32_t kOptionModifier = 0x0100;

    /// In screen coordinates.
    virtual void GetGlobalMouseLocation(POINT& where) = 0;
    /// The primary or the middle button.
    [[nodiscard]] virtual bool IsMouseDown() = 0;
    /// No button at all.
    [[nodiscard]] virtual bool IsMouseUp() = 0;
    /// Waits, while the primary button stays down, for the mouse to leave `dragRect` (screen coordinates): true when
    /// it does, false when the button comes up first. `delayElapsed` tells whether the drag delay had passed by then;
    /// once it has, `cursor`, when given, shows until the answer.
    [[nodiscard]] virtual bool IsUserStartingDrag(const IEvent* event, bool& delayElapsed, const RECT* dragRect,
                                                  const CursorSpec* cursor) = 0;
    /// As above, with a drag begun by moving 3 pixels or by holding the button still for the drag delay (330 ms
    /// where none is set).
    [[nodiscard]] virtual bool IsUserStartingDragOrHold(const IEvent* event, bool& delayElapsed,
                                                        const CursorSpec* cursor) = 0;
    /// As ReleaseMouseCapture, and then no node of `window`'s widget tree, when one is given, keeps the mouse
    /// captured either. `window` is the boss of a widget whose framework node is in that tree.
    virtual void ReleaseMouseCaptureOfWindow(const IZqUnknown* window) = 0;
    /// Lets go of the mouse that a window of the application holds, as when a tracker ends early.
    virtual void ReleaseMouseCapture() = 0;
    /// After a key-down, takes the character message that it queued, so that the key acts only once.
    virtual void RemoveNextKeyCmd(const IEvent* event) = 0;
    /// The modifier keys held at the event, as a set of the bits above; 0 without an event.
    [[nodiscard]] virtual std::uint32_t GetModifierFlags(const IEvent* event) = 0;
    /// While a tracker follows the mouse, or a drag and drop is under way.
    [[nodiscard]] virtual bool IsMouseTrackingOrDragging() = 0;
    /// While a tracker follows the mouse in a view.
    [[nodiscard]] virtual bool IsTracking() = 0;
    /// Whether the user pressed a key, or with `keysOnly` false also a mouse button, that asks to stop long work.
    /// Modifier, page and arrow keys do not count.
    [[nodiscard]] virtual bool IsInterruptPending(bool keysOnly) = 0;
    /// Dispatches every queued message; on the main thread only, elsewhere it does nothing.
    virtual void ProcessPendingMessages() = 0;
};
