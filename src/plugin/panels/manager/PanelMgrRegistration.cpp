#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "plugin/panels/manager/DelayedPanelCreationData.h"
#include "plugin/panels/manager/DelayedPanelCreationIdleTask.h"
#include "plugin/panels/manager/PanelMgr.h"

// The session's panel manager, with the records of panels that wait to be made and the task that makes them.

REGISTER_IMPLEMENTATION(PanelMgr, kPanelMgrImpl);

namespace {

const BossClass kPanelMgrClass{kPanelMgrBoss,
                               {kPanelMgrImpl, kAnsweredBy<IPanelMgr, IPrivatePanelMgr>, kDelayedPanelCreationDataImpl,
                                kDelayedPanelCreationIdleTaskImpl.As(kDelayedPanelIdleTaskIID), kSubjectImpl}};

} // namespace
