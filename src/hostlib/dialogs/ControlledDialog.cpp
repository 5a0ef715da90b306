/*
 * Builds a modal dialog around given content, adding OK, Cancel and, if the controller offers it,
 * Reset. The controller fills the content before the window exists; then OK validates, applies and
 * closes, Cancel informs the controller and closes, and Reset leaves the dialog open. Refusals
 * reach the user as an alert over the dialog, both from the controller's validation and from
 * number fields that reject a value on their own. Content can also come from a view resource,
 * which is loaded first and then takes the same path.
 */
#include "hostlib/dialogs/ControlledDialog.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/dialogs/AlertDialog.h"
#include "hostlib/dialogs/DialogController.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/RefusedField.h"
#include "hostlib/dialogs/ViewResource.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/controls/values/NumberField.h"

using namespace lumoui;
using namespace lumoui::controls;

namespace {

// The modal results. Run compares with the first alone, so any other way of ending counts as not
// applied.
constexpr int32_t kApplied = 1;
constexpr int32_t kCancelled = 2;
/// Enough for any range that a field is given, and no trailing zeros.
constexpr int kShownDecimals = 6;

std::u16string TextOf(const char16_t* key)
{
    return ZqString::Key(key).Translated().GetWideString();
}

/// Tells the user why the field was refused, over the dialog, and gives the field the focus with its text selected,
/// so that typing replaces it.
void Refuse(DialogWindow& dialog, const DialogController::Refusal& refusal)
{
    (void)AlertDialog::Run(dialog.GetWindow(), {.message = refusal.message});
    if (refusal.field)
        FocusRefusedField(*refusal.field);
}

ZqString NumberText(double value)
{
    return ZqString::Literal(NumberField::Format(value, kShownDecimals));
}

/// A number field refuses a wrong value itself and keeps the focus; the dialog says why, over itself.
void ExplainRefusals(ui::UI_Node& node, DialogWindow& dialog, bool& explaining)
{
    // Goes through the whole tree, so number fields nested in containers are covered too. The flag
    // is shared by all of them: while one field's alert is up, a refusal by another stays silent
    // as well.
    if (auto* field = dynamic_cast<NumberField*>(&node)) {
        field->SetOnRefuse([&dialog, &explaining, field](NumberField::Refusal) {
            // The alert takes the window's activation; a field that commits on that must not ask twice.
            if (explaining)
                return;
            explaining = true;
            const auto message =
                StringUtils::WithParameters(ZqString::Key(u"$$$/Dialog/NumberRange"),
                                            {NumberText(field->GetMinimum()), NumberText(field->GetMaximum())});
            (void)AlertDialog::Run(dialog.GetWindow(), {.message = message});
            // Selects the refused text, so that typing replaces it.
            field->GetModel().SelectAll();
            field->Invalidate();
            explaining = false;
        });
    }
    for (const auto& child : node.GetChildren())
        ExplainRefusals(*child, dialog, explaining);
}

} // namespace

bool ControlledDialog::Run(HWND owner, const ZqString& title, IntrusivePtr<ui::UI_Node> content,
                           DialogController& controller, const ShownListener& onShown)
{
    auto root = MakeRef<ui::UI_RootNode>();
    auto column = MakeRef<Column>();
    column->SetPadding(4);
    column->SetSpacing(4);
    column->SetStretch(true, true);
    column->AddChild(content);
    auto buttons = MakeRef<Row>();
    buttons->SetSpacing(2);
    auto cancel = MakeRef<Button>(TextOf(u"$$$/Dialog/Cancel"));
    cancel->SetNodeId("cancel");
    auto ok = MakeRef<Button>(TextOf(u"$$$/Dialog/OK"));
    ok->SetNodeId("ok");
    ok->SetDefault(true);
    IntrusivePtr<Button> reset;
    // The pointer stays null when no reset is offered, which the wiring further down tests.
    if (controller.OffersReset()) {
        reset = MakeRef<Button>(TextOf(u"$$$/Dialog/Reset"));
        reset->SetNodeId("reset");
        buttons->AddChild(reset);
    }
    buttons->AddChild(cancel);
    buttons->AddChild(ok);
    column->AddChild(buttons);
    column->SetCrossAlignment(Box::CrossAlignment::kEnd);
    root->AddChild(column);

    // Filling comes before the refusal handlers are attached, so a value refused at this stage
    // raises no alert from them.
    controller.InitializeDialog(*content);
    DialogWindow dialog(owner, title.Translated().GetWideString(), root);
    // Without a window the result is the same as for cancelling, but the controller, although
    // initialized, gets neither an apply nor a cancel call.
    if (!dialog.GetWindow())
        return false;
    bool explaining = false;
    ExplainRefusals(*content, dialog, explaining);
    dialog.SetDefaultButton(ok.get());
    dialog.SetCancelButton(cancel.get());
    ok->SetOnActivate([&] {
        // A refusal returns without ending the modal run, so nothing is applied and the user can
        // correct the field.
        if (const auto refusal = controller.ValidateDialog(*content)) {
            Refuse(dialog, *refusal);
            return;
        }
        // Applied while the dialog and its content are still up, as the controller reads its
        // values from the content.
        controller.ApplyDialog(*content);
        dialog.EndModal(kApplied);
    });
    // Fills the content again without ending the modal run.
    if (reset)
        reset->SetOnActivate([&] { controller.ResetDialog(*content); });
    cancel->SetOnActivate([&] {
        controller.CancelDialog(*content);
        dialog.EndModal(kCancelled);
    });
    // Called after all handlers are set, so a listener can already drive the buttons.
    if (onShown)
        onShown(dialog);
    return dialog.RunModal() == kApplied;
}

bool ControlledDialog::RunFromResource(HWND owner, const ZqString& title, const TyFile& view,
                                       DialogController& controller, const ShownListener& onShown)
{
    auto content = ViewResource::Load(view);
    // Loading gives either the content or a text saying what went wrong. In the second case that
    // text is shown as a warning and the controller is not called at all.
    if (const auto* broken = std::get_if<std::string>(&content)) {
        ZqString message;
        message.SetUTF8String(*broken);
        (void)CAlert::WarningAlert(message);
        return false;
    }
    // The text was ruled out above, so the variant holds the node here and std::get does not
    // throw.
    return Run(owner, title, std::get<IntrusivePtr<ui::UI_Node>>(std::move(content)), controller, onShown);
}
