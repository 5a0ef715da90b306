#include "plugin/shell/frame/WAppFrameEventHandler.h"

#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/window/IWindow.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/windows/input/Input.h"
#include "plugin/shell/frame/api/FrameIds.h"

namespace {

constexpr ImplementationOf<IEventHandler> kAppFrameEventHandlerImpl{328};

} // namespace

REGISTER_IMPLEMENTATION(WAppFrameEventHandler, kAppFrameEventHandlerImpl);
// The frame's, and so the application's, as the frame window is.
const AddIn kOnApplication{kApplicationBoss, {kAppFrameEventHandlerImpl}};

bool WAppFrameEventHandler::HandleEvent(IEvent* event)
{
    if (!event)
        return false;
    const InterfacePtr<IWindow> frame(this);
    switch (event->GetType()) {
    case EventType::kWindowActivated:
        ASSERT_FAIL("WAppFrameEventHandler::Activate still being called.");
        if (frame)
            frame->SetViewFlag();
        return true;
    case EventType::kWindowDeactivated:
        ASSERT_FAIL("WAppFrameEventHandler::Deactivate still being called.");
        if (frame)
            frame->ClearViewFlag();
        return true;
    case EventType::kApplicationDeactivated:
        ASSERT_FAIL("WAppFrameEventHandler::Suspend still being called.");
        return false;
    case EventType::kApplicationActivated:
        ASSERT_FAIL("WAppFrameEventHandler::Resume still being called.");
        return false;
    case EventType::kLButtonDn:
        ASSERT_FAIL("WAppFrameEventHandler::LButtonDn still being called.");
        return false;
    case EventType::kLButtonUp:
        ASSERT_FAIL("WAppFrameEventHandler::LButtonUp still being called.");
        return false;
    case EventType::kKeyDown:
        ASSERT_FAIL("WAppFrameEventHandler::KeyDown still being called.");
        return event->GetVirtualKey() == VK_MENU;
    default:
        return false;
    }
}
