#pragma once

#include "hostlib/object_model/Registration.h"
#include "hostlib/window/IFrameShowState.h"
#include "hostlib/window/IKeyBoard.h"
#include "hostlib/window/IMonitorInfo.h"
#include "hostlib/window/IUserInterface.h"
#include "hostlib/window/IWindow.h"

// The implementations of the main frame and its services, all on the application's boss.
inline constexpr ImplementationOf<IWindow> kAppFrameWindowImpl{327};
inline constexpr ImplementationOf<IMonitorInfo> kMonitorInfoImpl{282};
inline constexpr ImplementationOf<IUserInterface> kUserInterfaceImpl{91243};
inline constexpr ImplementationOf<IKeyBoard> kKeyBoardImpl{258};
inline constexpr ImplementationOf<IFrameShowState> kFrameShowStateImpl{"FrameShowState"};

/// Announced on the application's subject, protocol IHostApplication, when the frame was moved, resized or shown
/// minimised.
inline constexpr ClassID kFramePlacedChange{91262};
/// Announced on the application's subject, protocol IHostApplication, when the palette library's container was laid
/// out at bounds other than those the application's `IRectangleValue` held, which then holds the new ones.
inline constexpr ClassID kFrameBoundsChange{91277};
/// Announced when the monitors changed.
inline constexpr ClassID kDisplayChangedChange{91258};
/// Announced when a maximised frame was restored.
inline constexpr ClassID kFrameRestoredChange{91267};
