#include "hostlib/widgets/CControlView.h"

#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/ISuppressedUI.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/graphics/ResourceImage.h"
#include "platform/lumo/controls/Control.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/window/Painting.h"

#include <algorithm>

using namespace lumoui;

namespace {

bool IsSuppressed(const IControlView& view, bool (ISuppressedUI::*query)(const IControlView&))
{
    const auto suppressed = FromSession<ISuppressedUI>();
    return suppressed && (suppressed.get()->*query)(view);
}

/// A child's frame after its parent grew by `grown` (negative when it shrank), as the child's binding says.
ZqRect FollowParent(const ZqRect& frame, std::uint16_t binding, ZqPoint grown)
{
    ZqRect moved = frame;
    const auto follow = [binding](ZqReal& low, ZqReal& high, ZqReal by, std::uint16_t lowBit, std::uint16_t highBit) {
        if (!(binding & highBit))
            return;
        high += by;
        if (!(binding & lowBit))
            low += by;
    };
    follow(moved.left, moved.right, grown.x, IControlView::kBindLeft, IControlView::kBindRight);
    follow(moved.top, moved.bottom, grown.y, IControlView::kBindTop, IControlView::kBindBottom);
    // A child shrunk past nothing keeps its left or top edge and no size.
    moved.right = std::max(moved.right, moved.left);
    moved.bottom = std::max(moved.bottom, moved.top);
    return moved;
}

} // namespace

ui::UI_Node* CControlView::Get_UI_Node() const
{
    const InterfacePtr<IHostedWidgetNode> hosted(this);
    return hosted ? hosted->GetNode() : nullptr;
}

ZqRect CControlView::GetFrame() const
{
    const auto* node = Get_UI_Node();
    if (!node)
        return {};
    const RectF bounds = node->GetBoundsInRoot();
    return {bounds.x, bounds.y, bounds.x + bounds.width, bounds.y + bounds.height};
}

// A widget that the deployment hides or disables stays so, whatever its owner asks.
void CControlView::Show(bool show)
{
    if (auto* node = Get_UI_Node())
        node->SetVisible(show && !IsSuppressed(*this, &ISuppressedUI::IsWidgetHidden));
}

bool CControlView::IsVisible() const
{
    return Get_UI_Node() && Get_UI_Node()->IsVisible();
}

void CControlView::Enable(bool enable, bool invalidate)
{
    auto* node = Get_UI_Node();
    if (!node)
        return;
    node->UI_SetDisabled(!enable || IsSuppressed(*this, &ISuppressedUI::IsWidgetDisabled));
    if (invalidate)
        node->Invalidate();
}

bool CControlView::IsEnabled() const
{
    return Get_UI_Node() && Get_UI_Node()->IsEnabled();
}

void CControlView::SetFrame(const ZqRect& frame, bool invalidate)
{
    auto* node = Get_UI_Node();
    if (!node)
        return;
    // The old place must be drawn again as well as the new one.
    if (invalidate)
        node->Invalidate();
    const ZqRect before = GetFrame();
    PointF topLeft{float(frame.left), float(frame.top)};
    if (const auto* parent = node->GetParent())
        topLeft = parent->ConvertFromRoot(topLeft);
    node->SetBounds(
        {topLeft.x, topLeft.y, float(std::max<ZqReal>(frame.Width(), 0)), float(std::max<ZqReal>(frame.Height(), 0))});
    if (invalidate)
        node->Invalidate();

    // Children move with the panel; those bound to its right or bottom edge follow that edge as well.
    const ZqRect after = GetFrame();
    const ZqPoint grown{after.Width() - before.Width(), after.Height() - before.Height()};
    const InterfacePtr<IPanelControlData> children(this);
    if (!children || (grown.x == 0 && grown.y == 0))
        return;
    for (int32_t index = 0; index < children->Length(); ++index) {
        const InterfacePtr<IControlView> child = children->GetWidget(index);
        if (child && child->GetFrameBinding() & (kBindRight | kBindBottom))
            child->SetFrame(FollowParent(child->GetFrame(), child->GetFrameBinding(), grown), invalidate);
    }
}

void CControlView::Resize(ZqPoint dimensions, bool invalidate)
{
    const ZqRect frame = GetFrame();
    SetFrame(ZqRect::FromSize({frame.left, frame.top}, dimensions.x, dimensions.y), invalidate);
}

ZqPoint CControlView::ConstrainDimensions(ZqPoint dimensions) const
{
    ZqPoint held{std::max<ZqReal>(dimensions.x, 0), std::max<ZqReal>(dimensions.y, 0)};
    const auto* control = dynamic_cast<const lumoui::controls::Control*>(Get_UI_Node());
    if (!control)
        return held;
    // A control that a row or a column may stretch shows its content at any size it is given.
    if (control->StretchesAlong() || control->StretchesAcross())
        return held;
    const SizeF needed = control->GetFixedSize().value_or(control->GetPreferredSize());
    return {std::max<ZqReal>(held.x, needed.width), std::max<ZqReal>(held.y, needed.height)};
}

// The node tree draws all that was invalidated at its next frame, which comes before any input is read; `now` has its
// window paint before this returns, as a progress display must while the work it shows keeps the loop from running.
void CControlView::Invalidate(bool now)
{
    auto* node = Get_UI_Node();
    if (!node)
        return;
    node->Invalidate();
    const auto* root = now ? node->GetRootNode() : nullptr;
    if (const auto* host = root ? ui::UI_WindowHost::FromRoot(*root) : nullptr)
        ::UpdateWindow(host->GetWindow());
}

ZqPoint CControlView::ConvertToWindow(ZqPoint local) const
{
    if (!Get_UI_Node())
        return local;
    const PointF point = Get_UI_Node()->ConvertToRoot({float(local.x), float(local.y)});
    return {point.x, point.y};
}

ZqPoint CControlView::ConvertFromWindow(ZqPoint inWindow) const
{
    if (!Get_UI_Node())
        return inWindow;
    const PointF point = Get_UI_Node()->ConvertFromRoot({float(inWindow.x), float(inWindow.y)});
    return {point.x, point.y};
}

namespace {

/// The view of every widget that does not draw itself.
class ControlView final : public CControlView {
public:
    using CControlView::CControlView;
};

REGISTER_IMPLEMENTATION(ControlView, kControlViewImpl);

} // namespace

void CControlView::SetRsrcID(ResourceID resource)
{
    resource_ = resource;
    auto* button = dynamic_cast<controls::Button*>(Get_UI_Node());
    if (!button)
        return;
    button->SetPicture(LoadThemedResourceIcon(resource));
}
