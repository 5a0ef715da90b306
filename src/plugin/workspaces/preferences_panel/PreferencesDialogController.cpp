/*
 * Passes each step of the Preferences dialog on to its panels' controllers. Filling the fields
 * lists the panels, has the selector on the same boss make them, fills each one and then shows the
 * current one. Validation stops at the first panel that refuses, while applying and cancelling go
 * to every controller, whether its panel is shown or not.
 */
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/control_data/IStringRowsData.h"
#include "plugin/workspaces/preferences_panel/PreferencesDialog.h"

namespace {

using namespace PreferencesDialog;

/// Runs the Preferences dialog: each panel's controller fills, applies or cancels that panel, so that OK applies
/// every panel's changes and Cancel takes back those that applied at once.
class PreferencesDialogController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override
    {
        const InterfacePtr<IPrefsPanelSelector> selector(this);
        if (!selector)
            return;
        // The rows must be there before SwitchToPanel selects one of them.
        ListPanels();
        for (const auto& panel : selector->GetPanels())
            if (const InterfacePtr<IDialogController> controller{panel.get()})
                controller->InitializeDialogFields();
        // A panel chosen before the panels were made was only noted; this call puts it into the
        // dialog.
        selector->SwitchToPanel(selector->GetCurrentPanel());
    }

    WidgetID ValidateDialogFields() override
    {
        for (const auto& controller : Controllers())
            if (const WidgetID refused = controller->ValidateDialogFields(); refused != kInvalidWidgetID)
                return refused;
        return kInvalidWidgetID;
    }

    void ApplyDialogFields(WidgetID widget) override
    {
        for (const auto& controller : Controllers())
            controller->ApplyDialogFields(widget);
    }

    void UserCancelled() override
    {
        for (const auto& controller : Controllers())
            controller->CancelDialog();
    }

private:
    // Asked afresh at each call, in the order of the panels. A panel without a controller is left
    // out; without a selector the result is empty and validation refuses nothing.
    [[nodiscard]] std::vector<InterfacePtr<IDialogController>> Controllers() const
    {
        std::vector<InterfacePtr<IDialogController>> controllers;
        const InterfacePtr<IPrefsPanelSelector> selector(this);
        if (!selector)
            return controllers;
        for (const auto& panel : selector->GetPanels())
            if (InterfacePtr<IDialogController> controller{panel.get()})
                controllers.push_back(std::move(controller));
        return controllers;
    }

    void ListPanels() const
    {
        const InterfacePtr<IStringRowsData> list(FindField(kPanelList, nullptr).get());
        // Filling the fields a second time must not list the panels twice.
        if (!list || list->Length() > 0)
            return;
        for (const Panel& panel : OfferedPanels())
            list->AddString(panel.name);
    }
};

} // namespace

REGISTER_IMPLEMENTATION(PreferencesDialogController, kPreferencesDialogControllerImpl);
