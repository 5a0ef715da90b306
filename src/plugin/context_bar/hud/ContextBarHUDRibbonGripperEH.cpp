#include "plugin/context_bar/hud/ContextBarHUDRibbonGripperEH.h"

#include "hostlib/base/ZqReal.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/events/LmEvent.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/WidgetIds.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/system/Monitors.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPanelMgr.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPrefs.h"

#include <algorithm>
#include <cmath>

namespace {

/// The bar's top left corner stays at least this far inside the monitor's right and bottom edges, in pixels.
constexpr std::int32_t kMonitorMargin = 25;

/// Where the pointer is on the screen, in pixels. The framework's events are in their window's layout units.
ZqPoint PointerOnScreen()
{
    POINT where{};
    GetCursorPos(&where);
    return {ZqReal(where.x), ZqReal(where.y)};
}

/// The monitor under the point, in pixels; none when no monitor is.
std::optional<RECT> MonitorAt(POINT point)
{
    MONITORINFO info;
    const HMONITOR monitor = MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
    if (!monitor || !GetMonitorInfoW(monitor, &info))
        return std::nullopt;
    return info.rcMonitor;
}

std::int32_t KeptOnMonitor(std::int32_t edge, std::int32_t low, std::int32_t high)
{
    return edge < high - kMonitorMargin ? std::max(edge, low) : high - kMonitorMargin;
}

/// The first drag pins the bar, so that the next change of selection leaves it where the user took it.
void PinBar()
{
    const auto prefs = FromWorkspace<IContextBarHUDPrefs>();
    if (!prefs || prefs->GetIsPinned())
        return;
    if (const auto command = CmdUtils::CreateCommand(ContextBarCommands::kSetIsPinned)) {
        SetData<IBooleanValue>(command.get(), true);
        CmdUtils::ProcessCommand(command.get());
    }
}

/// The front document's identifier; empty when no document is open.
std::string FrontDocumentId()
{
    const Utils<FrontDocumentUtils> front;
    const IZqUnknown* document = front ? front->GetFrontDocument() : nullptr;
    const InterfacePtr<IDataBasePrivate> database(document);
    return database ? database->GetDocumentIdentifier() : std::string();
}

/// A drag of the bar is reported at its start, to the application's usage log.
void LogDragStarted()
{
    TySDMEvent event("Creation", "Context Bar", "click", "drag-and-drop");
    event.AddSDMData("ui.view_type", "no-selection");
    event.AddDocID(FrontDocumentId());
    SDMUsageLoggingManager::GetInstance().LogUsageEvent(event, true);
}

constexpr ImplementationOf<IEventHandler> kContextBarHUDRibbonGripperEHImpl{137422};

} // namespace

bool ContextBarHUDRibbonGripperEH::LButtonDn(IEvent* event)
{
    const ZqPoint pointer = PointerOnScreen();
    lastX_ = pointer.x;
    lastY_ = pointer.y;
    if (!dynamic_cast<const LmEvent*>(event)) {
        ASSERT_FAIL("StaticTextEH:LButtonDn: Event has not come from Ostrel");
        return true;
    }
    capture_.emplace(*this);
    LogDragStarted();
    return true;
}

bool ContextBarHUDRibbonGripperEH::MouseMove(IEvent* event)
{
    if (!capture_)
        return false;
    // The button came up where the gripper did not see it, as when another window took the mouse: the framework has
    // ended the capture.
    const auto* lmEvent = dynamic_cast<const LmEvent*>(event);
    const auto* mouse = lmEvent ? lmEvent->GetOstrelMouseEvent() : nullptr;
    if (!mouse || !(mouse->buttons & unsigned(lumoui::ui::MouseButton::kLeft))) {
        capture_.reset();
        return false;
    }
    return capture_->HandlePointerEvent(*mouse);
}

bool ContextBarHUDRibbonGripperEH::LButtonUp(IEvent*)
{
    if (!capture_)
        return false;
    // Where the button came up is the drag's last move.
    DragWindowTo(PointerOnScreen());
    capture_.reset();
    return true;
}

bool ContextBarHUDRibbonGripperEH::ContextBarHUDRibbonGripperCapture::HandlePointerEvent(
    const lumoui::ui::MouseEvent& event)
{
    if (event.type == lumoui::ui::MouseEvent::Type::kMove)
        handler_.DragWindowTo(PointerOnScreen());
    return false;
}

bool ContextBarHUDRibbonGripperEH::DragWindowTo(const ZqPoint& global)
{
    const Utils<IContextBarHUDPanelMgr> manager;
    const auto frame = manager ? manager->GetBarFrame() : std::nullopt;
    if (!frame) {
        ASSERT_FAIL("window");
        return false;
    }
    const std::int32_t x = TruncateZqRealToInt32(global.x);
    const std::int32_t y = TruncateZqRealToInt32(global.y);
    if (std::abs(x - lastX_) < 1e-8 && std::abs(y - lastY_) < 1e-8)
        return false;
    // The move since the last point, not since the press: where the window was held back, pointer and bar drift apart.
    const std::int32_t dx = x - TruncateZqRealToInt32(lastX_);
    const std::int32_t dy = y - TruncateZqRealToInt32(lastY_);
    lastX_ = x;
    lastY_ = y;
    std::int32_t left = TruncateZqRealToInt32(frame->left) + dx;
    std::int32_t top = TruncateZqRealToInt32(frame->top) + dy;
    if (const auto monitor = MonitorAt({LONG(x), LONG(y)})) {
        left = KeptOnMonitor(left, monitor->left, monitor->right);
        top = KeptOnMonitor(top, monitor->top, monitor->bottom);
    }
    // The window keeps itself inside the front layout view and remembers where it goes.
    manager->MoveContextBar(left, top);
    PinBar();
    return true;
}

REGISTER_IMPLEMENTATION(ContextBarHUDRibbonGripperEH, kContextBarHUDRibbonGripperEHImpl);

/// The gripper, named by its view resource.
const BossClass kContextBarHUDRibbonGripperBoss{
    IdFromName<ClassID>("ContextBarHUDRibbonGripperBoss"), kPanelWidgetBoss, {kContextBarHUDRibbonGripperEHImpl}};
