// The progress-bar manager, on the application object.
#include "hostlib/session/application/IHostApplication.h"
#include "plugin/feedback/progressbar/ProgressBarIds.h"
#include "plugin/feedback/progressbar/WProgressBarManager.h"

REGISTER_IMPLEMENTATION(WProgressBarManager, kWProgressBarManagerImpl);

const AddIn kProgressBarManagerOnApplication{kApplicationBoss, {kWProgressBarManagerImpl}};
