#pragma once

// The application container as a widget of the library: the events its handlers hear ("wucl" when the frame is asked
// to close, "wedi" when it goes, "wilo" when it was laid out, "acde" and "acdr" for what other programs drop on it),
// its bounds, and the drops it takes.

#include "platform/tarn/api/TarnTypes.h"

/// The frame is asked to close: a handler that answers handled keeps it, and closes it itself when it will.
inline constexpr TarnHostEventType TarnHostEvent_ApplicationContainerClose = TarnMakeCode("wucl");
/// The frame's layout changed: it moved or changed size.
inline constexpr TarnHostEventType TarnHostEvent_ApplicationContainerLayout = TarnMakeCode("wilo");
/// Would the frame take what another program drags over it ("drag")? The handler answers "rslt".
inline constexpr TarnHostEventType TarnHostEvent_ApplicationContainerWouldAcceptDrop = TarnMakeCode("acde");
/// What another program drags is dropped on the frame ("drag"); handled means it was taken.
inline constexpr TarnHostEventType TarnHostEvent_ApplicationContainerDrop = TarnMakeCode("acdr");

/// The frame's bounds on the screen: left, top, width and height.
TARNResult TarnApplicationContainerGetBounds(HWND container, TarnRect* bounds);
/// From now on the frame takes what other programs drop on it: its handlers are asked whether it would take a drag
/// ("acde") and are handed the drop ("acdr"). The drags that the application runs itself go on to the drop target
/// that was registered for the frame's window before, if any, which the frame keeps while it takes drops.
TARNResult TarnApplicationContainerTakeDrops(HWND container);
