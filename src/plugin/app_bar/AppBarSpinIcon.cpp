/*
 * Shows a turning ring in the application bar while background tasks run, and opens the tasks
 * panel on a click. Starting it sets a Windows timer; each tick moves a phase kept in the session
 * data and repaints the node, which draws itself from that phase alone. The running key in the
 * session data guards against a second timer. Clicks and the cursor depend instead on the task
 * list and on whether the panel is shown, both asked afresh each time. The node has to be
 * installed before it can be started, and stopped before it is released.
 */
#include "plugin/app_bar/AppBarSpinIcon.h"

#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/cursors/ICursorMgr.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/scrivet/Path.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/windows/messages/Messages.h"
#include "plugin/app_bar/AppBarDataModel.h"
#include "plugin/app_bar/AppBarViews.h"
#include "plugin/app_bar/UITorvPlimView.h"
#include "plugin/feedback/tasks/api/BackgroundTaskIds.h"
#include "plugin/feedback/tasks/api/IBackgroundTaskAlertData.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kSize = 22;
// With steps of 1/30, 30 ticks of 33 ms make a turn in 990 ms, about a second. Changing either
// value alone changes the speed.
constexpr unsigned kIntervalMilliseconds = 33;

lumocore::IntrusivePtr<AppBarSpinIconNode> spinIcon;
std::uint32_t spinTimer = kNoSpinIconTimer;
/// Made when the pointer first comes over the indicator, and kept with the bar.
InterfacePtr<ICursorProvider> cursorProvider;

// A timer set without a window calls back through the thread's message loop, so ticks come on the
// thread that started it. A timer that is not the indicator's current one is ended here, or it
// would go on ticking.
void OnSpinTimer(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (!AdvanceAppBarSpinIcon(static_cast<std::uint32_t>(timer)))
        KillTimer(nullptr, timer);
}

float Phase()
{
    // A missing phase reads as 0, so drawing works before the first tick.
    return static_cast<float>(GetSessionRealValue(kAppBarSpinIconPhaseKey, 0.0));
}

bool ListsTasks()
{
    // Without the background-task service there is no store, which counts as no tasks.
    const auto store = GetAppBarBackgroundTaskList();
    return store && store->GetTaskCount() > 0;
}

bool IsTasksPanelShown(IPanelMgr& panels)
{
    return panels.IsPanelWithWidgetIDShown(kBackgroundTasksPanelWidget);
}

/// The indicator and its slot in the bar show together: an idle indicator takes no room from the bar's buttons.
void ShowSpinIcon(bool shown)
{
    spinIcon->SetVisible(shown);
    lumoui::ui::UI_Node* slot = spinIcon->GetParent();
    // The layout is redone only when the slot's visibility really changes, since that alone alters
    // the room the bar needs.
    if (!slot || slot->IsVisible() == shown)
        return;
    slot->SetVisible(shown);
    UpdateAppBarHostViewSize();
    FitAppBarLayoutToContainer(1);
}

} // namespace

void AppBarSpinIconNode::UI_DrawContent(lumoui::Scrivet& context)
{
    const lumoui::RectF bounds = GetLocalBounds();
    // Shrinks the ring to fit when the node is smaller than 22 units either way.
    const float side = std::min({kSize, bounds.width, bounds.height});
    const lumoui::PointF centre{bounds.width / 2, bounds.height / 2};
    const float lineWidth = 2;
    // Leaves room for the stroke and one unit more: a side of 22 gives a radius of 8.
    const float radius = side / 2 - lineWidth - 1;
    const auto& theme = lumoui::theme::CurrentTheme();

    // A faint track, and a quarter of it in the accent colour, turning clockwise with the phase.
    lumoui::ColorRGBA track = theme.Color(lumoui::theme::ColorRole::kText);
    track.alpha *= 0.25f;
    lumoui::scrivet::Pen pen{.color = track, .width = lineWidth};
    context.StrokePath(lumoui::scrivet::Path().AddArc(centre, radius, 0, 2 * std::numbers::pi_v<float>), pen);
    // Angle 0 points right, so a quarter turn is taken off to start at the top: phase 0 starts at
    // -90 degrees, phase 0.25 at 0, on the right.
    const float start = (Phase() - 0.25f) * 2 * std::numbers::pi_v<float>;
    pen.color = theme.Color(lumoui::theme::ColorRole::kAccent);
    pen.cap = lumoui::scrivet::LineCap::kRound;
    context.StrokePath(lumoui::scrivet::Path().AddArc(centre, radius, start, std::numbers::pi_v<float> / 2), pen);
}

bool AppBarSpinIconNode::UI_DoMouseDown(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event)
{
    // Only presses aimed at this node itself are tried here; what is not used goes on to the base
    // control.
    return (&target == this && HandleSpinIconMouse(event)) || Control::UI_DoMouseDown(target, event);
}

bool AppBarSpinIconNode::UI_DoMouseMove(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event)
{
    return (&target == this && SetAppBarSpinIconCursor(event.position, event.modifiers))
           || Control::UI_DoMouseMove(target, event);
}

void AppBarSpinIconNode::UI_DoMouseLeave()
{
    // A null cursorProvider means the pointer never got as far as setting a cursor here, so there
    // is nothing to take back.
    Control::UI_DoMouseLeave();
    // Nothing else over the bar sets a cursor: the arrow comes back as the pointer leaves.
    if (const auto cursors = FromApplication<ICursorMgr>(); cursors && cursorProvider)
        cursors->SetCursor(nullptr, nullptr, {}, 0);
}

InterfacePtr<IBackgroundTaskAlertData> GetAppBarBackgroundTaskList()
{
    const auto registry = FromSession<IServiceRegistry>();
    // A missing registry gives an empty provider, and the result is then null, so callers test
    // just the one pointer.
    const auto service = registry ? registry->QueryProviderByClass(kBackgroundTaskService, kBackgroundTaskServiceBoss)
                                  : IServiceRegistry::Provider{};
    return InterfacePtr<IBackgroundTaskAlertData>(service.get());
}

bool HandleSpinIconMouse(const lumoui::ui::MouseEvent& event)
{
    // The click count keeps the second press of a double-click from acting.
    const bool singleLeftPress = event.type == lumoui::ui::MouseEvent::Type::kPress
                                 && event.button == lumoui::ui::MouseButton::kLeft && event.clickCount == 1;
    if (!singleLeftPress || !ListsTasks())
        return false;
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    // With the panel already open the press is not used and goes on to the base control.
    if (!panels || IsTasksPanelShown(*panels))
        return false;
    const auto usage = FromSession<IUsageEventLogger>();
    const bool logs = usage && usage->IsEnabled();
    panels->ShowPanelByWidgetID(kBackgroundTasksPanelWidget, true);
    if (logs)
        usage->LogEvent("BackgroundTasks", "BackgroundPanel", "Opened");
    // A second click would open nothing, and the pointer says so at once.
    SetAppBarSpinIconCursor(event.position, event.modifiers);
    return true;
}

// The provider holds a boolean that tells it which cursor to show: true while a click would open
// the panel, false once the panel is up.
bool SetAppBarSpinIconCursor(lumoui::PointF where, unsigned modifiers)
{
    if (!ListsTasks())
        return false;
    const auto cursors = FromApplication<ICursorMgr>();
    // Kept after the first use, so the flag it holds can be compared with the new state on the
    // next move.
    if (!cursorProvider)
        cursorProvider = CreateObject<ICursorProvider>(kBGTaskSpinIconCursorProviderBoss);
    if (!cursors || !cursorProvider)
        return true;
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    // Without a panel manager the panel counts as not shown.
    const bool shows = !panels || !IsTasksPanelShown(*panels);
    const InterfacePtr<IBooleanValue> flag{cursorProvider.get()};
    const bool changed = flag && flag->Get() != shows;
    if (changed)
        flag->Set(shows);
    cursors->SetCursor(cursorProvider.get(), nullptr,
                       {static_cast<LONG>(std::trunc(where.x)), static_cast<LONG>(std::trunc(where.y))}, modifiers);
    // The manager asks a provider again only where the location or the keys could change its answer.
    if (changed)
        cursors->RefreshCursor();
    return true;
}

// Looks the slot up in the bar's root view; a layout without it passes null on, and nothing is
// installed.
void InstallAppBarSpinIcon()
{
    InstallAppBarSpinIcon(FindAppBarNodeByID(GetAppBarRootView(), kAppBarSpinIconID).get());
}

void InstallAppBarSpinIcon(lumoui::ui::UI_Node* holder)
{
    if (!holder || spinIcon)
        return;
    spinIcon = lumocore::MakeRef<AppBarSpinIconNode>();
    spinIcon->SetNodeId("SpinIconNode");
    const lumoui::RectF room = holder->GetLocalBounds();
    // Centres the node in the slot: a slot 30 by 40 puts it at x 4, y 9.
    spinIcon->SetBounds({(room.width - kSize) / 2, (room.height - kSize) / 2, kSize, kSize});
    spinIcon->SetVisible(false);
    // The slot is hidden along with the node, so the bar gives it no room until ShowSpinIcon turns
    // both on.
    holder->SetVisible(false);
    holder->AddChild(spinIcon);
}

// The name is tested only for being empty; which frame it names makes no difference. Without an
// installed node nothing happens, not even the stop.
void SetAppBarSpinIconActive(const std::string& frame)
{
    if (!spinIcon)
        return;
    if (!frame.empty()) {
        // A second start would otherwise set another timer and lose the ID of the first.
        if (GetSessionShortValue(kAppBarSpinIconRunningKey, 0) != 0)
            return;
        const UINT_PTR timer = SetTimer(nullptr, 0, kIntervalMilliseconds, &OnSpinTimer);
        // If no timer can be had, the running key stays unset and the indicator hidden, so a later
        // start tries again.
        if (!timer)
            return;
        spinTimer = static_cast<std::uint32_t>(timer);
        TessarySessionDataManager::GetInstance().Insert(kAppBarSpinIconRunningKey, std::int16_t{1});
        ShowSpinIcon(true);
        return;
    }
    if (spinTimer != kNoSpinIconTimer)
        KillTimer(nullptr, spinTimer);
    // Removing the key is what lets the next start through, and the phase goes back to 0 so that
    // it begins at the top.
    TessarySessionDataManager::GetInstance().Remove(kAppBarSpinIconRunningKey);
    TessarySessionDataManager::GetInstance().Insert(kAppBarSpinIconPhaseKey, ZqReal{0});
    ShowSpinIcon(false);
}

bool AdvanceAppBarSpinIcon(std::uint32_t timer)
{
    if (timer != spinTimer)
        return false;
    // The remainder keeps the phase below 1: 0.5 goes to about 0.533, and a sum of 1.02 would go
    // to 0.02.
    const float phase = std::fmod(Phase() + kAppBarSpinIconStep, 1.0f);
    TessarySessionDataManager::GetInstance().Insert(kAppBarSpinIconPhaseKey, ZqReal{phase});
    // The phase is stored first, because the repaint reads it from the session data.
    if (spinIcon)
        spinIcon->Invalidate();
    return true;
}

AppBarSpinIconNode* GetAppBarSpinIcon()
{
    return spinIcon.get();
}

std::uint32_t GetAppBarSpinIconTimer()
{
    return spinTimer;
}

void ReleaseAppBarSpinIcon()
{
    // Has to come before the node is let go: without a node the call returns at once, and the
    // timer and the running key would stay.
    SetAppBarSpinIconActive({});
    spinIcon = nullptr;
    cursorProvider = nullptr;
}
