/*
 * Shows one content node through a fixed view. offset_ is the content point at the view's top
 * left, so the content's bounds start at its negative. The wheel, the thumb and ScrollIntoView all
 * go through ScrollTo, which holds the offset within the content and moves it at its present size.
 * LayoutContent sizes it again, after new content or new bounds. Vertical and Horizontal work out
 * their geometry from the current sizes at each call.
 */
#include "platform/lumo/controls/containers/ScrollView.h"

#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <algorithm>
#include <cmath>

namespace lumoui::controls {

using theme::ColorRole;

namespace {
constexpr float kWheelStep = 48;
} // namespace

ScrollView::ScrollView() = default;

void ScrollView::SetContent(IntrusivePtr<UI_Node> content)
{
    if (content_)
        RemoveChild(*content_);
    content_ = std::move(content);
    if (content_)
        AddChild(content_);
    // The old offset belonged to the old content; the new one starts at its top left.
    offset_ = {};
    LayoutContent();
}

SizeF ScrollView::ContentSize() const
{
    if (!content_)
        return {};
    const SizeF wanted = PreferredSizeOf(*content_);
    // Each axis is widened by itself: content wanting 300 x 80 in a view of 200 x 100 becomes 300
    // x 100 and scrolls only sideways.
    return {std::max(wanted.width, GetBounds().width), std::max(wanted.height, GetBounds().height)};
}

ScrollBarGeometry ScrollView::Vertical() const
{
    return {GetBounds().height, ContentSize().height, offset_.y};
}

ScrollBarGeometry ScrollView::Horizontal() const
{
    return {GetBounds().width, ContentSize().width, offset_.x};
}

void ScrollView::LayoutContent()
{
    if (!content_)
        return;
    // Held again first, since the range may have shrunk: with content 300 high at offset 200, a
    // view growing from 100 to 150 lowers the offset to 150.
    offset_ = {std::clamp(offset_.x, 0.f, Horizontal().MaximumOffset()),
               std::clamp(offset_.y, 0.f, Vertical().MaximumOffset())};
    content_->SetBounds(RectF::At({-offset_.x, -offset_.y}, ContentSize()));
    if (auto* box = dynamic_cast<Box*>(content_.get()))
        box->Layout();
}

void ScrollView::ScrollTo(PointF offset)
{
    const PointF held{std::round(std::clamp(offset.x, 0.f, Horizontal().MaximumOffset())),
                      std::round(std::clamp(offset.y, 0.f, Vertical().MaximumOffset()))};
    if (held.x == offset_.x && held.y == offset_.y)
        return;
    offset_ = held;
    if (content_)
        content_->SetBounds(RectF::At({-offset_.x, -offset_.y}, content_->GetBounds().Size()));
    Invalidate();
}

void ScrollView::ScrollIntoView(const RectF& rect)
{
    PointF offset = offset_;
    const SizeF view = GetBounds().Size();
    // The far edge comes before the near one, so that a rectangle larger than the view shows its
    // start. In a view 100 high at offset 0, one from 50 to 200 first asks for 100, then for 50.
    if (rect.Bottom() > offset.y + view.height)
        offset.y = rect.Bottom() - view.height;
    if (rect.y < offset.y)
        offset.y = rect.y;
    if (rect.Right() > offset.x + view.width)
        offset.x = rect.Right() - view.width;
    if (rect.x < offset.x)
        offset.x = rect.x;
    ScrollTo(offset);
}

bool ScrollView::UI_DoMouseWheel(UI_Node&, const MouseEvent& event)
{
    if (!Vertical().IsNeeded() && !Horizontal().IsNeeded())
        return false;
    // The vertical sign is turned: a wheelY of 1 at offset 96 scrolls back to 48.
    ScrollTo({offset_.x + event.wheelX * kWheelStep, offset_.y - event.wheelY * kWheelStep});
    return true;
}

RectF ScrollView::VerticalTrack() const
{
    return RightScrollTrack(GetLocalBounds(), Metrics().Spacing(1.5f));
}

bool ScrollView::UI_DoMouseDown(UI_Node&, const MouseEvent& event)
{
    if (event.button != ui::MouseButton::kLeft)
        return false;
    const auto offset = thumbDrag_.Press(Vertical(), VerticalTrack(), event.position);
    if (!offset)
        return false;
    ScrollTo({offset_.x, *offset});
    return true;
}

bool ScrollView::UI_DoMouseMove(UI_Node&, const MouseEvent& event)
{
    const auto offset = thumbDrag_.Move(Vertical(), VerticalTrack(), event.position.y);
    if (!offset)
        return false;
    ScrollTo({offset_.x, *offset});
    return true;
}

bool ScrollView::UI_DoMouseUp(UI_Node&, const MouseEvent& event)
{
    // The button is tested first, so that releasing another one does not end the drag.
    return event.button == ui::MouseButton::kLeft && thumbDrag_.Release();
}

void ScrollView::UI_Draw(Scrivet& context)
{
    Control::UI_Draw(context);
    const RectF bounds = GetLocalBounds();
    const float bar = Metrics().Spacing(1.5f);
    DrawScrollBar(context, VerticalTrack(), Vertical());
    // Ends short of the right edge by the vertical bar's width, so that the two do not cross.
    DrawScrollBar(context, {2, bounds.Bottom() - bar - 2, bounds.width - 4 - bar, bar}, Horizontal());
    context.FrameRect(bounds, Color(ColorRole::kOutline), 0);
}

} // namespace lumoui::controls
