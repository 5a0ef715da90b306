#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>

/// The pages of the AI workflow dialog and the changes to its widgets. Each function takes the dialog as any
/// interface of its boss and finds the widgets by number at any depth; a page sets the widgets it names, and a widget
/// that it does not name keeps its state from the page before.
namespace OrakuWorkflowUIHandlingUtils {

/// Cancels the dialog's workflow through the manager; a failure is reported and changes no page.
void CancelDialogWorkflow(IZqUnknown* dialog);
/// Takes the keyboard focus from the OK or the Cancel button when either holds it.
void ReleaseButtonKeyFocus(IZqUnknown* dialog);
[[nodiscard]] ZqString GetOKButtonLabel(IZqUnknown* dialog);
void ResetProgressMessage(IZqUnknown* dialog);
/// Lays the dialog out afresh once widgets were shown or hidden, when the layout utility can.
void RelayoutDialog(IZqUnknown* dialog);
/// A message page with one button, the Cancel button reading "OK".
void ShowMessage(IZqUnknown* dialog, const ZqString& text, bool translate);
void ShowProgress(IZqUnknown* dialog, const ZqString& text, std::uint16_t value);
/// Moves only the bar, and draws the dialog at once.
void SetProgressValue(IZqUnknown* dialog, std::uint16_t value);
void ShowErrorWithRetry(IZqUnknown* dialog, const ZqString& text, bool translate);
/// With `translate`, the text is translated and the workflow's name is put into its first parameter.
void SetWidgetText(IZqUnknown* dialog, WidgetID widget, const ZqString& text, bool translate);
void SetDialogTitle(IZqUnknown* dialog);
void ShowEnterpriseAccessMessage(IZqUnknown* dialog);
/// The text is not translated here; the widget shows a key through the string tables.
void ShowErrorWithClose(IZqUnknown* dialog, const ZqString& text);
void ShowGenericError(IZqUnknown* dialog);
void ShowConsent(IZqUnknown* dialog);
void ShowNotLoggedInMessage(IZqUnknown* dialog);

/// Whether a button's label, which the host's buttons keep as shown, is the one of that key.
[[nodiscard]] bool IsLabel(const ZqString& label, const char* key);

} // namespace OrakuWorkflowUIHandlingUtils
