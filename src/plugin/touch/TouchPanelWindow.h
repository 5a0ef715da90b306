#pragma once

#include "hostlib/dialogs/IDialog.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/IMenuWindowOrder.h"
#include "hostlib/window/IWindow.h"

class IControlView;

// The window of a touch control's fly-out panel, as the panel's widgets reach it: its close, its fit to what it
// shows, and the menu's yes/no answers about the order of its parts.

inline constexpr ImplementationOf<IDialog> kTouchPanelWindowImpl{"TouchPanelWindow"};
/// The panel's window as the window system sees it: it lives in the touch window and has no system window of its own,
/// so it only keeps the show state that it is told as its palette opens and closes.
inline constexpr ImplementationOf<IWindow> kTouchPanelSysWindowImpl{"TouchPanelSysWindow"};
inline constexpr ImplementationOf<IMenuVerticalOrder> kTouchMenuVerticalOrderImpl{"TouchMenuVerticalOrder"};
inline constexpr ImplementationOf<IMenuSideOrder> kTouchMenuSideOrderImpl{"TouchMenuSideOrder"};

/// Tells the observers of the view and of each widget below it that the panel is shown, or hidden.
void AttachPanelObservers(IControlView* view, bool attach);
