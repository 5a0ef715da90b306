/*
 * Draws panels and tabbed panels with their captions, and lets mouse and keyboard choose the tab
 * that shows. The children that are VeltTabNode are the pages, counted in child order, and
 * `chosen_` is an index among them. `PagesChanged` brings the visibility of the pages into line
 * with it, and `TabRect` gives the one geometry used for drawing, hit testing and least width. A
 * change of tab calls `Choose` first and `focusChosenPage` after it, so the keyboard goes to a
 * page that is already visible.
 */
#include "host/scripting/VeltContainerNodes.h"

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/Events.h"
#include "platform/lumo/ui/UI_RootNode.h"

#include <cmath>
#include <utility>

namespace {

using lumoui::RectF;
using lumoui::theme::ColorRole;
using lumoui::theme::FontRole;

const lumoui::theme::Theme& Theme()
{
    return lumoui::theme::CurrentTheme();
}

const lumoui::scrivet::Font& CaptionFont()
{
    return Theme().FontFor(FontRole::kBody);
}

// Measured on fixed letters, one tall and one with a descender, so the height does not depend on
// the caption.
float CaptionHeight()
{
    return std::ceil(lumoui::scrivet::MeasureText(u"Ag", CaptionFont()).height);
}

float CaptionWidth(const std::u16string& caption)
{
    return std::ceil(lumoui::scrivet::MeasureText(caption, CaptionFont()).width);
}

/// Between the frame and the children inside it.
float FramePadding()
{
    return Theme().GetMetrics().Spacing(3);
}

// Looks at the whole tree, so a caption is also greyed when a node above is disabled.
ColorRole TextRole(const lumoui::ui::UI_Node& node)
{
    return node.IsEnabledInTree() ? ColorRole::kText : ColorRole::kDisabledText;
}

} // namespace

// --- panel ---

void VeltPanelNode::SetCaption(std::u16string caption)
{
    if (caption == caption_)
        return;
    caption_ = std::move(caption);
    Invalidate();
}

VeltPanelNode::Insets VeltPanelNode::InsetsFor(const std::u16string& caption)
{
    const float padding = FramePadding();
    // The caption stands in the top edge: the children start below it.
    const float top = caption.empty() ? padding : CaptionHeight() + Theme().GetMetrics().Spacing(2);
    return {padding, top, padding, padding};
}

float VeltPanelNode::GetLeastWidth() const
{
    if (caption_.empty())
        return 0;
    const auto& metrics = Theme().GetMetrics();
    // The same margins that `UI_DrawContent` takes off. With a caption of 80, padding 8 and a gap
    // of 4 this is 80 + 2 * 12 = 104, and at that width the drawing has just 80 left for the text.
    return CaptionWidth(caption_) + 2 * (metrics.padding + metrics.Spacing(1));
}

void VeltPanelNode::UI_DrawContent(lumoui::scrivet::Scrivet& context)
{
    const auto& theme = Theme();
    const auto& metrics = theme.GetMetrics();
    RectF frame = GetLocalBounds();
    const float captionHeight = caption_.empty() ? 0 : CaptionHeight();
    // The edge runs through the middle of the caption's line.
    const float edge = std::round(captionHeight / 2);
    // The top moves down and the height shrinks by the same amount, so the bottom edge stays put:
    // a caption 17 high gives an edge at 9.
    frame.y += edge;
    frame.height -= edge;
    // The frame is drawn before the caption's background, which has to cover part of its top edge.
    context.FrameRect(frame, theme.Color(ColorRole::kOutline), metrics.cornerRadius);
    if (caption_.empty())
        return;
    const float gap = metrics.Spacing(1);
    // A panel narrower than its least width cuts the caption down; when nothing is left, only the
    // frame is drawn.
    const float width = std::min(CaptionWidth(caption_), GetBounds().width - 2 * (metrics.padding + gap));
    if (width <= 0)
        return;
    // The caption interrupts the edge: the window's background behind it.
    context.FillRect(RectF{metrics.padding, 0, width + 2 * gap, captionHeight}, theme.Color(ColorRole::kBackground));
    context.DrawText(caption_, RectF{metrics.padding + gap, 0, width, captionHeight}, CaptionFont(),
                     theme.Color(TextRole(*this)));
}

// --- tab ---

void VeltTabNode::SetCaption(std::u16string caption)
{
    if (caption == caption_)
        return;
    caption_ = std::move(caption);
    // A tab's width follows from its caption, so a new caption also shifts the tabs after it; the
    // parent redraws the strip.
    if (auto* tabs = dynamic_cast<VeltTabbedPanelNode*>(GetParent()))
        tabs->PagesChanged();
}

// --- tabbed panel ---

VeltPanelNode::Insets VeltTabbedPanelNode::Insets()
{
    const float padding = FramePadding();
    // The children start below the tab strip, which is one control high.
    return {padding, Theme().GetMetrics().controlHeight + padding, padding, padding};
}

// Children that are not tabs are passed over, so a page's index can differ from its index among
// the children.
std::size_t VeltTabbedPanelNode::pageCount() const
{
    std::size_t pages = 0;
    for (const auto& child : GetChildren())
        pages += dynamic_cast<const VeltTabNode*>(child.get()) ? 1 : 0;
    return pages;
}

void VeltTabbedPanelNode::PagesChanged()
{
    std::size_t index = 0;
    // When pages have gone and the choice lies past the end, the first page is chosen: with
    // `chosen_` 2 and two pages left it becomes 0.
    if (chosen_ >= pageCount())
        chosen_ = 0;
    for (const auto& child : GetChildren()) {
        // The index advances only on tabs. Exactly one page is visible afterwards if there are
        // any.
        if (dynamic_cast<const VeltTabNode*>(child.get()))
            child->SetVisible(index++ == chosen_);
    }
    Invalidate();
}

void VeltTabbedPanelNode::Choose(std::size_t index)
{
    // The index is not checked here; `PagesChanged` turns one past the end into 0.
    chosen_ = index;
    PagesChanged();
}

// Adds up the widths of the tabs before the one asked for. With captions of 40 and 60, padding 8
// and a space of 2, the first tab covers 0 to 56 and the second 58 to 134. An index without a page
// gives an empty rectangle.
RectF VeltTabbedPanelNode::TabRect(std::size_t index) const
{
    const auto& metrics = Theme().GetMetrics();
    float x = 0;
    std::size_t page = 0;
    for (const auto& child : GetChildren()) {
        const auto* tab = dynamic_cast<const VeltTabNode*>(child.get());
        if (!tab)
            continue;
        const float width = CaptionWidth(tab->GetCaption()) + 2 * metrics.padding;
        if (page++ == index)
            return RectF{x, 0, width, metrics.controlHeight};
        x += width + metrics.Spacing(0.5F);
    }
    return {};
}

float VeltTabbedPanelNode::GetLeastWidth() const
{
    const std::size_t pages = pageCount();
    // The right edge of the last tab. The test for no pages comes first because `pages - 1` would
    // wrap round at 0.
    return pages == 0 ? 0 : TabRect(pages - 1).Right();
}

// A point in the space between two tabs, or past the last, belongs to none.
std::optional<std::size_t> VeltTabbedPanelNode::TabAt(lumoui::PointF local) const
{
    const std::size_t pages = pageCount();
    for (std::size_t index = 0; index < pages; ++index) {
        if (TabRect(index).Contains(local))
            return index;
    }
    return std::nullopt;
}

bool VeltTabbedPanelNode::UI_DoMouseDown(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event)
{
    // Only a press on the panel itself can choose a tab; one on a child goes to the base class.
    if (&target == this && IsEnabledInTree()) {
        if (const auto index = TabAt(event.position)) {
            // Where the focus stands is read before `Choose`, which may hide the page that holds
            // it.
            const lumoui::ui::UI_Node* focused = GetRootNode() ? GetRootNode()->GetFocusedNode() : nullptr;
            Choose(*index);
            focusChosenPage(focused && focused != this && IsAncestorOf(*focused));
            return true;
        }
    }
    return UI_Node::UI_DoMouseDown(target, event);
}

bool VeltTabbedPanelNode::UI_DoKeyboardEvent(lumoui::ui::UI_Node& target, const lumoui::ui::KeyboardEvent& event)
{
    namespace ui = lumoui::ui;
    const std::size_t pages = pageCount();
    // With fewer than two pages there is nothing to switch to, so the keys stay free for others;
    // so does a combination with Alt.
    if (event.type != ui::KeyboardEvent::Type::kKeyDown || pages < 2 || (event.modifiers & ui::kControl) == 0
        || (event.modifiers & ui::kAlt) != 0)
        return UI_Node::UI_DoKeyboardEvent(target, event);
    // Shift turns the direction of the Tab key only. With Page Up or Page Down it leaves the step
    // at 0, and the event passes on.
    const bool shift = (event.modifiers & ui::kShift) != 0;
    int step = 0;
    if (event.key == ui::keys::kTab)
        step = shift ? -1 : 1;
    else if (!shift && event.key == ui::keys::kPageDown)
        step = 1;
    else if (!shift && event.key == ui::keys::kPageUp)
        step = -1;
    if (step == 0)
        return UI_Node::UI_DoKeyboardEvent(target, event);
    const ui::UI_Node* focused = GetRootNode() ? GetRootNode()->GetFocusedNode() : nullptr;
    const bool onAPage = focused && focused != this && IsAncestorOf(*focused);
    // Wraps at both ends. A step of -1 becomes a huge unsigned number, but the sum wraps back:
    // from page 0 of 3 it is 0 + 3 - 1 = 2, the last page. From page 2 a step of 1 gives 6 % 3 =
    // 0.
    Choose((chosen_ + pages + std::size_t(step)) % pages);
    focusChosenPage(onAPage);
    return true;
}

// Moves the keyboard into the chosen page only if it was on a page before, so switching tabs does
// not take the focus from a control elsewhere.
void VeltTabbedPanelNode::focusChosenPage(bool focusWasOnAPage)
{
    lumoui::ui::UI_RootNode* root = GetRootNode();
    if (!root || !focusWasOnAPage)
        return;
    std::size_t index = 0;
    const lumoui::ui::UI_Node* page = nullptr;
    for (const auto& child : GetChildren()) {
        if (dynamic_cast<const VeltTabNode*>(child.get()) && index++ == chosen_)
            page = child.get();
    }
    // Goes through the focus chain in order and stops at the first node inside the page that
    // accepts the focus; those that refuse are skipped.
    for (lumoui::ui::UI_Node* node : root->GetFocusChain()) {
        if (page && page->IsAncestorOf(*node) && node->UI_GainKeyboardFocus(lumoui::ui::FocusReason::kTab))
            return;
    }
    // A page without controls: the keyboard leaves the one that went out of sight.
    if (const auto* focused = root->GetFocusedNode(); focused && !focused->IsVisibleInTree())
        root->SetFocusedNode(nullptr, lumoui::ui::FocusReason::kProgram);
}

void VeltTabbedPanelNode::UI_DrawContent(lumoui::scrivet::Scrivet& context)
{
    const auto& theme = Theme();
    const auto& metrics = theme.GetMetrics();
    const float strip = metrics.controlHeight;
    RectF frame = GetLocalBounds();
    // The frame surrounds the page area only and leaves the strip above it to the tabs.
    frame.y += strip;
    frame.height -= strip;
    context.FrameRect(frame, theme.Color(ColorRole::kOutline), metrics.cornerRadius);

    std::size_t index = 0;
    for (const auto& child : GetChildren()) {
        const auto* tab = dynamic_cast<const VeltTabNode*>(child.get());
        if (!tab)
            continue;
        const RectF rect = TabRect(index);
        // The index moves on only after `TabRect` has used it, and only for tabs, so it stays in
        // step with `chosen_`.
        const bool chosen = index++ == chosen_;
        // The chosen tab stands forward, marked along its foot; the others are set back.
        context.FillRect(rect, theme.Color(chosen ? ColorRole::kFill : ColorRole::kRecessedFill), metrics.cornerRadius);
        if (chosen) {
            const float rule = metrics.Spacing(0.5F);
            context.DrawRule(RectF{rect.x, rect.Bottom() - rule, rect.width, rule}, theme.Color(ColorRole::kAccent));
        }
        RectF text = rect;
        // Takes the padding off both sides, which leaves the caption width that `TabRect` had
        // added it to.
        text.x += metrics.padding;
        text.width -= 2 * metrics.padding;
        context.DrawText(tab->GetCaption(), text, CaptionFont(), theme.Color(TextRole(*this)));
    }
}
