#include "hostlib/session/application/IHostApplication.h"
#include "plugin/shell/frame/FrameShowState.h"
#include "plugin/shell/frame/WAppFrameWindow.h"
#include "plugin/shell/frame/WKeyBoard.h"
#include "plugin/shell/frame/WMonitorInfo.h"
#include "plugin/shell/frame/WUserInterface.h"
#include "plugin/shell/frame/api/FrameIds.h"

namespace {

REGISTER_IMPLEMENTATION(WAppFrameWindow, kAppFrameWindowImpl);
REGISTER_IMPLEMENTATION(WMonitorInfo, kMonitorInfoImpl);
REGISTER_IMPLEMENTATION(WUserInterface, kUserInterfaceImpl);
REGISTER_IMPLEMENTATION(WKeyBoard, kKeyBoardImpl);
REGISTER_IMPLEMENTATION(FrameShowState, kFrameShowStateImpl);

// The frame is the application's, and so are the services that place it.
const AddIn kOnApplication{
    kApplicationBoss, {kAppFrameWindowImpl, kMonitorInfoImpl, kUserInterfaceImpl, kKeyBoardImpl, kFrameShowStateImpl}};

} // namespace
