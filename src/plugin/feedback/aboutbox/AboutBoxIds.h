#pragma once

#include "hostlib/actions/IActionComponent.h"
#include "hostlib/dialogs/IDialogController.h"
#include "hostlib/object_model/Registration.h"

// The about item, the component information dialog and their implementations.

inline constexpr ActionID kAboutAction{268};

inline constexpr ResourceID kAppInfoView{100};
/// The folder of resources/ that holds the view.
inline constexpr const char* kAboutBoxResources = "feedback_about";

inline constexpr auto kAppInfoDialogBoss = IdFromName<ClassID>("AppInfoDialogBoss");
inline constexpr ImplementationOf<IDialogController> kAppInfoDialogControllerImpl{40711};
inline constexpr ImplementationOf<IActionComponent> kAboutMenuComponentImpl{296};

namespace AppInfo {

/// Only in a right-to-left interface: the dialog's heading.
inline constexpr WidgetID kHeading{317};
inline constexpr WidgetID kVersionLabel{40762};
inline constexpr WidgetID kVersion{40769};
inline constexpr WidgetID kComponents{40777};

} // namespace AppInfo
