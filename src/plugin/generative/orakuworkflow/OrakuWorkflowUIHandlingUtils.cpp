/*
 * Switches the AI workflow dialog between its pages by showing, enabling and labelling widgets
 * that are looked up anew for each change. Nothing is kept here: the state lives in the widgets
 * and in the IOrakuWorkflowUIData of the same boss, which must be filled before the title, the
 * consent page or the generic error page is shown. The message and error pages start from
 * ShowMessage and then override parts of it, so what follows that call must stay behind it.
 */
#include "plugin/generative/orakuworkflow/OrakuWorkflowUIHandlingUtils.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/dialogs/IDialog.h"
#include "hostlib/generative/IOrakuWorkflowUIData.h"
#include "hostlib/generative/OrakuWorkflowManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IViewAdjustmentUtils.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/progress/IProgressBarControlData.h"
#include "hostlib/window/IKeyFocusArbiter.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/generative/orakuworkflow/OrakuWorkflowIDs.h"

using namespace OrakuWorkflowWidgets;
namespace labels = OrakuWorkflowLabels;

namespace {

constexpr char kGenericProgressKey[] = "kOrakuWorkflowGenericProgressMessage";
constexpr char kEnterpriseAccessKey[] = "kOrakuWorkflowEnterpriseAccess";
constexpr char kNotLoggedInKey[] = "kOrakuWorkflowUserNotLoggedInLater";

// The result is empty when the dialog has no panel data, and the helpers below test for an empty
// result and then do nothing. A page can thus name a widget that is not there without harm to its
// other steps.
InterfacePtr<IControlView> Find(IZqUnknown* dialog, WidgetID widget)
{
    const InterfacePtr<IPanelControlData> panel(dialog);
    return panel ? panel->FindWidget(widget, kSearchAllLevels) : InterfacePtr<IControlView>{};
}

void Show(IZqUnknown* dialog, WidgetID widget, bool show)
{
    if (const auto view = Find(dialog, widget))
        view->Show(show);
}

void Enable(IZqUnknown* dialog, WidgetID widget, bool enable)
{
    if (const auto view = Find(dialog, widget))
        view->Enable(enable, true);
}

/// A button's label, as a key that the button shows through the string tables.
void Label(IZqUnknown* dialog, WidgetID button, const char* key)
{
    // The key itself is handed over, so what is read back from the button may be the key or its
    // translation; IsLabel accepts both.
    if (const InterfacePtr<ITextControlData> text{Find(dialog, button).get()})
        text->SetString(ZqString(key), true, true);
}

/// Shown and enabled, with that label; the order in which a page names these is the page's.
void ReadyOKButton(IZqUnknown* dialog, const char* key)
{
    Show(dialog, kOKButtonWidgetID, true);
    Enable(dialog, kOKButtonWidgetID, true);
    Label(dialog, kOKButtonWidgetID, key);
}

void ReadyCancelButton(IZqUnknown* dialog, const char* key)
{
    Enable(dialog, kCancelButtonWidgetID, true);
    Show(dialog, kCancelButtonWidgetID, true);
    Label(dialog, kCancelButtonWidgetID, key);
}

void FocusWidget(IZqUnknown* dialog, WidgetID widget)
{
    if (const InterfacePtr<IPanelControlData> panel{dialog})
        (void)panel->SetKeyboardFocus(widget);
}

/// The whole dialog, at once rather than at the next paint.
void RedrawNow(IZqUnknown* dialog)
{
    if (const InterfacePtr<IControlView> view{dialog})
        view->Invalidate(true);
}

InterfacePtr<IOrakuWorkflowUIData> DataOf(IZqUnknown* dialog)
{
    return InterfacePtr<IOrakuWorkflowUIData>(dialog);
}

} // namespace

namespace OrakuWorkflowUIHandlingUtils {

// For the key "kClose" a label matches if it reads "kClose" or whatever the string tables give for
// it. Comparing with one form alone would make the answer depend on whether the button has already
// translated its label.
bool IsLabel(const ZqString& label, const char* key)
{
    const ZqString asKey(key);
    return label.IsEqual(asKey) || label.IsEqual(asKey.Translated());
}

void CancelDialogWorkflow(IZqUnknown* dialog)
{
    const auto data = DataOf(dialog);
    if (!data)
        return;
    // The manager finds the run by type and id, so the id must have been stored in the data before
    // this can reach the right workflow.
    if (OrakuWorkflowManager::GetInstance().CancelWorkflow(data->GetWorkflowType(), data->GetWorkflowId())
        != OrakuTypes::ErrorCode::kSuccess)
        ASSERT_FAIL("Failed to cancel");
}

// Compares the node that owns the focus with the nodes hosted by the two buttons, by address.
// Focus held by another widget is left alone.
void ReleaseButtonKeyFocus(IZqUnknown* dialog)
{
    const auto focus = FromApplication<IKeyFocusArbiter>();
    const lumoui::ui::UI_Node* owner = focus ? focus->GetFocusOwner() : nullptr;
    if (!owner)
        return;
    for (const WidgetID button : {kOKButtonWidgetID, kCancelButtonWidgetID}) {
        const InterfacePtr<IHostedWidgetNode> hosted(Find(dialog, button).get());
        if (hosted && hosted->GetNode() == owner) {
            focus->ReleaseFocus(true);
            // There is one focus owner, so the second button needs no look once the first has
            // matched.
            return;
        }
    }
}

// A missing button or one without text data gives an empty string.
ZqString GetOKButtonLabel(IZqUnknown* dialog)
{
    const InterfacePtr<ITextControlData> text(Find(dialog, kOKButtonWidgetID).get());
    return text ? text->GetString() : ZqString();
}

void ResetProgressMessage(IZqUnknown* dialog)
{
    // Passed as a key without translation here, so no workflow name is put into it either.
    SetWidgetText(dialog, kProgressText, kGenericProgressKey, false);
}

void RelayoutDialog(IZqUnknown* dialog)
{
    const InterfacePtr<IControlView> view(dialog);
    if (!view)
        return;
    // The utility may be missing or may decline this view; the dialog then keeps its present
    // layout.
    if (const Utils<IViewAdjustmentUtils> layout; layout && layout->CanAdjustLayout(view.get()))
        layout->AdjustLayout(view.get());
}

// The base of the message and error pages. It hides the OK button and names the Cancel button
// "OK", so a page with two buttons must ready the OK button after this call. It leaves
// kRetryAndConsentWidget as it was; the error pages set that one themselves.
void ShowMessage(IZqUnknown* dialog, const ZqString& text, bool translate)
{
    Show(dialog, kWorkingPanel, false);
    Show(dialog, kMessagePanel, true);
    Show(dialog, kOKButtonWidgetID, false);
    Show(dialog, kExtraWidget, false);
    ReadyCancelButton(dialog, labels::kOK);
    SetWidgetText(dialog, kMessageText, text, translate);
    FocusWidget(dialog, kInvalidWidgetID);
}

void ShowProgress(IZqUnknown* dialog, const ZqString& text, std::uint16_t value)
{
    Show(dialog, kMessagePanel, false);
    Show(dialog, kWorkingPanel, true);
    // The working panel holds both groups, so showing the panel is not enough: after the consent
    // page the consent group would still be the visible one.
    Show(dialog, kConsentGroup, false);
    Show(dialog, kProgressGroup, true);
    SetWidgetText(dialog, kProgressText, text, false);
    Show(dialog, kOKButtonWidgetID, false);
    Show(dialog, kExtraWidget, false);
    ReadyCancelButton(dialog, labels::kCancel);
    // Disabled as well as hidden while the workflow runs. ReadyOKButton undoes both, which is why
    // the other pages bring the button back through it.
    Enable(dialog, kOKButtonWidgetID, false);
    // The value goes to the bar as given, with no check of its range here.
    if (const InterfacePtr<IProgressBarControlData> bar{Find(dialog, kProgressBar).get()})
        bar->SetValue(value);
    RedrawNow(dialog);
    RelayoutDialog(dialog);
    // Comes last, when the OK button is already hidden, so that neither button keeps the keyboard
    // focus on the progress page.
    ReleaseButtonKeyFocus(dialog);
}

// Changes no visibility and no text, so it suits frequent reports while the progress page is
// already up; it brings up no page by itself.
void SetProgressValue(IZqUnknown* dialog, std::uint16_t value)
{
    if (const InterfacePtr<IProgressBarControlData> bar{Find(dialog, kProgressBar).get()})
        bar->SetValue(value);
    RedrawNow(dialog);
}

void ShowErrorWithRetry(IZqUnknown* dialog, const ZqString& text, bool translate)
{
    ShowMessage(dialog, text, translate);
    Show(dialog, kRetryAndConsentWidget, true);
    Show(dialog, kExtraWidget, false);
    // Brings back the button that ShowMessage has just hidden. The label matters beyond its looks,
    // since it is what tells a press for a retry from one that starts or closes.
    ReadyOKButton(dialog, labels::kRetry);
    // ShowMessage has left this button reading "OK"; here it becomes "Cancel" again, as OK now
    // means retry.
    ReadyCancelButton(dialog, labels::kCancel);
    RelayoutDialog(dialog);
    // Has to follow both ShowMessage, which sets the focus to kInvalidWidgetID, and ReadyOKButton,
    // which makes the button visible and enabled.
    FocusWidget(dialog, kOKButtonWidgetID);
}

void SetWidgetText(IZqUnknown* dialog, WidgetID widget, const ZqString& text, bool translate)
{
    const InterfacePtr<ITextControlData> data(Find(dialog, widget).get());
    if (!data)
        return;
    // Works on a copy, as translation and replacement change the string in place and the caller's
    // text is const.
    ZqString shown = text;
    if (translate) {
        (void)shown.Translate();
        const auto workflow = DataOf(dialog);
        const ZqString name = workflow ? workflow->GetWorkflowName() : ZqString();
        const ZqString none;
        // Comes after the translation because the parameter stands in the translated text. The
        // workflow's name was already translated when the data was filled; without data the
        // parameter becomes empty.
        StringUtils::ReplaceStringParameters(&shown, name, none, none, none, none, none, none);
    }
    data->SetString(shown, true, true);
}

void SetDialogTitle(IZqUnknown* dialog)
{
    const InterfacePtr<IDialog> window(dialog);
    const auto data = DataOf(dialog);
    // Takes the title as InitializeData translated it, so calling this before the data is filled
    // would set an empty title.
    if (window && data)
        window->SetTitle(data->GetWorkflowTitle());
}

void ShowEnterpriseAccessMessage(IZqUnknown* dialog)
{
    // Translated here, unlike the texts that come finished from the data, so the workflow's name
    // can be put into it.
    ShowMessage(dialog, kEnterpriseAccessKey, true);
    RelayoutDialog(dialog);
    ReleaseButtonKeyFocus(dialog);
}

void ShowErrorWithClose(IZqUnknown* dialog, const ZqString& text)
{
    // The caller's text goes through unchanged, with no workflow name filled in.
    ShowMessage(dialog, text, false);
    Show(dialog, kRetryAndConsentWidget, false);
    Show(dialog, kExtraWidget, false);
    ReadyOKButton(dialog, labels::kClose);
    ReleaseButtonKeyFocus(dialog);
    RelayoutDialog(dialog);
}

void ShowGenericError(IZqUnknown* dialog)
{
    const auto data = DataOf(dialog);
    // Not translated at this point: for the recovery the message is already a finished text with
    // the file name in it, and a further replacement could take a caret in that name for a
    // parameter.
    ShowMessage(dialog, data ? data->GetErrorMessage() : ZqString(), false);
    Show(dialog, kRetryAndConsentWidget, false);
    // Overrides the hiding done in ShowMessage, and only if the opener gave a message at the last
    // InitializeData. Without data the widget stays hidden.
    Show(dialog, kExtraWidget, data && data->HasCustomMessage());
    ReadyOKButton(dialog, labels::kClose);
    ReleaseButtonKeyFocus(dialog);
    RelayoutDialog(dialog);
}

void ShowConsent(IZqUnknown* dialog)
{
    Show(dialog, kWorkingPanel, true);
    Show(dialog, kMessagePanel, false);
    // The reverse of the progress page: same panel, other group. Both groups are set so that the
    // result does not depend on the page before.
    Show(dialog, kConsentGroup, true);
    Show(dialog, kProgressGroup, false);
    Show(dialog, kConsentWidget, true);
    Show(dialog, kRetryAndConsentWidget, true);
    Show(dialog, kExtraWidget, false);
    ReadyOKButton(dialog, labels::kContinue);
    ReadyCancelButton(dialog, labels::kCancel);
    const auto data = DataOf(dialog);
    // InitializeData has already translated the consent text and, for the recovery, put the file
    // name into it, so it is shown as it stands.
    SetWidgetText(dialog, kConsentText, data ? data->GetConsentMessage() : ZqString(), false);
    RelayoutDialog(dialog);
    // Placed after ReadyOKButton, so the focus goes to a button that is already visible and
    // enabled.
    FocusWidget(dialog, kOKButtonWidgetID);
}

void ShowNotLoggedInMessage(IZqUnknown* dialog)
{
    ShowMessage(dialog, kNotLoggedInKey, true);
    RelayoutDialog(dialog);
    ReleaseButtonKeyFocus(dialog);
}

} // namespace OrakuWorkflowUIHandlingUtils
