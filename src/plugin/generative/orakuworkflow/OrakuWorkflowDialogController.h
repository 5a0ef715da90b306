#pragma once

#include "hostlib/dialogs/CDialogController.h"

/// Lets the AI workflow dialog close only from a page whose OK button ends it ("OK" or "kClose"), and leaves its
/// outcome on the dialog's boss: cancelled, completed and the last error.
class OrakuWorkflowDialogController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    [[nodiscard]] WidgetID ValidateDialogFields() override;
    void UserCancelled() override;
    void InitializeDialogFields() override;
    void ApplyDialogFields(WidgetID widget) override;
};
