#pragma once

#include "hostlib/dialogs/CDialogController.h"

class ISubject;

/// Runs the custom presets dialog. The names and sizes on the dialog's panel are the one copy that it edits: a list of
/// the presets' names, and the fields of the one being added or changed. Its opener writes them to the presets file
/// once the dialog is confirmed.
class PageSizePresetInfoDialogController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override;
    [[nodiscard]] WidgetID ValidateDialogFields() override;
    void ApplyDialogFields(WidgetID widget) override;
    void UserCancelled() override;
    bool ApplyDialog(WidgetID widget) override;

    /// Shows the selected preset in the fields, or clears the name when none is selected.
    void PresetSelectionChanged();
    /// Delete removes the selected preset; Add/Change adds or changes the one that the fields show.
    void PresetButtonClicked(WidgetID widget);
    /// The portrait and landscape buttons turn the size in the fields to match.
    void OrientationChanged();
    /// Enables the buttons for what the fields now hold, after the user changed the field of `changed`.
    void UpdatePresetButtons(ISubject* changed);

private:
    /// The width or the height field when it holds no size greater than 0, having told the user; else none.
    [[nodiscard]] WidgetID ValidatePageSize();
    void RefreshPresetList(int32_t index);
    /// Adds the preset that the fields show, or changes the preset of that name; answers whether it did either.
    bool ApplyPresetEdit();
    /// Why the name in the field cannot be used, or nothing.
    void ShowNameMessage(ZqString message);
    void ShowOrientation(ZqReal width, ZqReal height);
    [[nodiscard]] int32_t FindPresetRowByName(const ZqString& name) const;
    [[nodiscard]] int32_t SelectedRow() const;
    void EnableWidget(WidgetID widget, bool enable) const;

    int32_t editCount_ = 0;
};
