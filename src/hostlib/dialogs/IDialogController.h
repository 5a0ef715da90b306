#pragma once

#include "hostlib/base/ZqReal.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"

/// Runs a dialog's fields: fills them when it opens or is reset, checks them before it applies them, and applies or
/// drops them. The operations that read and set a field find it by its widget id in `panel`, or with none in the
/// dialog's own panel, at any depth.
class IDialogController : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1578};

    virtual void InitializeDialogFields() = 0;
    /// The widget whose value is wrong, having told the user why; `kInvalidWidgetID` when all are right.
    [[nodiscard]] virtual WidgetID ValidateDialogFields() = 0;
    /// `widget` is the one that applied the dialog, as its OK button.
    virtual void ApplyDialogFields(WidgetID widget) = 0;
    virtual void UserCancelled() = 0;
    /// The dialog is closing, however it closes: applied, cancelled or closed by its opener.
    virtual void ClosingDialog() { }
    /// Brings back what the fields held as the dialog opened.
    virtual void ResetDialogFields() = 0;

    /// Checks each field's validation, then ValidateDialogFields; a wrong field gets the focus back, and the message
    /// of its validation. When all are right, applies them; answers whether it did.
    virtual bool ApplyDialog(WidgetID widget) = 0;
    virtual void CancelDialog() = 0;

    virtual void SetTextControlData(WidgetID widget, const ZqString& text, IPanelControlData* panel = nullptr,
                                    bool invalidate = true, bool notify = true) = 0;
    [[nodiscard]] virtual ZqString GetTextControlData(WidgetID widget, IPanelControlData* panel = nullptr) = 0;
    /// A number in a field; a text field that holds none reads as 0.
    virtual void SetTextValue(WidgetID widget, ZqReal value, IPanelControlData* panel = nullptr, bool invalidate = true,
                              bool notify = true) = 0;
    [[nodiscard]] virtual ZqReal GetTextValue(WidgetID widget, IPanelControlData* panel = nullptr) = 0;
    virtual void SetTriStateControlData(WidgetID widget, bool selected, IPanelControlData* panel = nullptr,
                                        bool invalidate = true, bool notify = true) = 0;
    [[nodiscard]] virtual ITriStateControlData::TriState GetTriStateControlData(WidgetID widget,
                                                                                IPanelControlData* panel = nullptr) = 0;
};
