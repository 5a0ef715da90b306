#pragma once

#include "hostlib/dialogs/IDialog.h"
#include "hostlib/dialogs/IDialogController.h"
#include "hostlib/observers/CObserver.h"

/// The base of a dialog's observer: it hears the OK, Cancel and Reset buttons and has the controller answer them. A
/// dialog's own observer attaches to more widgets after the base does, and detaches before it.
class CDialogObserver : public CObserver {
public:
    using CObserver::CObserver;

    void AutoAttach() override;
    void AutoDetach() override;
    /// OK applies the fields once they are valid and closes the dialog; Cancel drops them and closes it; Reset
    /// fills them again.
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;

protected:
    /// Attaches to, or detaches from, a widget of the dialog found at any depth; false when there is none.
    bool AttachToWidget(WidgetID widget, ZqIID protocol);
    void DetachFromWidget(WidgetID widget, ZqIID protocol);
    [[nodiscard]] InterfacePtr<IPanelControlData> GetPanel() const { return InterfacePtr<IPanelControlData>(this); }
};
