#include "hostlib/commands/IData.h"
#include "hostlib/cursors/AcquireModalCursor.h"
#include "hostlib/cursors/CursorSpec.h"
#include "hostlib/dataexchange/IDragDropController.h"
#include "hostlib/document/IDragDrawingPreferences.h"
#include "hostlib/events/IEventUtils.h"
#include "hostlib/events/LmEvent.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "platform/display/clock/Clock.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Rects.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

/// Held this long without moving, a press becomes a drag when no drag delay is set.
constexpr double kDefaultHoldMilliseconds = 330;
/// A delay that never passes.
constexpr std::uint32_t kNeverElapses = 0xFFFFFFFF;
/// Moving this far in either direction, in pixels, starts a drag.
constexpr long kDragThreshold = 2;

/// The drag delay of the session's preferences, in milliseconds; 0 when none is set. Its -1, a drag drawn at once,
/// reads as a delay that never passes.
std::uint32_t DragDelayPreference()
{
    const auto preference = FromWorkspace<IDragDelayPreference>();
    return preference ? static_cast<std::uint32_t>(GetData<IDragDelayPreference>(preference.get())) : 0;
}

double NowMilliseconds()
{
    return static_cast<double>(
               std::chrono::duration_cast<std::chrono::nanoseconds>(display::Clock::now().time_since_epoch()).count())
           / 1e6;
}

bool PrimaryButtonDown()
{
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
}

bool IsQueued(UINT message)
{
    MSG found{};
    return PeekMessageW(&found, nullptr, message, message, PM_NOREMOVE) != FALSE;
}

bool DragUnderWay()
{
    const auto controller = FromSession<IDragDropController>();
    return controller && controller->IsDragInProgress();
}

/// Whether the drag delay has passed since `start`; a clock that went back counts as passed.
class DelayTimer {
public:
    explicit DelayTimer(double delay)
        : delay_(delay)
        , start_(NowMilliseconds())
    {
    }

    [[nodiscard]] bool Elapsed() const
    {
        if (delay_ == kNeverElapses)
            return false;
        const double now = NowMilliseconds();
        return now > start_ + delay_ + 1e-8 || now < start_ - 1e-8;
    }
    /// How long to wait for input before the delay may have passed; none while it never will.
    [[nodiscard]] std::optional<DWORD> Remaining() const
    {
        if (delay_ == kNeverElapses)
            return std::nullopt;
        const double left = start_ + delay_ - NowMilliseconds();
        return static_cast<DWORD>(left > 0 ? left + 1 : 1);
    }

private:
    double delay_;
    double start_;
};

/// How often the mouse is sampled while nothing is queued, in milliseconds: the mouse and the buttons change without
/// a message when no window of the application is under the mouse.
constexpr DWORD kSampleMilliseconds = 10;

/// Waits for the next message, or for the next sample of the mouse, or until `timeout` ms have passed, so that the
/// test answers as soon as something happens without keeping a core busy; under virtual time the wait is what lets
/// the time pass.
void WaitForInput(std::optional<DWORD> timeout)
{
    (void)MsgWaitForMultipleObjects(0, nullptr, FALSE,
                                    std::min(timeout.value_or(kSampleMilliseconds), kSampleMilliseconds), QS_ALLINPUT);
}

POINT MouseLocation()
{
    POINT where{};
    if (!GetCursorPos(&where))
        where = {0, 0};
    return where;
}

void ReportIfNotFramework(const IEvent* event, const char* text)
{
    if (!dynamic_cast<const LmEvent*>(event))
        ASSERT_FAIL(text);
}

class EventUtils final : public CZqUnknown<IEventUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void GetGlobalMouseLocation(POINT& where) override { where = MouseLocation(); }

    bool IsMouseDown() override
    {
        return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 || (GetAsyncKeyState(VK_MBUTTON) & 0x8000) != 0;
    }

    bool IsMouseUp() override
    {
        for (const int button : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON}) {
            if (GetAsyncKeyState(button) & 0x8000)
                return false;
        }
        return true;
    }

    bool IsUserStartingDrag(const IEvent* event, bool& delayElapsed, const RECT* dragRect,
                            const CursorSpec* cursor) override
    {
        if (DragUnderWay() || !PrimaryButtonDown())
            return false;
        const std::uint32_t delay = DragDelayPreference();
        delayElapsed = delay == 0;
        ReportIfNotFramework(event, "EventUtils::IsUserStartingDrag(): Event is not a ostrel event");
        const DelayTimer timer(delay);
        std::optional<AcquireModalCursor> shown;
        while (true) {
            if (IsQueued(WM_LBUTTONUP))
                return false;
            const bool inside = !dragRect || PtInRect(dragRect, MouseLocation());
            if (!delayElapsed && timer.Elapsed())
                delayElapsed = true;
            if (delayElapsed && cursor && !shown)
                shown.emplace(*cursor, ModalCursorKey::OwnerOf(this));
            if (!inside)
                return true;
            if (!PrimaryButtonDown())
                return false;
            WaitForInput(delayElapsed ? std::nullopt : timer.Remaining());
        }
    }

    bool IsUserStartingDragOrHold(const IEvent* event, bool& delayElapsed, const CursorSpec* cursor) override
    {
        delayElapsed = false;
        if (DragUnderWay() || !PrimaryButtonDown())
            return false;
        const std::uint32_t preference = DragDelayPreference();
        const double delay = preference == 0 ? kDefaultHoldMilliseconds : preference;
        const ZqPoint start = event ? event->GlobalWhere() : ZqPoint{};
        const auto startX = static_cast<long>(start.x);
        const auto startY = static_cast<long>(start.y);
        const DelayTimer timer(delay);
        std::optional<AcquireModalCursor> shown;
        const auto answer = [&](bool result) {
            if (preference == 0)
                delayElapsed = true;
            return result;
        };
        while (true) {
            if (IsQueued(WM_LBUTTONUP))
                return answer(false);
            const POINT now = MouseLocation();
            if (timer.Elapsed()) {
                delayElapsed = true;
                if (cursor)
                    shown.emplace(*cursor, ModalCursorKey::OwnerOf(this));
                return answer(true);
            }
            if (std::labs(now.x - startX) > kDragThreshold || std::labs(now.y - startY) > kDragThreshold)
                return answer(true);
            if (!PrimaryButtonDown())
                return answer(false);
            WaitForInput(timer.Remaining());
        }
    }

    void ReleaseMouseCaptureOfWindow(const IZqUnknown* window) override
    {
        ReleaseMouseCapture();
        const InterfacePtr<IHostedWidgetNode> widget(window);
        const auto* node = widget ? widget->GetNode() : nullptr;
        if (auto* root = node ? node->GetRootNode() : nullptr)
            root->ReleaseMouseCapture();
    }

    void ReleaseMouseCapture() override
    {
        if (GetCapture())
            ReleaseCapture();
    }

    void RemoveNextKeyCmd(const IEvent* event) override
    {
        const auto* host = dynamic_cast<const LmEvent*>(event);
        if (!host) {
            ASSERT_FAIL("EventUtils::RemoveNextKeyCmd(): Event is not a ostrel event");
            return;
        }
        const auto* keyboard = host->GetOstrelKeyboardEvent();
        if (!keyboard || keyboard->type != lumoui::ui::KeyboardEvent::Type::kKeyDown)
            return;
        // With Alt a key goes down as a system key, and types a system character.
        const UINT character = host->OptionKeyDown() ? WM_SYSCHAR : WM_CHAR;
        MSG removed{};
        (void)PeekMessageW(&removed, nullptr, character, character, PM_REMOVE);
    }

    std::uint32_t GetModifierFlags(const IEvent* event) override
    {
        if (!event)
            return 0;
        return (event->ShiftKeyDown() ? kShiftModifier : 0) | (event->CmdKeyDown() ? kCommandModifier : 0)
               | (event->OptionKeyDown() ? kOptionModifier : 0);
    }

    bool IsMouseTrackingOrDragging() override { return IsTracking() || DragUnderWay(); }

    bool IsTracking() override
    {
        // A view notes on the idle tasks, which pause for it, that its tracker follows the mouse.
        const auto idle = FromSession<IIdleTaskManager>();
        return idle && (idle->GetFlags() & IIdleTaskManager::kMouseTracking) != 0;
    }

    bool IsInterruptPending(bool keysOnly) override
    {
        MSG key{};
        if (PeekMessageW(&key, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE)) {
            switch (key.wParam) {
            case VK_SHIFT:
            case VK_CONTROL:
            case VK_MENU:
            case VK_PRIOR:
            case VK_NEXT:
            case VK_LEFT:
            case VK_UP:
            case VK_RIGHT:
            case VK_DOWN:
                break;
            default:
                return true;
            }
        }
        if (keysOnly)
            return false;
        if (GetKeyState(VK_LBUTTON) < 0)
            return true;
        for (const UINT press : {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN}) {
            if (IsQueued(press))
                return true;
        }
        return false;
    }

    void ProcessPendingMessages() override
    {
        if (!lumocore::threads::CurrentThreadIsMainThread())
            return;
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
};

constexpr ImplementationOf<IEventUtils> kEventUtilsImpl{91258};

} // namespace

REGISTER_IMPLEMENTATION(EventUtils, kEventUtilsImpl);
const AddIn kEventUtilsOnUtilities{kUtilsBoss, {kEventUtilsImpl}};
