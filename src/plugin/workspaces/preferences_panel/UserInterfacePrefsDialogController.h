#pragma once

#include "hostlib/commands/CmdUtils.h"
#include "hostlib/dialogs/CDialogController.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"

#include <optional>

/// Runs the Interface panel. Most settings take effect when the dialog is confirmed; the brightness, the pasteboard
/// colour and the panel-tab size take effect as soon as they are changed, so that the user sees them on every window,
/// and Cancel puts them back.
///
/// The live changes are made inside one abortable command sequence that the panel opens as it is filled: Cancel aborts
/// it, which takes back every change of the panel with no step left to undo, and OK ends it as one step.
class UserInterfacePrefsDialogController final : public CDialogController {
public:
    using CDialogController::CDialogController;
    ~UserInterfacePrefsDialogController() override;

    void InitializeDialogFields() override;
    void ApplyDialogFields(WidgetID widget) override;
    void UserCancelled() override;

private:
    void SaveLiveSettings();
    void ShowLists();
    void ShowCheckBoxes();
    void ShowDragDrawing();
    void ShowLiveSettings();
    void ApplyLiveDrawing(Facade::IUserInterfacePreferencesFacade& facade) const;
    void ApplyGreeking(Facade::IUserInterfacePreferencesFacade& facade) const;
    void EndPreview();

    ZqReal savedBrightness_ = 0.0;
    int32_t savedPasteboardColor_ = 0;
    bool savedPanelTabHeight_ = true;
    std::optional<CmdUtils::AbortableSequence> preview_;
};
