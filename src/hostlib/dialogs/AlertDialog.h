#pragma once

#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/windows/core/Types.h"

#include <functional>

class DialogWindow;

/// The dialog that shows a CAlert: its message above, the "Don't show again" box if it is offered, and its buttons in
/// a row at the end, the default one in the accent colour. It is modal over its owner.
class AlertDialog {
public:
    /// Told once the dialog is up and before it runs, as tests that drive it by the keyboard need.
    using ShownListener = std::function<void(DialogWindow& dialog)>;

    /// Shows the alert over the owner and waits for the user's answer.
    static CAlert::Answer Run(HWND owner, const CAlert::Request& request, const ShownListener& onShown = {});

    /// Makes CAlert show its alerts in this dialog over the owner's window, which the getter gives at each alert, as
    /// the front window changes; answers the presenter that was in place.
    static CAlert::DialogPresenter Install(std::function<HWND()> owner);
};
