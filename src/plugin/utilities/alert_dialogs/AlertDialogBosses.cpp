/*
 * Declares the three alert dialog classes, each building on kDialogBoss and adding its own
 * controller. The apply-to-all alert and the warning with cancel also add an observer.
 */
#include "hostlib/dialogs/DialogImplementations.h"
#include "plugin/utilities/alert_dialogs/AlertDialogImplementations.h"
#include "plugin/utilities/alert_dialogs/api/AlertDialogIDs.h"

// The dialogs' bosses, which their views name by class.

namespace {

const BossClass kApplyAllAlertDialog{
    kApplyAllAlertDialogBoss, kDialogBoss, {kApplyAllAlertDlgControllerImpl, kApplyAllAlertDlgObserverImpl}};
const BossClass kWarningWithCancelDialog{kWarningWithCancelDialogBoss,
                                         kDialogBoss,
                                         {kWarningWithCancelDlgControllerImpl, kWarningWithCancelDlgObserverImpl}};
// Its answers come from the controller alone, so no observer is listed.
const BossClass kWarningWithDontShowDialog{kWarningWithDontShowDialogBoss, kDialogBoss, {kWarningWithDontShowDCImpl}};

} // namespace
