#pragma once

#include "hostlib/widgets/alerts/CAlert.h"

/// While it lives, alerts are real modal dialogs over the main frame; before the frame goes, they go back to what was
/// in place, so that none is shown over a window that no longer exists.
class FrameAlerts {
public:
    FrameAlerts();
    ~FrameAlerts();

    FrameAlerts(const FrameAlerts&) = delete;
    FrameAlerts& operator=(const FrameAlerts&) = delete;

private:
    CAlert::DialogPresenter earlier_;
};
