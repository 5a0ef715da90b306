/*
 * Shows the options as a control with two states: one nudge button, or a row of option buttons
 * closed off by a rule and a close button. The constructor makes the buttons for both states and
 * hides the row; Expand swaps them, and nothing here goes back. Size, layout and the drawn rule
 * rest on the same side, padding and rule width, so a change to one has to reach the others.
 * Clicks leave through the listener with the button's widget.
 */
#include "plugin/context_bar/on_canvas/OnCanvasOptionsTrayView.h"

#include "platform/lumo/scrivet/Scrivet.h"
#include "plugin/context_bar/on_canvas/OnCanvasOptionButton.h"
#include "plugin/context_bar/on_canvas/OnCanvasOptionsIds.h"

using namespace lumoui;
using namespace OnCanvasOptions;
using theme::ColorRole;

namespace {

/// The node id and tip of an option, by its widget; the tips are string keys.
struct OptionText {
    WidgetID widget;
    const char* name;
    const char* tip;
};
constexpr OptionText kOptionTexts[] = {
    {kPasteWithFormattingWidget, "PasteWithFormatting", "$$$/OnCanvasOptions/PasteWithFormatting"},
    {kPasteTextOnlyWidget, "PasteTextOnly", "$$$/OnCanvasOptions/PasteTextOnly"},
    {kAutoStyleWidget, "AutoStyleText", "$$$/OnCanvasOptions/AutoStyle"},
    {kCloseWidget, "OnCanvasOptionsClose", "$$$/OnCanvasOptions/Close"},
};

// The reference stays good for the whole run, as the table and the fallback are both static. A
// widget missing from the table gets the fallback's general name.
const OptionText& TextOf(WidgetID widget)
{
    for (const OptionText& text : kOptionTexts) {
        if (text.widget == widget)
            return text;
    }
    static const OptionText kOther{{}, "OnCanvasOption", ""};
    return kOther;
}

lumoui::IntrusivePtr<OnCanvasOptionButton> MakeButton(WidgetID widget, ResourceID icon,
                                                      const OnCanvasOptionsTrayView::OnClick& onClick)
{
    const OptionText& text = TextOf(widget);
    auto button = MakeRef<OnCanvasOptionButton>(widget, icon, text.name, ZqString::Key(text.tip));
    // The lambda copies the listener and the widget, since the listener passed in by reference may
    // not outlive this call.
    button->SetOnActivate([onClick, widget] { onClick(widget); });
    return button;
}

constexpr float kRuleWidth = 1;
/// A rule a little shorter than the buttons beside it.
constexpr float kRuleInsetSteps = 0.25f;

} // namespace

OnCanvasOptionsTrayView::OnCanvasOptionsTrayView(
    ResourceID nudgeIcon, const ZqString& nudgeTip,
    const std::vector<AbstractOnCanvasOptionsHandler::TrayWidgetInfo>& options, const OnClick& onClick)
{
    SetNodeId("OnCanvasOptions");
    nudge_ = MakeRef<OnCanvasOptionButton>(kNudgeWidget, nudgeIcon, "OnCanvasOptionsNudge", nudgeTip);
    nudge_->SetOnActivate([onClick] { onClick(kNudgeWidget); });
    AddChild(nudge_);
    for (const auto& option : options)
        tray_.push_back(MakeButton(option.widget, option.icon, onClick));
    // Close has to be added last: LayOut and UI_DrawContent take the last button in tray_ for it.
    tray_.push_back(MakeButton(kCloseWidget, kCloseIcon, onClick));
    for (const auto& button : tray_) {
        button->SetVisible(false);
        AddChild(button);
    }
}

void OnCanvasOptionsTrayView::Expand(WidgetID selected)
{
    collapsed_ = false;
    nudge_->SetVisible(false);
    for (const auto& button : tray_) {
        button->SetVisible(true);
        // A selected widget that is not in the tray leaves every button plain.
        button->Hilite(button->GetWidgetID() == selected);
    }
    LayOut();
    Invalidate();
}

OnCanvasOptionButton* OnCanvasOptionsTrayView::FindButton(WidgetID widget) const
{
    if (widget == kNudgeWidget)
        return nudge_.get();
    // Hidden buttons are found too, unlike with VisibleButtons.
    for (const auto& button : tray_) {
        if (button->GetWidgetID() == widget)
            return button.get();
    }
    return nullptr;
}

std::vector<OnCanvasOptionButton*> OnCanvasOptionsTrayView::VisibleButtons() const
{
    if (collapsed_)
        return {nudge_.get()};
    std::vector<OnCanvasOptionButton*> buttons;
    for (const auto& button : tray_)
        buttons.push_back(button.get());
    return buttons;
}

float OnCanvasOptionsTrayView::Padding()
{
    return Metrics().Spacing(0.5f);
}

SizeF OnCanvasOptionsTrayView::GetPreferredSize() const
{
    const float side = Metrics().Spacing(OnCanvasOptionButton::kSizeSteps);
    const float padding = Padding();
    if (collapsed_)
        return {side + 2 * padding, side + 2 * padding};
    // The options, then the rule with a gap each side, then the close button.
    const float buttons = side * static_cast<float>(tray_.size());
    // The rule has padding on both sides, and so has the row, which makes four. With a side of 24,
    // padding of 4 and four buttons, the width is 96 + 1 + 16 = 113.
    return {buttons + kRuleWidth + 4 * padding, side + 2 * padding};
}

void OnCanvasOptionsTrayView::LayOut()
{
    const float side = Metrics().Spacing(OnCanvasOptionButton::kSizeSteps);
    const float padding = Padding();
    nudge_->SetBounds({padding, padding, side, side});
    float x = padding;
    for (size_t i = 0; i < tray_.size(); ++i) {
        // The close button stands apart, after the rule.
        if (i + 1 == tray_.size())
            x += padding + kRuleWidth + padding;
        // With a side of 24 and padding of 4, three options start at 4, 28 and 52, and close
        // starts at 85 and ends at 109, which leaves the padding of 4 in a width of 113.
        tray_[i]->SetBounds({x, padding, side, side});
        x += side;
    }
}

void OnCanvasOptionsTrayView::UI_DrawContent(Scrivet& context)
{
    const float radius = Metrics().cornerRadius;
    const RectF bounds = GetLocalBounds();
    context.FillRect(bounds, Color(ColorRole::kFill), radius);
    context.FrameRect(bounds, Color(ColorRole::kOutline), radius);
    if (collapsed_ || tray_.empty())
        return;
    const RectF close = tray_.back()->GetBounds();
    const float inset = Metrics().Spacing(kRuleInsetSteps) + Padding();
    // Measured back from the close button, so it falls in the gap that LayOut left: with close at
    // 85 and padding of 4, the rule runs from 80 to 81.
    context.FillRect({close.x - Padding() - kRuleWidth, inset, kRuleWidth, bounds.height - 2 * inset},
                     Color(ColorRole::kOutline));
}
