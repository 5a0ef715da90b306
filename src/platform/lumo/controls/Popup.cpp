/*
 * Shows a panel beside an anchor by adding it to the window's root node and filtering mouse and
 * keyboard events until it closes. Open registers the filters and lists the pop-up; Close and the
 * destructor undo both. Being open means having a parent, so Close works once per opening.
 */
#include "platform/lumo/controls/Popup.h"

#include "platform/lumo/controls/Box.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/lumo/ui/UI_RootNode.h"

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
    // A pop-up that an earlier one's handler has closed already is passed over, as Close returns
    // at once for it.
    for (const auto& popup : open)
        popup->Close();
}

// The content must not be null: measuring and layout use it unchecked.
Popup::Popup(IntrusivePtr<UI_Node> content)
    : content_(std::move(content))
{
    AddChild(content_);
}

// The list holds plain pointers, so an entry left behind would dangle.
Popup::~Popup()
{
    StopFiltering();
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
    const RectF at = anchor.GetBoundsInRoot();
    const RectF window = root->GetLocalBounds();
    const float gap = Metrics().Spacing(1);
    SizeF size = GetPreferredSize();
    size.width = std::min(std::max(size.width, at.width), window.width);
    const float below = window.Bottom() - at.Bottom() - gap;
    const float above = at.y - gap;
    // Below wins if the pop-up fits there or has at least as much room as above. With a gap of 4,
    // an anchor from 470 to 500 in a window 600 high leaves 96 below and 466 above, so a pop-up
    // 200 high opens upward at 470 - 4 - 200 = 266.
    const bool down = below >= size.height || below >= above;
    size.height = std::min(size.height, down ? below : above);
    const float y = down ? at.Bottom() + gap : at.y - gap - size.height;
    // Shifted left where it would cross the right edge: 200 wide at 700 in a window of 800, it
    // starts at 600.
    const float x = std::clamp(at.x, 0.f, std::max(0.f, window.width - size.width));
    root->AddChild(this);
    SetBounds({x, y, size.width, size.height});
    auto* manager = ui::UI_NodeManager::Get(true);
    manager->AddMouseEventFilterNode(this, true);
    manager->AddKeyboardEventFilterNode(this, true);
    if (std::ranges::find(OpenPopups(), this) == OpenPopups().end())
        OpenPopups().push_back(this);
    return true;
}

void Popup::Close()
{
    if (!IsOpen())
        return;
    // Removal may drop the last other reference, and `onClose_` is still read after it.
    const IntrusivePtr<Popup> keep(this);
    StopFiltering();
    std::erase(OpenPopups(), this);
    RemoveFromParent();
    // Called last, when IsOpen is already false, so a Close from within the handler does nothing.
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

bool Popup::UI_DoPreMouseEvent(UI_Node&, const MouseEvent& event)
{
    if (event.type != MouseEvent::Type::kPress || GetBoundsInRoot().Contains(event.position))
        return false;
    // The pop-up may be gone after this, so no member is touched below.
    Close();
    return true;
}

bool Popup::UI_DoPreKeyboardEvent(UI_Node&, const KeyboardEvent& event)
{
    if (!event.IsKeyDown(ui::keys::kEscape))
        return false;
    Close();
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
