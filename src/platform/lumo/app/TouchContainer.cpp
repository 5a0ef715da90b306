/*
 * Builds the containers of the touch window: a frame around one content view. Two virtual methods
 * work as a pair: GetPreferredSize tells how much room content and frame want, and GetContentRect
 * cuts the frame from the room that was given, so both must count the same frame. A change of
 * bounds runs UpdateLayout, which sizes the content view, and the content view then tells its size
 * callback. The floating kinds work out their own bounds from a point, and a palette also watches
 * mouse presses so that it can close itself.
 */
#include "platform/lumo/app/TouchContainer.h"

#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/UI_NodeManager.h"

#include <algorithm>

namespace lumoworkspace::sharedui {

using lumoui::PointF;
using lumoui::RectF;
using lumoui::SizeF;

namespace {

/// The role's colour in the theme of the node, which a touch container sets for itself and its content.
lumoui::ColorRGBA ThemeColor(const lumoui::ui::UI_Node& node, lumoui::theme::ColorRole role)
{
    return lumoui::theme::CurrentTheme().ColorFor(node.UI_GetThemeID(), role);
}

} // namespace

void TouchContentView::UI_InstallSizeChangedNotifyFunction(std::weak_ptr<SizeChangedFunction> function)
{
    sizeChanged_ = std::move(function);
}

// Measured from the view's origin to the farthest right and bottom edges, so gaps count: children
// at x 0 to 40 and 50 to 90 give a width of 90. Hidden children take no room, and with no visible
// child the extent is zero.
SizeF TouchContentView::GetChildrenExtent() const
{
    SizeF extent{0, 0};
    for (const auto& child : GetChildren()) {
        if (!child->IsVisible())
            continue;
        extent.width = std::max(extent.width, child->GetBounds().Right());
        extent.height = std::max(extent.height, child->GetBounds().Bottom());
    }
    return extent;
}

void TouchContentView::UI_DoBoundsChanged()
{
    const SizeF size{GetBounds().width, GetBounds().height};
    // A pure move is not reported; only a new width or height is.
    if (size.width == lastSize_.width && size.height == lastSize_.height)
        return;
    // Stored before the call, so that a callable that causes another bounds change of the same
    // size is not called again for it.
    lastSize_ = size;
    // Held for the call: the callable may drop itself as it runs.
    if (const auto function = sizeChanged_.lock(); function && *function)
        (*function)();
}

// Copies only the base part of the parameters: a field that a derived parameter type adds is not
// kept in `params_`, and the subclass must store it itself.
UI_TouchContainerInterface::UI_TouchContainerInterface(const CreationParams& params)
    : params_(std::make_unique<CreationParams>(params))
    , content_(lumoui::MakeRef<TouchContentView>())
{
    SetNodeId(lumocore::ToUTF8(params.name));
    content_->SetNodeId("TouchContainerContent");
    AddChild(content_);
}

UI_TouchContainerInterface::~UI_TouchContainerInterface() = default;

void UI_TouchContainerInterface::SetContentHosting(bool hosting)
{
    // Hosting decides whether UI_DrawContent paints the ground, hence the repaint.
    content_->SetContentHosting(hosting);
    Invalidate();
}

bool UI_TouchContainerInterface::IsContentHosting() const
{
    return content_->IsContentHosting();
}

RectF UI_TouchContainerInterface::GetContentRect() const
{
    RectF rect = GetLocalBounds();
    if (params_->flags & kFlagEdge) {
        // The edge lies on the side that faces the document.
        const float edge = std::min(params_->metric, GetPlacement() == TouchPlacement::kTools
                                                             || GetPlacement() == TouchPlacement::kControls
                                                         ? rect.width
                                                         : rect.height);
        // A top bar of 300 by 50 with an edge of 1 leaves 300 by 49 for the content, and the strip
        // at y 49 is painted by UI_DrawContent. A middle container gives up nothing.
        switch (GetPlacement()) {
        case TouchPlacement::kTop:
            rect.height -= edge;
            break;
        case TouchPlacement::kBottom:
            rect.y += edge;
            rect.height -= edge;
            break;
        case TouchPlacement::kTools:
            rect.width -= edge;
            break;
        case TouchPlacement::kControls:
            rect.x += edge;
            rect.width -= edge;
            break;
        case TouchPlacement::kMiddle:
            break;
        }
    }
    return rect;
}

void UI_TouchContainerInterface::UpdateLayout()
{
    content_->SetBounds(GetContentRect());
}

// The edge adds to the width of the side bars and to the height of the top and bottom bars.
// Children of 40 by 200 in a tools bar with a 12 high gripper and an edge of 1 give 41 by 212. The
// least size in `extent` applies to the total, frame included.
SizeF UI_TouchContainerInterface::GetPreferredSize() const
{
    const SizeF extent = content_->GetChildrenExtent();
    const SizeF frame = GetFrameSize();
    const float edge = (params_->flags & kFlagEdge) && GetPlacement() != TouchPlacement::kMiddle ? params_->metric : 0;
    const bool across = GetPlacement() == TouchPlacement::kTools || GetPlacement() == TouchPlacement::kControls;
    return {std::max(extent.width + frame.width + (across ? edge : 0), params_->extent[0]),
            std::max(extent.height + frame.height + (across ? 0 : edge), params_->extent[1])};
}

void UI_TouchContainerInterface::ShowContainer(bool show)
{
    // Read before SetVisible, so that the callback runs only on a real change and after the new
    // state is set. Code that calls SetVisible directly does not reach the callback.
    const bool changed = IsVisible() != show;
    SetVisible(show);
    if (changed && visibilityCallback_)
        visibilityCallback_(show);
}

void UI_TouchContainerInterface::UI_DrawContent(lumoui::Scrivet& context)
{
    // Without a ground the edge is not painted either, even if its flag is set, though
    // GetContentRect still leaves room for it.
    if (content_->IsContentHosting() || !(params_->flags & kFlagGround))
        return;
    const RectF bounds = GetLocalBounds();
    context.FillRect(bounds, lumoworkspace::sharedui::ThemeColor(*this, lumoui::theme::ColorRole::kFill));
    if (!(params_->flags & kFlagEdge) || params_->metric <= 0)
        return;
    // This call is virtual, so a gripper may already have narrowed the rectangle. It moves only
    // the top or left side, so the bottom and right that place the edge stay correct.
    const RectF content = GetContentRect();
    const lumoui::ColorRGBA outline = lumoworkspace::sharedui::ThemeColor(*this, lumoui::theme::ColorRole::kOutline);
    const float m = params_->metric;
    switch (GetPlacement()) {
    case TouchPlacement::kTop:
        context.FillRect({0, content.Bottom(), bounds.width, m}, outline);
        break;
    case TouchPlacement::kBottom:
        context.FillRect({0, 0, bounds.width, m}, outline);
        break;
    case TouchPlacement::kTools:
        context.FillRect({content.Right(), 0, m, bounds.height}, outline);
        break;
    case TouchPlacement::kControls:
        context.FillRect({0, 0, m, bounds.height}, outline);
        break;
    case TouchPlacement::kMiddle:
        break;
    }
}

namespace {

UI_TouchContainerInterface::CreationParams Named(const std::string& name)
{
    UI_TouchContainerInterface::CreationParams params;
    params.name = lumocore::ToUTF16(name);
    params.title = params.name;
    // The default placement of the parameters is the tools bar, so the middle has to be set. The
    // flags stay 0: such a container paints no ground and no edge.
    params.placement = static_cast<std::int32_t>(TouchPlacement::kMiddle);
    return params;
}

} // namespace

UI_TouchContainer::UI_TouchContainer(std::string name)
    : UI_TouchContainerInterface(Named(name))
{
}

std::string UI_TouchContainer::GetName() const
{
    return lumocore::ToUTF8(GetContainerName());
}

void UI_TouchContainer::UpdateNow()
{
    UpdateLayout();
    InvalidateAll();
}

} // namespace lumoworkspace::sharedui

using lumoui::PointF;
using lumoui::RectF;
using lumoui::SizeF;
using lumoworkspace::sharedui::TouchPlacement;

// The gripper lies at the top of the side bars and at the left of the others, inside what the base
// class leaves. A top bar of 300 by 50 with an edge of 1 gives the content x 12, width 288 and
// height 49.
RectF TY_UI_TouchContainerWithGripper::GetContentRect() const
{
    RectF rect = UI_TouchContainer::GetContentRect();
    if (GetPlacement() == TouchPlacement::kTools || GetPlacement() == TouchPlacement::kControls) {
        rect.y += kGripperSize;
        rect.height = std::max(0.0f, rect.height - kGripperSize);
    } else {
        rect.x += kGripperSize;
        rect.width = std::max(0.0f, rect.width - kGripperSize);
    }
    return rect;
}

// Must match what GetContentRect takes away, or a bar at its preferred size would cut its content
// off.
SizeF TY_UI_TouchContainerWithGripper::GetFrameSize() const
{
    if (GetPlacement() == TouchPlacement::kTools || GetPlacement() == TouchPlacement::kControls)
        return {0, kGripperSize};
    return {kGripperSize, 0};
}

void TY_UI_TouchContainerWithGripper::UI_DrawContent(lumoui::Scrivet& context)
{
    UI_TouchContainer::UI_DrawContent(context);
    // Three dots across the gripper, in the colour of what is set back.
    const RectF content = GetContentRect();
    const bool column = GetPlacement() == TouchPlacement::kTools || GetPlacement() == TouchPlacement::kControls;
    const lumoui::ColorRGBA dots = lumoworkspace::sharedui::ThemeColor(*this, lumoui::theme::ColorRole::kRecessedFill);
    // In a tools bar 44 wide without an edge the dots are centred at x 18, 22 and 26, all at y 6.
    for (int i = -1; i <= 1; ++i) {
        const float along = 4.0f * static_cast<float>(i);
        const PointF centre = column ? PointF{content.x + content.width / 2 + along, kGripperSize / 2}
                                     : PointF{kGripperSize / 2, content.y + content.height / 2 + along};
        context.FillRect({centre.x - 1, centre.y - 1, 2, 2}, dots, 1);
    }
}

// The switch is copied here because the container's own copy of the parameters lacks it. The
// palette starts hidden until ShowAnchored opens it.
TY_UI_TouchPalette::TY_UI_TouchPalette(const TouchPaletteCreationParam& params)
    : UI_TouchContainer(params)
    , switch_(params.switchOn)
{
    SetVisible(false);
}

SizeF TY_UI_TouchPalette::GetFrameSize() const
{
    return {kArrowSize, kTitleHeight};
}

// The title takes the top and the arrow a strip on the right: bounds of 128 by 74 leave 120 by 50
// for the content. A palette smaller than its frame gets an empty content area, not a negative
// one.
RectF TY_UI_TouchPalette::GetContentRect() const
{
    const RectF bounds = GetLocalBounds();
    return {0, kTitleHeight, std::max(0.0f, bounds.width - kArrowSize), std::max(0.0f, bounds.height - kTitleHeight)};
}

// Unlike in the base class, the least size applies to the content alone and the frame comes on
// top. Content of 100 by 50 with a least size of 120 by 40 gives 128 by 74.
SizeF TY_UI_TouchPalette::GetPreferredSize() const
{
    const SizeF extent = GetContentView()->GetChildrenExtent();
    return {std::max(extent.width, GetParams().extent[0]) + kArrowSize,
            std::max(extent.height, GetParams().extent[1]) + kTitleHeight};
}

void TY_UI_TouchPalette::SetPosition(PointF position, bool keepOnScreen)
{
    // Both values are kept, because Refit and ShowAnchored place the palette again from them.
    position_ = position;
    keepOnScreen_ = keepOnScreen;
    Place();
}

void TY_UI_TouchPalette::ShowAnchored(lumoui::ui::UI_Node* anchor, bool show)
{
    anchor_ = anchor;
    if (show) {
        // Placed before it becomes visible, from the stored position; the anchor does not enter
        // the calculation. The filter lets UI_DoPreMouseEvent see presses meant for other nodes,
        // which is how a tap outside is noticed.
        Place();
        lumoui::ui::UI_NodeManager::Get(true)->AddMouseEventFilterNode(this, true);
    } else {
        lumoui::ui::UI_NodeManager::Get(true)->RemoveMouseEventFilterNode(this);
    }
    // Comes last, so that the visibility callback finds the bounds and the filter already settled.
    ShowContainer(show);
}

void TY_UI_TouchSubToolBar::PlaceAt(PointF point, bool keepOnScreen)
{
    const SizeF size = GetPreferredSize();
    PointF origin = point;
    if (const UI_Node* parent = GetParent()) {
        // The point is in root coordinates, but bounds are relative to the parent. Without a
        // parent the point is used as it is, with no limit.
        origin = parent->ConvertFromRoot(point);
        if (keepOnScreen) {
            const RectF room = parent->GetLocalBounds();
            // In a parent 1000 wide, a strip 200 wide asked for at x 900 moves to 800. The inner
            // max keeps the upper limit from falling below 0, which std::clamp does not allow; a
            // strip wider than the parent starts at 0.
            origin.x = std::clamp(origin.x, 0.0f, std::max(0.0f, room.width - size.width));
            origin.y = std::clamp(origin.y, 0.0f, std::max(0.0f, room.height - size.height));
        }
    }
    SetBounds({origin.x, origin.y, size.width, size.height});
}

void TY_UI_TouchSubToolBar::UI_DrawContent(lumoui::Scrivet& context)
{
    const RectF bounds = GetLocalBounds();
    // The border is the part of this larger fill that the second one, smaller by 1 on each side,
    // leaves uncovered.
    context.FillRect(bounds, lumoworkspace::sharedui::ThemeColor(*this, lumoui::theme::ColorRole::kFloatingEdge), 4);
    context.FillRect({bounds.x + 1, bounds.y + 1, bounds.width - 2, bounds.height - 2},
                     lumoworkspace::sharedui::ThemeColor(*this, lumoui::theme::ColorRole::kFill), 3);
}

void TY_UI_TouchPalette::Refit()
{
    UpdateLayout();
    // A hidden palette needs no new place now, since ShowAnchored calls Place before showing it.
    if (IsVisible())
        Place();
}

void TY_UI_TouchPalette::Place()
{
    // The palette's right edge, with its arrow, touches the position; its middle is level with it.
    const SizeF size = GetPreferredSize();
    // At position 500, 300 a palette of 128 by 74 starts at 372, 263.
    PointF origin{position_.x - size.width, position_.y - size.height / 2};
    if (const UI_Node* parent = GetParent()) {
        origin = parent->ConvertFromRoot(origin);
        if (keepOnScreen_) {
            const RectF room = parent->GetLocalBounds();
            // The same limits as in TY_UI_TouchSubToolBar::PlaceAt: a palette larger than its
            // parent starts at 0.
            origin.x = std::clamp(origin.x, 0.0f, std::max(0.0f, room.width - size.width));
            origin.y = std::clamp(origin.y, 0.0f, std::max(0.0f, room.height - size.height));
        }
    }
    SetBounds({origin.x, origin.y, size.width, size.height});
}

bool TY_UI_TouchPalette::UI_DoPreMouseEvent(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event)
{
    // ShowContainer alone can hide the palette and leave the filter installed, so a hidden palette
    // has to ignore presses here.
    if (event.type != lumoui::ui::MouseEvent::Type::kPress || !IsVisible())
        return false;
    if (IsAncestorOf(target))
        return false;
    // Tapping the tile that opened it again closes it here; the tile's own press then finds it closed.
    ShowAnchored(nullptr, false);
    return false;
}

void TY_UI_TouchPalette::UI_DrawContent(lumoui::Scrivet& context)
{
    const RectF bounds = GetLocalBounds();
    const auto& theme = lumoui::theme::CurrentTheme();
    // The body stops short of the arrow strip, so the arrow stands outside the border.
    const RectF body{0, 0, std::max(0.0f, bounds.width - kArrowSize), bounds.height};
    context.FillRect(body, lumoworkspace::sharedui::ThemeColor(*this, lumoui::theme::ColorRole::kFloatingEdge), 4);
    context.FillRect({body.x + 1, body.y + 1, body.width - 2, body.height - 2},
                     lumoworkspace::sharedui::ThemeColor(*this, lumoui::theme::ColorRole::kFill), 3);
    context.DrawText(GetParams().title, {8, 0, std::max(0.0f, body.width - 16), kTitleHeight},
                     theme.FontFor(lumoui::theme::FontRole::kBody),
                     lumoworkspace::sharedui::ThemeColor(*this, lumoui::theme::ColorRole::kText));
    // The arrow that points at what opened it.
    const float middle = bounds.height / 2;
    // Drawn as columns one unit wide that shrink towards the right: the first is 16 high, the
    // eighth and last 2 high, each centred on the middle.
    for (float step = 0; step < kArrowSize; step += 1)
        context.FillRect({body.Right() + step, middle - (kArrowSize - step), 1, 2 * (kArrowSize - step)},
                         lumoworkspace::sharedui::ThemeColor(*this, lumoui::theme::ColorRole::kFill));
}
