#pragma once

#include "hostlib/object_model/Ids.h"

// The question dialogs that other code opens through the application's dialog manager. The opener puts the message in
// the dialog's string value (and, for the warning with cancel, the object it concerns in its object reference), opens
// it modally, and reads the answer from its integer value.

/// A message with OK, two further answers and Cancel. Answers: 0 Cancel, 1 OK, 2 and 3 the further buttons.
inline constexpr ResourceID kApplyAllAlertView{1300};
/// A warning with OK and Cancel. Answers: 0 OK, 1 closed by itself; Cancel leaves what the opener put there.
inline constexpr ResourceID kWarningWithCancelView{1150};
/// A warning with a "Don't show again" box. Answers: 0 Cancel, 1 OK with the box clear, 2 OK with it ticked, 3 Cancel
/// with it ticked when the Cancel button has been given another title.
inline constexpr ResourceID kWarningWithDontShowView{1151};

inline constexpr WidgetID kApplyAllMessageWidget{91156};
/// The apply-to-all alert's picture of its kind, and a picture widget that stands hidden until its opener names a
/// picture resource for it (`IPictureControlData`).
inline constexpr WidgetID kApplyAllIconWidget{91151};
inline constexpr WidgetID kApplyAllPictureWidget{91155};
inline constexpr WidgetID kApplyAllSecondButtonWidget{91152};
inline constexpr WidgetID kApplyAllThirdButtonWidget{91153};
inline constexpr WidgetID kWarningWithCancelMessageWidget{91240};
inline constexpr WidgetID kDontShowMessageWidget{347};
inline constexpr WidgetID kDontShowCheckBoxWidget{348};
/// The picture of the dialog's kind in the two warnings; the apply-to-all alert shows its question in its own.
inline constexpr auto kAlertIconWidget = IdFromName<WidgetID>("alert-icon");

inline constexpr auto kApplyAllAlertDialogBoss = IdFromName<ClassID>("ApplyAllAlertDialogBoss");
inline constexpr auto kWarningWithCancelDialogBoss = IdFromName<ClassID>("WarningWithCancelDialogBoss");
inline constexpr auto kWarningWithDontShowDialogBoss = IdFromName<ClassID>("WarningWithDontShowDialogBoss");
