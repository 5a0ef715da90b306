#pragma once

#include "hostlib/actions/IActionComponent.h"
#include "hostlib/dialogs/IDialogController.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/IObserver.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"

// The Interface panel of the preferences and the menu actions of the interface preferences: their view, widgets,
// actions and implementations.

inline constexpr ResourceID kUserInterfacePrefsView{1600};
/// The folder of resources/ that holds the view.
inline constexpr const char* kUserInterfacePrefsResources = "preferences_panel";

inline constexpr auto kUserInterfacePrefsDialogBoss = IdFromName<ClassID>("UserInterfacePrefsDialogBoss");
inline constexpr ImplementationOf<IDialogController> kUserInterfacePrefsDialogControllerImpl{91149};
inline constexpr ImplementationOf<IObserver> kUserInterfacePrefsDialogObserverImpl{137238};
inline constexpr ImplementationOf<IActionComponent> kUserInterfacePrefsMenuActionImpl{91148};

namespace PrefsPanel {

inline constexpr WidgetID kToolbox{91214};
inline constexpr WidgetID kToolTips{91212};
/// Selected when the drawers preference is false.
inline constexpr WidgetID kKeepPanelsExpanded{91216};
inline constexpr WidgetID kAutoShow{91227};
inline constexpr WidgetID kOpenInTabs{91228};
inline constexpr WidgetID kFloatingDocking{91229};
inline constexpr WidgetID kLargeTabs{91387};
inline constexpr WidgetID kThumbnails{91220};
inline constexpr WidgetID kDimensionsCursor{91226};
inline constexpr WidgetID kDrawProxyOnDrag{91282};
inline constexpr WidgetID kMultiTouch{91278};
inline constexpr WidgetID kFrameHighlighting{91281};
inline constexpr WidgetID kPasteboardMatchesTheme{91294};
/// How long a drag waits before it draws its items live.
inline constexpr WidgetID kLiveDrawing{91231};
/// What the hand tool greeks while it scrolls, and the name of what the slider shows.
inline constexpr WidgetID kGreekingSlider{91233};
inline constexpr WidgetID kGreekingName{91234};

/// A brightness level, and the button that chooses it.
struct BrightnessButton {
    WidgetID widget;
    ZqReal level;
};

inline constexpr BrightnessButton kBrightnessButtons[] = {
    {WidgetID{137219}, IUserInterfacePreferences::kDark},
    {WidgetID{137220}, IUserInterfacePreferences::kMediumDark},
    {WidgetID{137221}, IUserInterfacePreferences::kMediumLight},
    {WidgetID{137222}, IUserInterfacePreferences::kLight},
};

} // namespace PrefsPanel

namespace PrefsAction {

/// Opens the preferences at the Interface panel.
inline constexpr ActionID kInterfacePreferences{91232};
inline constexpr ActionID kContentGrabber{91378};
inline constexpr ActionID kLiveCorners{91379};
inline constexpr ActionID kAnchorAdornment{137235};
inline constexpr ActionID kRibbon{137236};
inline constexpr ActionID kVaultaPurchaseAdornment{137257};

} // namespace PrefsAction
