#include "platform/tarn/view/DocumentTabsView.h"

#include <algorithm>

namespace tarn {

using lumoui::RectF;
using lumoui::scrivet::Scrivet;
using lumoui::theme::ColorRole;

namespace {

constexpr float kPadding = 12;
constexpr float kCloseBox = 14;
constexpr float kMinimumTab = 60;
constexpr float kMaximumTab = 240;
constexpr float kIcon = 10;

RectF Shifted(const RectF& rect, lumoui::PointF origin)
{
    return {rect.x - origin.x, rect.y - origin.y, rect.width, rect.height};
}

/// A page with its corner folded, the mark of a layout document.
void PaintIcon(Scrivet& target, const RectF& page, lumoui::scrivet::ColorRGBA color)
{
    const float fold = page.width * 0.35f;
    target.DrawRule({page.x, page.y, page.width - fold, 1}, color);
    target.DrawRule({page.x, page.y, 1, page.height}, color);
    target.DrawRule({page.x, page.Bottom() - 1, page.width, 1}, color);
    target.DrawRule({page.Right() - 1, page.y + fold, 1, page.height - fold}, color);
    for (float step = 0; step < fold; step += 1)
        target.FillRect({page.Right() - fold + step, page.y + step, 1, 1}, color);
}

} // namespace

std::vector<const Widget*> DocumentTabsView::Groups() const
{
    std::vector<const Widget*> groups;
    const auto candidates = floatingDock_ ? tree_.Descendants(*floatingDock_) : tree_.Root().children;
    for (const Widget* child : candidates)
        if (child->Is(WidgetKind::kTabGroup) && !child->bounds.IsEmpty() && !child->IsHidden())
            groups.push_back(child);
    return groups;
}

// A floating window's group is laid out as a palette's, its documents below a palette's strip.
RectF DocumentTabsView::Strip(const Widget& group) const
{
    const float height = floatingDock_ ? tree_.TabHeight() : tree_.DocumentTabHeight();
    return {group.bounds.left, group.bounds.top, group.bounds.width, std::min(height, group.bounds.height)};
}

std::vector<DocumentTabsView::Tab> DocumentTabsView::Tabs() const
{
    std::vector<Tab> tabs;
    const auto& font = theme_.CompactFontFor(lumoui::theme::FontRole::kSmall);
    for (const Widget* group : Groups()) {
        const RectF strip = Strip(*group);
        float left = strip.x;
        for (Widget* document : group->children) {
            if (document->closed)
                continue;
            const float wanted =
                kPadding * 3 + kCloseBox + static_cast<float>(document->title.size()) * font.size * 0.6f;
            const float width = std::min(strip.Right() - left, std::clamp(wanted, kMinimumTab, kMaximumTab));
            if (width < kCloseBox + kPadding)
                break;
            const RectF tab{left, strip.y, width, strip.height};
            const RectF close{tab.Right() - kPadding / 2 - kCloseBox, tab.y + (tab.height - kCloseBox) / 2, kCloseBox,
                              kCloseBox};
            tabs.push_back({document, tab, close});
            left += width;
        }
    }
    return tabs;
}

void DocumentTabsView::Paint(Scrivet& target, lumoui::PointF origin) const
{
    const auto& font = theme_.CompactFontFor(lumoui::theme::FontRole::kSmall);
    for (const Widget* group : Groups()) {
        const RectF strip = Shifted(Strip(*group), origin);
        target.FillRect(strip, theme_.Color(ColorRole::kBackground));
        target.DrawRule({strip.x, strip.Bottom() - 1, strip.width, 1}, theme_.Color(ColorRole::kOutline));
        // Groups that share the area are parted by a rule, so that each cell reads as its own window.
        target.FrameRect(
            Shifted({group->bounds.left, group->bounds.top, group->bounds.width, group->bounds.height}, origin),
            theme_.Color(ColorRole::kOutline));
    }
    for (const Tab& each : Tabs()) {
        const RectF tab = Shifted(each.tab, origin);
        const bool shown = each.document->parent && each.document->parent->selected == each.document;
        const bool isTarget = each.document == target_;
        if (shown) {
            target.FillRect(tab, theme_.Color(ColorRole::kFill));
            target.DrawRule({tab.Right() - 1, tab.y, 1, tab.height}, theme_.Color(ColorRole::kOutline));
        }
        // The document the user works in is marked along the top of its tab.
        if (isTarget)
            target.FillRect({tab.x, tab.y, tab.width, 2}, theme_.Color(ColorRole::kAccent));
        PaintIcon(target, {tab.x + kPadding, tab.y + (tab.height - kIcon * 1.2f) / 2, kIcon, kIcon * 1.2f},
                  theme_.Color(shown ? ColorRole::kText : ColorRole::kDisabledText));
        const float textLeft = tab.x + kPadding * 1.5f + kIcon;
        const RectF text{textLeft, tab.y, tab.Right() - kPadding * 1.5f - kCloseBox - textLeft, tab.height};
        target.DrawText(each.document->title, text, font,
                        theme_.Color(shown ? ColorRole::kText : ColorRole::kDisabledText));
        const RectF close = Shifted(each.closeBox, origin);
        const auto mark = theme_.Color(shown ? ColorRole::kText : ColorRole::kDisabledText);
        // A cross of two short rules, drawn as small squares along the diagonals.
        for (float step = 4; step <= close.width - 4; step += 1) {
            target.FillRect({close.x + step - 0.5f, close.y + step - 0.5f, 1.2f, 1.2f}, mark);
            target.FillRect({close.Right() - step - 0.7f, close.y + step - 0.5f, 1.2f, 1.2f}, mark);
        }
    }
}

DocumentTabsView::Tab DocumentTabsView::TabAt(lumoui::PointF point) const
{
    for (const Tab& tab : Tabs())
        if (tab.tab.Contains(point))
            return tab;
    return {};
}

bool DocumentTabsView::IsOnStrip(lumoui::PointF point) const
{
    return std::ranges::any_of(Groups(), [&](const Widget* group) { return Strip(*group).Contains(point); });
}

} // namespace tarn
