/*
 * Draws an icon view according to one state worked out from four things: whether the node is
 * enabled, and the selected, hovered and pressed flags. HandleMouse and SetSelected change the
 * flags and ask for a redraw; Draw then picks the method for the state, and these share DrawWell
 * for the background and DrawIconAndBorder for the icon. Nothing stores the state, so GetState
 * gives the same answer to drawing and to mouse handling as long as the flags stand.
 */
#include "hostlib/widgets/views/LmIconSuiteBaseView.h"

#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"

#include <algorithm>

using lumoui::ui::MouseButton;
using lumoui::ui::MouseEvent;

namespace {

/// The interface colours that the states are drawn in.
constexpr std::int32_t kFillColor = 3;
constexpr std::int32_t kHoverFillColor = 77;
constexpr std::int32_t kOnFillColor = 78;
constexpr std::int32_t kOutlineColor = 57;
constexpr std::int32_t kTextColor = 55;

// Gives the theme role that stands in for an interface colour number. A number without a case of
// its own, kTextColor among them, becomes the text role.
lumoui::theme::ColorRole RoleOf(std::int32_t number)
{
    using lumoui::theme::ColorRole;
    switch (number) {
    case kFillColor:
        return ColorRole::kFill;
    case kHoverFillColor:
        return ColorRole::kHoverFill;
    case kOnFillColor:
        return ColorRole::kCheckedFill;
    case kOutlineColor:
        return ColorRole::kOutline;
    default:
        return ColorRole::kText;
    }
}

lumoui::RectF ToRect(const ZqRect& frame)
{
    return {float(frame.left), float(frame.top), float(frame.Width()), float(frame.Height())};
}

} // namespace

// The session's colours come first; the theme answers when there are none or they do not know the
// number. For kHoverFillColor without a session colour, that is the theme's kHoverFill.
lumoui::ColorRGBA LmIconSuiteBaseView::InterfaceColor(std::int32_t number)
{
    if (const auto colors = FromSession<IInterfaceColors>()) {
        ZqRGBColor color;
        if (colors->GetInterfaceColor(number, color))
            return {float(color.red), float(color.green), float(color.blue), 1};
    }
    return lumoui::theme::CurrentTheme().Color(RoleOf(number));
}

// The order of the tests is the priority: disabled beats pushed, pushed beats selected, and
// selected beats hovered. A selected view under the pointer is therefore kSelected, not kHilited.
LmIconSuiteBaseView::State LmIconSuiteBaseView::GetState() const
{
    const auto* node = Get_UI_Node();
    if (node && !node->IsEnabledInTree())
        return State::kDisabled;
    // A press shows only while the pointer is over the view. Dragging off with the button down
    // falls back to the selected or unselected look, and coming back shows it pushed again.
    if (pressed_ && hovered_)
        return State::kPushed;
    if (selected_)
        return State::kSelected;
    return hovered_ ? State::kHilited : State::kUnselected;
}

void LmIconSuiteBaseView::Draw(lumoui::scrivet::Scrivet& context)
{
    switch (GetState()) {
    case State::kPushed:
        DrawPushed(context);
        break;
    case State::kHilited:
        DrawHilited(context);
        break;
    case State::kSelected:
        DrawSelected(context);
        break;
    case State::kDisabled:
        DrawDisabled(context);
        break;
    case State::kUnselected:
        DrawUnselected(context);
        break;
    }
}

void LmIconSuiteBaseView::SetSelected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    Redraw();
}

// Pushed looks selected: the press holds the view on.
void LmIconSuiteBaseView::DrawPushed(lumoui::scrivet::Scrivet& context)
{
    DrawSelected(context);
}

void LmIconSuiteBaseView::DrawHilited(lumoui::scrivet::Scrivet& context)
{
    DrawWell(context);
    DrawIconAndBorder(context, InterfaceColor(kTextColor));
}

void LmIconSuiteBaseView::DrawSelected(lumoui::scrivet::Scrivet& context)
{
    DrawWell(context);
    DrawIconAndBorder(context, InterfaceColor(kTextColor));
}

void LmIconSuiteBaseView::DrawUnselected(lumoui::scrivet::Scrivet& context)
{
    DrawIconAndBorder(context, InterfaceColor(kTextColor));
}

void LmIconSuiteBaseView::DrawDisabled(lumoui::scrivet::Scrivet& context)
{
    // Taken straight from the theme, without asking the session's interface colours.
    DrawIconAndBorder(context, lumoui::theme::CurrentTheme().Color(lumoui::theme::ColorRole::kDisabledText));
}

// Chooses its colour from GetState, not from the method that called it. So DrawPushed, which goes
// through DrawSelected, gets kOnFillColor because the state is kPushed; only kHilited gets the
// hover colour.
void LmIconSuiteBaseView::DrawWell(lumoui::scrivet::Scrivet& context)
{
    const State state = GetState();
    if (state == State::kUnselected || state == State::kDisabled)
        return;
    const std::int32_t color = state == State::kHilited ? kHoverFillColor : kOnFillColor;
    context.FillRect(ToRect(GetInnerContentFrame()), InterfaceColor(color),
                     lumoui::theme::CurrentTheme().GetMetrics().cornerRadius);
}

// Draws nothing without an icon. Otherwise the icon is tinted with the colour and centred in a
// square box.
void LmIconSuiteBaseView::DrawIconAndBorder(lumoui::scrivet::Scrivet& context, lumoui::ColorRGBA color)
{
    if (!icon_)
        return;
    const lumoui::RectF area = ToRect(GetInnerContentFrame());
    const lumoui::SizeF natural = icon_->GetSize();
    // The icon keeps its own size where it fits, and shrinks to the view where it does not.
    const float side = std::min({natural.width > 0 ? natural.width : area.width, area.width, area.height});
    // In an area of 30 by 20, an icon 16 wide gets side 16 at x 7, y 2; one 40 wide shrinks to
    // side 20 at x 5, y 0.
    const lumoui::RectF box{area.x + (area.width - side) / 2, area.y + (area.height - side) / 2, side, side};
    context.DrawTintedImage(*icon_, box, color);
}

// Forgets the pointer's hover and press, but keeps the selection and the icon.
void LmIconSuiteBaseView::CommonInit()
{
    hovered_ = false;
    pressed_ = false;
    Redraw();
}

void LmIconSuiteBaseView::SetIconImage(lumoui::IntrusivePtr<lumoui::scrivet::ImageInterface> icon)
{
    icon_ = std::move(icon);
    Redraw();
}

void LmIconSuiteBaseView::Redraw()
{
    if (auto* node = Get_UI_Node())
        node->Invalidate();
}

// Keeps the hover and press flags up to date and answers false for each event, so the view never
// claims one. Without a node, inside is false and the view cannot become hovered.
bool LmIconSuiteBaseView::HandleMouse(const MouseEvent& event)
{
    const auto* node = Get_UI_Node();
    const bool inside = node && node->GetLocalBounds().Contains(event.position);
    const State before = GetState();
    switch (event.type) {
    case MouseEvent::Type::kEnter:
    case MouseEvent::Type::kMove:
        hovered_ = inside;
        break;
    // pressed_ is left as it is here; only a left release or CommonInit clears it.
    case MouseEvent::Type::kLeave:
        hovered_ = false;
        break;
    case MouseEvent::Type::kPress:
        if (event.button == MouseButton::kLeft)
            pressed_ = true;
        break;
    case MouseEvent::Type::kRelease:
        if (event.button == MouseButton::kLeft)
            pressed_ = false;
        break;
    default:
        break;
    }
    // Compares states, not flags, so moves within the view cost no redraw. While the view is
    // disabled the flags still change, but the state stays kDisabled and nothing is redrawn.
    if (GetState() != before)
        Redraw();
    return false;
}
