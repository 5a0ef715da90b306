#include "platform/lumo/controls/popups/Popup.h"

#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/popups/ToolTip.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_PopupWindow.h"

#include <algorithm>
#include <vector>

namespace lumoui::controls {

using theme::ColorRole;

namespace {
constexpr float kBorder = 1;

/// The open pop-ups, most recently opened last; each leaves the list as it closes or goes.
std::vector<Popup*>& OpenPopups()
{
    static std::vector<Popup*> open;
    return open;
}
} // namespace

void DismissPopupWindows()
{
    // Each is kept alive while it closes: its close handler may let go of it, or open or close others.
    const std::vector<IntrusivePtr<Popup>> open(OpenPopups().rbegin(), OpenPopups().rend());
    for (const auto& popup : open)
        popup->Close();
}

bool IsAnyPopupOpen()
{
    return !OpenPopups().empty();
}

Popup::Popup(IntrusivePtr<UI_Node> content)
    : content_(std::move(content))
{
    AddChild(content_);
}

Popup::~Popup()
{
    StopFiltering();
    window_.reset();
    std::erase(OpenPopups(), this);
}

SizeF Popup::GetPreferredSize() const
{
    const SizeF inner = PreferredSizeOf(*content_);
    return {inner.width + 2 * kBorder, inner.height + 2 * kBorder};
}

bool Popup::Open(UI_Node& anchor)
{
    ui::UI_RootNode* root = anchor.GetRootNode();
    if (!root)
        return false;
    // A tip would stand over what opens, or what it opens from.
    ToolTip::HideAll();
    if (IsOpen())
        Close();
    const RectF at = anchor.GetBoundsInRoot();
    const auto screen = ui::UI_PopupWindow::ScreenOf(*root);
    if (screen && !screen->room.IsEmpty()) {
        const RectF bounds = Place(at.Translated(screen->origin), screen->room);
        window_ = std::make_unique<ui::UI_PopupWindow>(screen->window, IntrusivePtr<UI_Node>(this), bounds,
                                                       screen->scale, [this] { Close(); });
        if (!window_->GetWindow())
            window_.reset();
    }
    if (!window_) {
        root->AddChild(this);
        SetBounds(Place(at, root->GetLocalBounds()));
    }
    auto* manager = ui::UI_NodeManager::Get(true);
    manager->AddMouseEventFilterNode(this, true);
    manager->AddKeyboardEventFilterNode(this, true);
    if (std::ranges::find(OpenPopups(), this) == OpenPopups().end())
        OpenPopups().push_back(this);
    return true;
}

RectF Popup::Place(const RectF& at, const RectF& room) const
{
    const float gap = Metrics().Spacing(1);
    SizeF size = GetPreferredSize();
    size.width = std::min(std::max(size.width, at.width), room.width);
    const float below = room.Bottom() - at.Bottom() - gap;
    const float above = at.y - room.y - gap;
    const bool down = below >= size.height || below >= above;
    size.height = std::min(size.height, down ? below : above);
    const float y = down ? at.Bottom() + gap : at.y - gap - size.height;
    const float x = std::clamp(at.x, room.x, std::max(room.x, room.Right() - size.width));
    return {x, y, size.width, size.height};
}

HWND Popup::GetWindow() const
{
    return window_ ? window_->GetWindow() : nullptr;
}

void Popup::Close()
{
    if (!IsOpen())
        return;
    const IntrusivePtr<Popup> keep(this);
    StopFiltering();
    std::erase(OpenPopups(), this);
    window_.reset();
    if (GetParent())
        RemoveFromParent();
    if (onClose_)
        onClose_();
}

void Popup::StopFiltering()
{
    if (auto* manager = ui::UI_NodeManager::Get(false)) {
        manager->RemoveMouseEventFilterNode(this);
        manager->RemoveKeyboardEventFilterNode(this, true);
    }
}

bool Popup::UI_DoPreMouseEvent(UI_Node& target, const MouseEvent& event)
{
    // The position is in the target's tree, which may be another window's, a child window under this one among them.
    if (event.type != MouseEvent::Type::kPress
        || (target.GetRootNode() == GetRootNode() && GetBoundsInRoot().Contains(event.position)))
        return false;
    Close();
    return true;
}

bool Popup::UI_DoPreKeyboardEvent(UI_Node& target, const KeyboardEvent& event)
{
    if (event.IsKeyDown(ui::keys::kEscape)) {
        Close();
        return true;
    }
    // Its own window never has the keyboard: the keys that come to the window that opened it drive it, and go to it
    // alone, so that no filter or shortcut sees them twice.
    ui::UI_RootNode* own = GetRootNode();
    if (!window_ || !own || target.GetRootNode() == own)
        return false;
    const IntrusivePtr<Popup> keep(this);
    const IntrusivePtr<ui::UI_RootNode> keepRoot(own);
    own->DispatchKeyboardEvent(event);
    return true;
}

void Popup::UI_DoBoundsChanged()
{
    content_->SetBounds(GetLocalBounds().Inset(kBorder));
}

void Popup::UI_DrawContent(Scrivet& context)
{
    const RectF bounds = GetLocalBounds();
    context.FillRect(bounds, Color(ColorRole::kFill), Metrics().cornerRadius);
    context.FrameRect(bounds, Color(ColorRole::kOutline), Metrics().cornerRadius);
}

} // namespace lumoui::controls
