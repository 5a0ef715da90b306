/*
 * Shows one choice of a RadioGroup and turns clicks and arrow keys into calls on that group. The
 * button stores no chosen flag of its own: it asks the group each time, so the buttons cannot
 * disagree. An arrow key activates the neighbouring button, which goes through the same
 * UI_Activated as a click, and then moves the focus there.
 */
#include "platform/lumo/controls/buttons/RadioButton.h"

#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/pictures/ControlIcons.h"
#include "platform/lumo/scrivet/Scrivet.h"

namespace lumoui::controls {

using theme::ColorRole;
namespace keys = ui::keys;

void RadioButton::SetTitle(std::u16string title)
{
    if (title == title_)
        return;
    title_ = std::move(title);
    Invalidate();
}

RadioButton::RadioButton(std::u16string title, std::shared_ptr<RadioGroup> group)
    : title_(std::move(title))
    , group_(std::move(group))
{
    // The group must not be null. The member is used here, as the parameter has been moved from.
    group_->Add(*this);
}

bool RadioButton::IsChosen() const
{
    // While nothing is chosen the group's answer is empty, which equals no member's index, so no
    // button looks chosen.
    return group_->GetChosen() == group_->IndexOf(*this);
}

SizeF RadioButton::GetPreferredSize() const
{
    return {MarkedWidth(title_), Metrics().controlHeight};
}

void RadioButton::UI_Activated()
{
    // Read before Choose, which overwrites it.
    const auto before = group_->GetChosen();
    auto* unchosen = before ? group_->GetButton(*before) : nullptr;
    if (const auto index = group_->IndexOf(*this))
        group_->Choose(*index);
    // Activating the button that is already chosen tells nobody. The group's listener has run by
    // now and may have chosen the old button again, in which case that one was not unchosen after
    // all.
    if (unchosen && unchosen != this && !unchosen->IsChosen() && unchosen->onUnchosen_) {
        const IntrusivePtr<RadioButton> keep(unchosen);
        unchosen->onUnchosen_();
    }
    // Only the chosen button is a tab stop, so a click on another could not have given it the focus.
    if (!HasKeyboardFocus())
        UI_GainKeyboardFocus(FocusReason::kProgram);
}

bool RadioButton::UI_DoKeyboardEvent(UI_Node& target, const KeyboardEvent& event)
{
    if (event.type != KeyboardEvent::Type::kKeyDown || event.modifiers != ui::kNoModifier)
        return ButtonBase::UI_DoKeyboardEvent(target, event);
    const bool forward = event.key == keys::kDown || event.key == keys::kRight;
    const bool backward = event.key == keys::kUp || event.key == keys::kLeft;
    const auto index = group_->IndexOf(*this);
    if ((!forward && !backward) || !index)
        return ButtonBase::UI_DoKeyboardEvent(target, event);
    // In a group of three usable buttons, Down on index 2 gives 0 and Up on index 0 gives 2.
    const std::size_t next = group_->Neighbour(*index, forward);
    if (auto* button = group_->GetButton(next); button && next != *index) {
        // Activation comes first because choosing the button is what makes it focusable.
        button->Activate();
        button->UI_GainKeyboardFocus(forward ? FocusReason::kTab : FocusReason::kBacktab);
    }
    // The arrow is consumed even when there is no other button to go to.
    return true;
}

void RadioButton::UI_DrawContent(Scrivet& context)
{
    const auto look = GetLook();
    const auto layout = LayOutMark(GetLocalBounds());
    // Half the side as the corner radius turns the square mark into a circle.
    const float round = layout.mark.width / 2;
    const bool chosen = IsChosen();
    if (chosen && look.enabled) {
        context.FillRect(layout.mark, Color(ColorRole::kAccent), round);
        DrawControlIcon(context, ControlIcon::kRadioDot, layout.mark, kWhite);
    } else {
        context.FillRect(layout.mark, FaceColor(), round);
        context.FrameRect(layout.mark, MarkEdgeColor(look.enabled, look.hovered), round);
        if (chosen)
            DrawControlIcon(context, ControlIcon::kRadioDot, layout.mark, InkColor());
    }
    context.DrawText(title_, layout.title, BodyFont(), InkColor());
}

} // namespace lumoui::controls
