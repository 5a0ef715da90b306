/*
 * Runs a modal popup from a press on an icon and works out where on the screen it goes. LButtonDn
 * computes the position, makes the popup and a fresh content view, has the subclass fill that
 * view, then stays in RunModal until the run ends, for instance through ClosePopup. The popup is
 * let go after each run, while the content lasts until the next press. The geometry helpers look
 * up the icon's node and root at each call and fall back to plain values without them.
 */
#include "plugin/utilities/gen_widgets/IconWithPopupBaseEventHandler.h"

#include "hostlib/idle/IdleFlagHold.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/window/IMonitorInfo.h"
#include "platform/lumo/controls/popups/ToolTip.h"
#include "platform/lumo/core/Errors.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_PopupWindow.h"
#include "platform/windows/system/Monitors.h"

#include <cmath>

using namespace lumoui;

namespace {

// Right and bottom edges are outside, as usual for a Windows RECT: with right at 1920, x 1919.5 is
// in and 1920 is not. An empty rectangle holds no point.
bool Contains(const RECT& rect, PointF point)
{
    return point.x >= float(rect.left) && point.x < float(rect.right) && point.y >= float(rect.top)
           && point.y < float(rect.bottom);
}

} // namespace

IconWithPopupBaseEventHandler::IconWithPopupBaseEventHandler(IZqUnknown* boss)
    : LmControlEventHandler(boss)
{
}

IconWithPopupBaseEventHandler::~IconWithPopupBaseEventHandler()
{
    content_ = nullptr;
    if (popup_)
        popup_->Close();
    popup_ = nullptr;
}

bool IconWithPopupBaseEventHandler::LButtonDn(IEvent* event)
{
    const HWND owner = GetIconWindow();
    // A virtual call, made before this click's popup exists, so an override cannot ask GetPopup
    // for it. The popup's size must be set by then.
    const PointF position = ComputePopupPosition(event, popupHeight_);
    if (popup_)
        popup_->Close();
    popup_ = MakeRef<controls::UI_PopupModalDialog>(owner, kPopupTitle, position, SizeF{popupWidth_, popupHeight_},
                                                    GetViewScale());
    // The previous click's content goes now, not when its popup closed.
    content_ = MakeRef<ui::UI_SubView>();
    content_->SetBounds({0, 0, popupWidth_, popupHeight_});

    BuildPopupContent();

    auto& popup = GetPopup();
    auto& content = GetContent();
    content.SetVisible(true);
    popup.GetRootView().AddChild(IntrusivePtr<ui::UI_Node>(&content));
    // The icon's tip, due while the mouse rests on it, would stand over the popup's first row.
    controls::ToolTip::HideAll();
    {
        // The popup holds the user as a dialog does, and the idle tasks that wait for a free user hold back too.
        const IdleFlagHold modal(IIdleTaskManager::kModalDialogUp);
        popup.RunModal();
    }

    // Held while it closes: its window may still be handling the click that closed it.
    const auto closing = std::move(popup_);
    closing->Close();
    return true;
}

// At scale 2 with a 100 by 50 popup, a click at y 600 needs 600 + 2 * (50 + 24) = 748 inside the
// work area to open below. With room to the left, an icon at x 500, 40 wide, gives 500 + 40 - 200
// = 340, so both right edges meet at 540.
PointF IconWithPopupBaseEventHandler::ComputePopupPosition(IEvent* event, float popupHeight)
{
    const float s = GetViewScale();
    const float w = popupWidth_;
    const float h = popupHeight;
    const PointF click = event ? GetEventPointOnScreen(*event) : PointF{};
    const RECT room = GetWorkAreaAt(click);
    const bool roomBelow = Contains(room, {click.x, click.y + s * (h + kMargin)});
    const bool roomLeft = Contains(room, {click.x - s * (w + kMargin), click.y});
    const RectF icon = GetIconFrameOnScreen();
    const float x = roomLeft ? icon.x + icon.width - s * w : icon.x;
    const float y = roomBelow ? icon.y + icon.height : icon.y - s * h;
    return {x, y};
}

controls::UI_PopupModalDialog& IconWithPopupBaseEventHandler::GetPopup() const
{
    return lumocore::config::Require(popup_.get());
}

ui::UI_SubView& IconWithPopupBaseEventHandler::GetContent() const
{
    return lumocore::config::Require(content_.get());
}

// Meant to be called while LButtonDn is still inside RunModal. It leaves popup_ set, because
// LButtonDn takes the pointer over and closes the popup itself once the run returns.
void IconWithPopupBaseEventHandler::ClosePopup()
{
    if (!popup_)
        return;
    popup_->EndModal();
    popup_->Close();
}

ui::UI_Node* IconWithPopupBaseEventHandler::GetIconNode() const
{
    const InterfacePtr<IHostedWidgetNode> hosted(this);
    return hosted ? hosted->GetNode() : nullptr;
}

float IconWithPopupBaseEventHandler::GetViewScale() const
{
    const auto* node = GetIconNode();
    const auto* root = node ? node->GetRootNode() : nullptr;
    return root ? root->GetScale() : 1.0f;
}

HWND IconWithPopupBaseEventHandler::GetIconWindow() const
{
    const auto* node = GetIconNode();
    const auto* root = node ? node->GetRootNode() : nullptr;
    const auto screen = root ? ui::UI_PopupWindow::ScreenOf(*root) : std::nullopt;
    return screen ? screen->window : nullptr;
}

// The origin is added before scaling: origin 100, icon x 20 and scale 1.5 give 180. Without a
// screen position for the root, the bounds come back relative to the root and unscaled.
RectF IconWithPopupBaseEventHandler::GetIconFrameOnScreen() const
{
    const auto* node = GetIconNode();
    if (!node)
        return {};
    const RectF inRoot = node->GetBoundsInRoot();
    const auto* root = node->GetRootNode();
    const auto screen = root ? ui::UI_PopupWindow::ScreenOf(*root) : std::nullopt;
    if (!screen)
        return inRoot;
    const PointF origin = screen->origin;
    return RectF{origin.x + inRoot.x, origin.y + inRoot.y, inRoot.width, inRoot.height}.Scaled(screen->scale);
}

// Applies the same origin and scale as GetIconFrameOnScreen, so that click and icon can be
// compared.
PointF IconWithPopupBaseEventHandler::GetEventPointOnScreen(const IEvent& event) const
{
    const ZqPoint where = event.GlobalWhere();
    const auto* node = GetIconNode();
    const auto* root = node ? node->GetRootNode() : nullptr;
    const auto screen = root ? ui::UI_PopupWindow::ScreenOf(*root) : std::nullopt;
    if (!screen)
        return {float(where.x), float(where.y)};
    return {(screen->origin.x + float(where.x)) * screen->scale, (screen->origin.y + float(where.y)) * screen->scale};
}

RECT IconWithPopupBaseEventHandler::GetWorkAreaAt(PointF screen)
{
    // Rounds down where a cast would round towards zero: -0.5 becomes -1, which lies on a monitor
    // left of the primary one, not 0.
    const POINT point{LONG(std::floor(screen.x)), LONG(std::floor(screen.y))};
    if (const auto monitors = FromApplication<IMonitorInfo>())
        return monitors->GetWorkAreaAtPoint(point);
    MONITORINFO monitor{};
    if (GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor))
        return monitor.rcWork;
    // An empty area contains no point, so ComputePopupPosition then opens the popup above the icon
    // and left-aligned.
    return {};
}
