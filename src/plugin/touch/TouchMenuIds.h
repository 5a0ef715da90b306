#pragma once

#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/IObserver.h"

// The widgets of the touch workspace's context menu, its observers and the host's actions that it performs.
namespace touch_menu {

inline constexpr WidgetID kMenuRoot{91361};
inline constexpr WidgetID kFillFrame{91363};
inline constexpr WidgetID kCopy{91364};
inline constexpr WidgetID kCut{91365};
inline constexpr WidgetID kPaste{91366};
inline constexpr WidgetID kArrangeToggle{91367};
inline constexpr WidgetID kGroupLockToggle{91368};
inline constexpr WidgetID kGroupLockPanel{91369};
inline constexpr WidgetID kLockPosition{91370};
inline constexpr WidgetID kUnlockAll{91371};
inline constexpr WidgetID kGroup{91372};
inline constexpr WidgetID kUngroup{91373};
inline constexpr WidgetID kArrangePanel{91375};
inline constexpr WidgetID kArrangeSlider{91377};
inline constexpr WidgetID kSendBackward{91378};
inline constexpr WidgetID kBringForward{91379};
/// Stacked, the first above the second.
inline constexpr WidgetID kUpperPart{91380};
inline constexpr WidgetID kLowerPart{91362};
/// Side by side, the first on the left.
inline constexpr WidgetID kLeftPart{91374};
inline constexpr WidgetID kRightPart{91381};

inline constexpr ActionID kCutAction{269};
inline constexpr ActionID kCopyAction{270};
inline constexpr ActionID kPasteAction{271};
inline constexpr ActionID kBringForwardAction{11284};
inline constexpr ActionID kSendBackwardAction{11285};
inline constexpr ActionID kLockPositionAction{11304};
inline constexpr ActionID kUnlockAllAction{11396};
inline constexpr ActionID kGroupAction{118844};
inline constexpr ActionID kUngroupAction{118845};
inline constexpr ActionID kFillFrameAction{119681};

inline constexpr ImplementationOf<IObserver> kContextSelectionObserverImpl{137304};
inline constexpr ImplementationOf<IObserver> kArrangeSliderObserverImpl{137315};
/// The classes of the menu's panel and of its slider, as its view resource names them.
inline constexpr auto kContextMenuPanelBoss = IdFromName<ClassID>("TouchContextMenuPanelBoss");
inline constexpr auto kArrangeSliderBoss = IdFromName<ClassID>("TouchArrangeSliderBoss");

} // namespace touch_menu
