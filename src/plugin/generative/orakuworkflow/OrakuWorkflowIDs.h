#pragma once

#include "hostlib/dialogs/IDialogController.h"
#include "hostlib/generative/IOrakuWorkflowUIData.h"
#include "hostlib/object_model/Ids.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/IObserver.h"

// The AI workflow dialog's boss, implementations and widgets.

inline constexpr auto kOrakuWorkflowDialogBoss = IdFromName<ClassID>("OrakuWorkflowDialogBoss");
/// The dialog's view, among the plug-in's.
inline constexpr ResourceID kOrakuWorkflowDialogView{137372};

inline constexpr ImplementationOf<IDialogController> kOrakuWorkflowDialogControllerImpl{137373};
inline constexpr ImplementationOf<IObserver> kOrakuWorkflowDialogObserverImpl{137374};
inline constexpr ImplementationOf<IOrakuWorkflowUIData> kOrakuWorkflowUIDataImpl{137375};

namespace OrakuWorkflowWidgets {

inline constexpr WidgetID kProgressBar{137255};
inline constexpr WidgetID kProgressText{137256};
inline constexpr WidgetID kProgressGroup{137257};
inline constexpr WidgetID kConsentText{137258};
inline constexpr WidgetID kConsentGroup{137259};
/// Holds the progress and the consent groups.
inline constexpr WidgetID kWorkingPanel{137260};
inline constexpr WidgetID kMessageText{137261};
inline constexpr WidgetID kMessagePanel{137263};
/// The opener's own message, on the generic error page.
inline constexpr WidgetID kExtraWidget{137274};
inline constexpr WidgetID kRetryAndConsentWidget{137275};
inline constexpr WidgetID kConsentWidget{137276};

} // namespace OrakuWorkflowWidgets

/// The labels of the dialog's buttons, each a key of the string tables. The OK button's tells the dialog what a press
/// of it means.
namespace OrakuWorkflowLabels {

inline constexpr char kOK[] = "OK";
inline constexpr char kCancel[] = "Cancel";
inline constexpr char kRetry[] = "Retry";
inline constexpr char kContinue[] = "Continue";
inline constexpr char kYes[] = "Yes";
inline constexpr char kClose[] = "kClose";

} // namespace OrakuWorkflowLabels
