#pragma once

#include "hostlib/actions/IActionComponent.h"
#include "hostlib/dialogs/IDialogController.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/IObserver.h"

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

inline constexpr ImplementationOf<IObserver> kAppInfoDialogObserverImpl{40714};

namespace AppInfo {

inline constexpr WidgetID kSessionObjects{40772};
inline constexpr WidgetID kApplicationObjects{40773};
inline constexpr WidgetID kPlugInCount{40743};
inline constexpr WidgetID kPlugIns{40774};

/// Writes the front document's log beside it; enabled only for a document that has a file.
inline constexpr WidgetID kWriteLogButton{40784};
inline constexpr WidgetID kDocumentName{40706};
inline constexpr WidgetID kDocumentObjects{40708};
inline constexpr WidgetID kByteOrder{40718};
inline constexpr WidgetID kFormatVersion{40712};
inline constexpr WidgetID kSpreadCount{40714};
inline constexpr WidgetID kPageItemCount{40716};
inline constexpr WidgetID kReferenceCount{40720};
inline constexpr WidgetID kMissingPlugIns{40722};
inline constexpr WidgetID kVersionRecordCount{40725};
inline constexpr WidgetID kVersionRecords{40727};
inline constexpr WidgetID kDocumentLog{40731};

} // namespace AppInfo
