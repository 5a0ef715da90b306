// The drag-and-drop controller on the session, and the drop-target registrar for the application frame's window.
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "plugin/tools/dragdrop/Lm_DDTargetRegistrar.h"
#include "plugin/tools/dragdrop/WDragDropController.h"

namespace {

constexpr ImplementationOf<IDragDropController> kWDragDropControllerImpl{29953};
REGISTER_IMPLEMENTATION(WDragDropController, kWDragDropControllerImpl);
constexpr ImplementationOf<IDDTargetRegistrar> kDDTargetRegistrarImpl{30011};
REGISTER_IMPLEMENTATION(Lm_DDTargetRegistrar, kDDTargetRegistrarImpl);

const AddIn kControllerOnSession{kSessionBoss, {kWDragDropControllerImpl}};
const AddIn kRegistrarOnApplication{kApplicationBoss, {kDDTargetRegistrarImpl}};

} // namespace
