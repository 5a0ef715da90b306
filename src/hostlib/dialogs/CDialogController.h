#pragma once

#include "hostlib/dialogs/IDialogController.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/control_data/IDropDownStrings.h"

/// The base of a dialog's controller. A dialog's own overrides InitializeDialogFields, ValidateDialogFields,
/// ApplyDialogFields and UserCancelled as it needs, and reads and sets its fields with the operations here.
class CDialogController : public CZqUnknown<IDialogController> {
public:
    using CZqUnknown::CZqUnknown;

    void InitializeDialogFields() override { }
    [[nodiscard]] WidgetID ValidateDialogFields() override { return kInvalidWidgetID; }
    void ApplyDialogFields(WidgetID) override { }
    void UserCancelled() override { }
    void ResetDialogFields() override { InitializeDialogFields(); }

    bool ApplyDialog(WidgetID widget) override;
    void CancelDialog() override { UserCancelled(); }

    void SetTextControlData(WidgetID widget, const ZqString& text, IPanelControlData* panel = nullptr,
                            bool invalidate = true, bool notify = true) override;
    [[nodiscard]] ZqString GetTextControlData(WidgetID widget, IPanelControlData* panel = nullptr) override;
    void SetTextValue(WidgetID widget, ZqReal value, IPanelControlData* panel = nullptr, bool invalidate = true,
                      bool notify = true) override;
    [[nodiscard]] ZqReal GetTextValue(WidgetID widget, IPanelControlData* panel = nullptr) override;
    void SetTriStateControlData(WidgetID widget, bool selected, IPanelControlData* panel = nullptr,
                                bool invalidate = true, bool notify = true) override;
    [[nodiscard]] ITriStateControlData::TriState GetTriStateControlData(WidgetID widget,
                                                                        IPanelControlData* panel = nullptr) override;

    /// The entries of a drop-down of `panel`, or of the dialog, at any depth; empty when there is no such drop-down.
    [[nodiscard]] InterfacePtr<IDropDownStrings> QueryListControlDataInterface(WidgetID widget,
                                                                               IPanelControlData* panel = nullptr) const
    {
        return InterfacePtr<IDropDownStrings>(FindField(widget, panel).get());
    }

protected:
    /// The dialog's own panel.
    [[nodiscard]] InterfacePtr<IPanelControlData> GetPanel() const { return InterfacePtr<IPanelControlData>(this); }
    /// A field of `panel`, or of the dialog, at any depth.
    [[nodiscard]] InterfacePtr<IControlView> FindField(WidgetID widget, IPanelControlData* panel) const;
    /// Gives the field the focus with its text selected, so that typing replaces it.
    void FocusField(WidgetID widget) const;

private:
    /// The first field whose validation fails, having told the user why.
    [[nodiscard]] WidgetID ValidateFieldTexts();
};
