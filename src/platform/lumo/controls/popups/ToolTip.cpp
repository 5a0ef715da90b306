#include "platform/lumo/controls/popups/ToolTip.h"

#include "platform/lumo/controls/popups/Popup.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_PopupWindow.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/core/Hooks.h"
#include "platform/windows/core/Synchronization.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace lumoui::controls {

using theme::ColorRole;

namespace {

/// One tool tip at a time shows in the whole application, as the mouse is in one place.
struct Pending {
    WeakPtr<Control> control;
    UINT_PTR timer = 0;
    IntrusivePtr<ToolTip> shown;
    bool enabled = true;
    ToolTip::TextSource source;
};

Pending& State()
{
    static Pending state;
    return state;
}

void StopTimer()
{
    if (State().timer)
        KillTimer(nullptr, State().timer);
    State().timer = 0;
}

/// Whether the pointer is over the control on the screen now. A control stays hovered in its tree when it moves away
/// from the pointer without a move of the mouse, or when a window comes over it, as the touch window over the
/// classic one; neither tells the tree.
bool IsUnderPointer(const Control& control)
{
    const ui::UI_RootNode* root = control.GetRootNode();
    const auto screen = root ? ui::UI_PopupWindow::ScreenOf(*root) : std::nullopt;
    if (!screen)
        return true; // a tree in no window knows the pointer only from its own events
    POINT pointer{};
    if (!GetCursorPos(&pointer) || WindowFromPoint(pointer) != screen->window)
        return false;
    const PointF at = PointF{float(pointer.x), float(pointer.y)} / screen->scale;
    return control.GetBoundsInRoot().Translated(screen->origin).Contains(at);
}

void OnDelay(HWND, UINT, UINT_PTR, DWORD)
{
    StopTimer();
    Control* control = State().control.get();
    // Over an open pop-up, a drop-down's list above all, a tip would hide what the pointer is about to choose.
    if (control && control->IsHovered() && control->IsVisibleInTree() && !IsAnyPopupOpen() && IsUnderPointer(*control))
        State().shown = ToolTip::ShowFor(*control);
}

/// A key pressed anywhere in the application ends the tip, or the wait for it: the person is doing something else.
LRESULT WatchKeys(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message
        && (message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN) && (State().timer || State().shown))
        ToolTip::HideAll();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void WatchKeysOnce()
{
    static const HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, &WatchKeys, nullptr, GetCurrentThreadId());
    (void)hook;
}

/// The controls of the tree that the pointer may go on to click: those that take input and show it, other than `of`,
/// its parents and what it holds.
void CollectClickable(const ui::UI_Node& node, const Control& of, std::vector<RectF>& into)
{
    if (!node.IsVisible())
        return;
    if (const auto* control = dynamic_cast<const Control*>(&node);
        control && control != &of && control->ShowsHover() && !control->IsAncestorOf(of) && !of.IsAncestorOf(*control))
        into.push_back(control->GetBoundsInRoot());
    for (const auto& child : node.GetChildren())
        CollectClickable(*child, of, into);
}

/// Where a tip of `size` goes by `at` within `room`: below it, beside it to the right, above it, or beside it to the
/// left, the first of them that stays in the room and covers none of `avoid`; where each covers something, the one
/// that moves least when moved on in its own direction past what it covers; below, or above where below has no room,
/// when none can be clear.
PointF PlaceBeside(const RectF& at, SizeF size, float gap, const RectF& room, const std::vector<RectF>& avoid)
{
    const auto clampX = [&](float x) { return std::clamp(x, room.x, std::max(room.x, room.Right() - size.width)); };
    const auto clampY = [&](float y) { return std::clamp(y, room.y, std::max(room.y, room.Bottom() - size.height)); };
    const PointF below{clampX(at.x), at.Bottom() + gap};
    const PointF right{at.Right() + gap, clampY(at.y + (at.height - size.height) / 2)};
    const PointF above{clampX(at.x), at.y - gap - size.height};
    const PointF left{at.x - gap - size.width, clampY(at.y + (at.height - size.height) / 2)};
    const auto inRoom = [&](PointF p) {
        return p.x >= room.x && p.y >= room.y && p.x + size.width <= room.Right() && p.y + size.height <= room.Bottom();
    };
    const auto clear = [&](PointF p) {
        const RectF tip{p.x, p.y, size.width, size.height};
        return std::none_of(avoid.begin(), avoid.end(), [&](const RectF& other) { return tip.Intersects(other); });
    };
    for (const PointF p : {below, right, above, left})
        if (inRoom(p) && clear(p))
            return p;
    // Each covers something: the nearest of them moved on in its own direction past what it covers, as beside a tool
    // past the column of buttons docked next to it.
    const auto pushed = [&](PointF p, float dx, float dy) -> std::optional<PointF> {
        for (std::size_t step = 0; step <= avoid.size() && inRoom(p); ++step) {
            const RectF tip{p.x, p.y, size.width, size.height};
            bool moved = false;
            for (const RectF& other : avoid) {
                if (!tip.Intersects(other))
                    continue;
                if (dx > 0)
                    p.x = std::max(p.x, other.Right() + gap);
                else if (dx < 0)
                    p.x = std::min(p.x, other.x - gap - size.width);
                else if (dy > 0)
                    p.y = std::max(p.y, other.Bottom() + gap);
                else
                    p.y = std::min(p.y, other.y - gap - size.height);
                moved = true;
            }
            if (!moved)
                return p;
        }
        return std::nullopt;
    };
    std::optional<PointF> nearest;
    float distance = 0;
    const std::array<std::pair<PointF, PointF>, 4> ways{
        {{below, {0, 1}}, {right, {1, 0}}, {above, {0, -1}}, {left, {-1, 0}}}};
    for (const auto& [start, way] : ways) {
        const auto p = pushed(start, way.x, way.y);
        const float moved = p ? std::abs(p->x - start.x) + std::abs(p->y - start.y) : 0;
        if (p && (!nearest || moved < distance)) {
            nearest = p;
            distance = moved;
        }
    }
    if (nearest)
        return *nearest;
    if (inRoom(below))
        return below;
    return {below.x, std::max(room.y, above.y)};
}

} // namespace

void ToolTip::ShowSoon(Control& control)
{
    HideAll();
    if (!State().enabled)
        return;
    WatchKeysOnce();
    State().control = &control;
    State().timer = SetTimer(nullptr, 0, kDelayMilliseconds, &OnDelay);
}

void ToolTip::HideAll()
{
    StopTimer();
    State().control.reset();
    if (auto tip = std::move(State().shown))
        tip->Hide();
}

std::u16string ToolTip::ShownText()
{
    return State().shown ? State().shown->GetText() : std::u16string();
}

void ToolTip::SetEnabled(bool enabled)
{
    State().enabled = enabled;
    if (!enabled)
        HideAll();
}

bool ToolTip::IsEnabled()
{
    return State().enabled;
}

void ToolTip::SetTextSource(TextSource source)
{
    State().source = std::move(source);
}

std::u16string ToolTip::TextFor(const Control& control)
{
    if (const auto& provider = control.GetToolTipProvider()) {
        if (auto text = provider(); !text.empty())
            return text;
    }
    if (State().source) {
        if (auto text = State().source(control); !text.empty())
            return text;
    }
    if (!control.GetToolTip().empty())
        return control.GetToolTip();
    // A label drawn shorter than its text, ending in an ellipsis, offers the whole of it.
    if (const auto* label = dynamic_cast<const Label*>(&control); label && label->IsShortened())
        return label->GetText();
    return {};
}

ToolTip::ToolTip(std::u16string text, std::optional<float> wrapWidth)
    : text_(std::move(text))
    , wrapWidth_(wrapWidth)
{
    SetNodeId("ToolTip");
}

ToolTip::~ToolTip() = default;

void ToolTip::Hide()
{
    // The window holds the tip; letting it go takes the tip out of it.
    if (auto window = std::move(window_))
        return;
    RemoveFromParent();
}

bool ToolTip::ShowOnScreen(const Control& control)
{
    const ui::UI_RootNode* root = control.GetRootNode();
    const auto screen = root ? ui::UI_PopupWindow::ScreenOf(*root) : std::nullopt;
    if (!screen)
        return false;
    // Clear of what may be clicked in every window shown, not only the control's own: a palette docked beside it
    // has a window of its own.
    std::vector<RectF> avoid;
    for (const ui::UI_WindowHost* host : ui::UI_WindowHost::All()) {
        const HWND window = host->GetWindow();
        const ui::UI_RootNode& other = host->GetRoot();
        if (!window || !IsWindowVisible(window) || other.GetScale() <= 0)
            continue;
        POINT origin{};
        ClientToScreen(window, &origin);
        const std::size_t first = avoid.size();
        CollectClickable(other, control, avoid);
        for (std::size_t i = first; i < avoid.size(); ++i)
            avoid[i] = avoid[i].Translated(PointF{float(origin.x), float(origin.y)} / other.GetScale());
    }
    return OpenBeside(
        screen->window, control.GetBoundsInRoot().Translated(screen->origin), screen->room, screen->scale,
        [] { HideAll(); }, avoid);
}

bool ToolTip::OpenBeside(HWND owner, const RectF& at, const RectF& screenRoom, float scale,
                         std::function<void()> onDismiss, const std::vector<RectF>& avoid)
{
    const SizeF size = GetPreferredSize();
    const float gap = Metrics().Spacing(1);
    const RectF room = screenRoom.IsEmpty() ? RectF{at.x, at.Bottom() + gap, size.width, size.height} : screenRoom;
    const PointF place = PlaceBeside(at, size, gap, room, avoid);
    window_ = std::make_unique<ui::UI_PopupWindow>(owner, IntrusivePtr<UI_Node>(this),
                                                   RectF{place.x, place.y, size.width, size.height}, scale,
                                                   std::move(onDismiss));
    if (window_->GetWindow())
        return true;
    window_.reset();
    return false;
}

IntrusivePtr<ToolTip> ToolTip::ShowAt(HWND owner, std::u16string text, const RectF& anchor, float scale,
                                      std::function<void()> onDismiss)
{
    if (text.empty() || !owner || scale <= 0)
        return nullptr;
    auto tip = MakeRef<ToolTip>(std::move(text));
    const PointF centre = anchor.Center() * scale;
    MONITORINFO monitor{};
    RectF room;
    if (GetMonitorInfoW(
            MonitorFromPoint(POINT{LONG(std::lround(centre.x)), LONG(std::lround(centre.y))}, MONITOR_DEFAULTTONEAREST),
            &monitor))
        room = RectF::FromEdges(float(monitor.rcWork.left), float(monitor.rcWork.top), float(monitor.rcWork.right),
                                float(monitor.rcWork.bottom))
                   .Scaled(1 / scale);
    if (!tip->OpenBeside(owner, anchor, room, scale, std::move(onDismiss)))
        return nullptr;
    return tip;
}

IntrusivePtr<ToolTip> ToolTip::ShowFor(Control& control)
{
    ui::UI_RootNode* root = control.GetRootNode();
    std::u16string text = TextFor(control);
    if (!root || text.empty())
        return nullptr;
    auto tip = MakeRef<ToolTip>(std::move(text), control.GetToolTipWidth());
    const RectF at = control.GetBoundsInRoot();
    const RectF window = root->GetLocalBounds();
    const SizeF size = tip->GetPreferredSize();
    const float gap = tip->Metrics().Spacing(1);
    // A tip that would hide the control itself goes beside it on the screen.
    const bool fits = size.width <= window.width
                      && (at.Bottom() + gap + size.height <= window.Bottom() || at.y - gap - size.height >= 0);
    if (!fits && tip->ShowOnScreen(control))
        return tip;
    // Clear of the controls around it too: the next tool of a column, a button beside it.
    std::vector<RectF> avoid;
    CollectClickable(*root, control, avoid);
    const PointF place = PlaceBeside(at, size, gap, RectF{0, 0, window.width, window.height}, avoid);
    root->AddChild(tip);
    tip->SetBounds({place.x, place.y, size.width, size.height});
    return tip;
}

SizeF ToolTip::GetPreferredSize() const
{
    const auto& font = Theme().FontFor(theme::FontRole::kSmall);
    const SizeF text = scrivet::MeasureText(text_, font, WrapWidth());
    const float pad = Metrics().Spacing(1.5f);
    return {std::ceil(text.width) + 2 * pad, std::ceil(text.height) + 2 * pad};
}

void ToolTip::UI_DrawContent(Scrivet& context)
{
    const RectF bounds = GetLocalBounds();
    context.FillRect(bounds, Color(ColorRole::kPressedFill), Metrics().cornerRadius);
    context.FrameRect(bounds, Color(ColorRole::kOutline), Metrics().cornerRadius);
    scrivet::TextFormat format{.overflow = scrivet::TextOverflow::kWrap};
    context.DrawText(text_, bounds.Inset(Metrics().Spacing(1.5f)), Theme().FontFor(theme::FontRole::kSmall),
                     Color(ColorRole::kText), format);
}

} // namespace lumoui::controls
