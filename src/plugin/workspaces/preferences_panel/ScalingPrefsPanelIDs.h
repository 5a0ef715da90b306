#pragma once

#include "hostlib/actions/IActionComponent.h"
#include "hostlib/dialogs/IDialogController.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/IObserver.h"

// The UI Scaling and Touch Workspace panels of the preferences: their views, widgets, actions and implementations.

inline constexpr ResourceID kUIScalingPrefsView{2550};
inline constexpr ResourceID kTouchWorkspacePrefsView{2350};

inline constexpr auto kUIScalingPrefsDialogBoss = IdFromName<ClassID>("UIScalingPrefsDialogBoss");
inline constexpr auto kTouchWorkspacePrefsDialogBoss = IdFromName<ClassID>("TouchWorkspacePrefsDialogBoss");
inline constexpr ImplementationOf<IDialogController> kUIScalingPrefsDialogControllerImpl{137369};
inline constexpr ImplementationOf<IObserver> kUIScalingPrefsDialogObserverImpl{137367};
inline constexpr ImplementationOf<IDialogController> kTouchWorkspacePrefsDialogControllerImpl{137302};
inline constexpr auto kScalingAndTouchPrefsComponentBoss = IdFromName<ClassID>("ScalingAndTouchPrefsComponentBoss");
inline constexpr ImplementationOf<IActionComponent> kScalingAndTouchPrefsComponentImpl{137365};

/// Restarts the application at the chosen scale; scheduled from the restart alert.
inline constexpr ClassID kUIScalingPrefsRestartCmd{91343};

namespace ScalingPanel {

inline constexpr WidgetID kScaleSlider{137234};
/// The interface size that the scale slider's position chooses, as a percentage.
inline constexpr WidgetID kScaleValue{137254};
inline constexpr WidgetID kCursorOption{137235};
inline constexpr WidgetID kBoundingBoxSlider{137236};
/// Says that the chosen scale applies after a restart.
inline constexpr WidgetID kRestartNote{137237};
inline constexpr WidgetID kPreview{137248};
/// Always enabled.
inline constexpr WidgetID kBoundingBoxGroup{137231};
/// Enabled only when the host offers more than one scale step.
inline constexpr WidgetID kScaleDependents[] = {WidgetID{137233}, WidgetID{137249}, WidgetID{137250}, WidgetID{137251},
                                                WidgetID{137252}, WidgetID{137253}, kScaleValue};
/// The bounding-box slider's four positions.
inline constexpr double kBoundingBoxMaximum = 3.0;

} // namespace ScalingPanel

namespace TouchPanel {

inline constexpr WidgetID kAutoSwitch{91354};

} // namespace TouchPanel

namespace PrefsAction {

/// Opens the preferences at the UI Scaling panel.
inline constexpr ActionID kUIScalingPreferences{137322};
/// Opens the preferences at the Touch Workspace panel.
inline constexpr ActionID kTouchWorkspacePreferences{137256};

} // namespace PrefsAction
