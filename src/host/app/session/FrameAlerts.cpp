/*
 * Installs a dialog presenter for alerts and puts the earlier one back on destruction.
 */
#include "host/app/session/FrameAlerts.h"

#include "host/app/session/HostEnvironment.h"
#include "hostlib/dialogs/AlertDialog.h"

// The frame is passed as a function, so it is looked up when that is called, not here.
FrameAlerts::FrameAlerts()
    : earlier_(AlertDialog::Install([] { return OpenedFrame(); }))
{
}

FrameAlerts::~FrameAlerts()
{
    CAlert::SetDialogPresenter(std::move(earlier_));
}
