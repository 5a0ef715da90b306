/*
 * Installs the alert dialogs for its lifetime, then puts the earlier presenter back.
 */
#include "host/app/FrameAlerts.h"

#include "host/app/HostEnvironment.h"
#include "hostlib/dialogs/AlertDialog.h"

FrameAlerts::FrameAlerts()
    : earlier_(AlertDialog::Install([] { return OpenedFrame(); }))
{
}

FrameAlerts::~FrameAlerts()
{
    CAlert::SetDialogPresenter(std::move(earlier_));
}
