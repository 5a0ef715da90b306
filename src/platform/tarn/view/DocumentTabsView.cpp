#include "platform/tarn/view/DocumentTabsView.h"

#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace tarn {

using lumoui::RectF;
using lumoui::scrivet::Scrivet;
using lumoui::theme::ColorRole;

namespace {

// In points; the strips are laid out in the screen's pixels, so each is multiplied by the tree's scale.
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
void PaintIcon(Scrivet& target, const RectF& page, float scale, lumoui::scrivet::ColorRGBA color)
{
    const float fold = page.width * 0.35f;
    const float line = std::max(1.f, std::round(scale));
    target.DrawRule({page.x, page.y, page.width - fold, line}, color);
    target.DrawRule({page.x, page.y, line, page.height}, color);
    target.DrawRule({page.x, page.Bottom() - line, page.width, line}, color);
    target.DrawRule({page.Right() - line, page.y + fold, line, page.height - fold}, color);
    for (float step = 0; step < fold; step += 1)
        target.FillRect({page.Right() - fold + step, page.y + step, line, line}, color);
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
    const float s = tree_.Scale();
    const float padding = kPadding * s, closeBox = kCloseBox * s;
    const lumoui::scrivet::Font font = Font();
    const lumoui::scrivet::Font pointFont = theme_.CompactFontFor(lumoui::theme::FontRole::kSmall);
    for (const Widget* group : Groups()) {
        const RectF strip = Strip(*group);
        float left = strip.x;
        for (Widget* document : group->children) {
            if (document->closed)
                continue;
            const float extraIcon = document->tabIcon ? std::max(0.f, document->tabIconSize.width - kIcon) * s : 0.f;
            // As wide as the title's length asks, and never narrower than the title with its icon measures, so that a
            // short title of wide letters shows whole. Measured in points, the tab grows with the scale exactly.
            const float iconWidth = document->tabIcon ? document->tabIconSize.width : kIcon;
            const float measured = (kPadding * 3 + kCloseBox + iconWidth
                                    + std::ceil(lumoui::scrivet::MeasureText(document->title, pointFont).width))
                                   * s;
            const float wanted =
                std::max(measured, padding * 3 + closeBox + extraIcon
                                       + static_cast<float>(document->title.size()) * font.size * 0.6f);
            const float width = std::min(strip.Right() - left, std::clamp(wanted, kMinimumTab * s, kMaximumTab * s));
            if (width < closeBox + padding)
                break;
            const RectF tab{left, strip.y, width, strip.height};
            const RectF close{tab.Right() - padding / 2 - closeBox, tab.y + (tab.height - closeBox) / 2, closeBox,
                              closeBox};
            tabs.push_back({document, tab, close});
            left += width;
        }
    }
    return tabs;
}

lumoui::scrivet::Font DocumentTabsView::Font() const
{
    lumoui::scrivet::Font font = theme_.CompactFontFor(lumoui::theme::FontRole::kSmall);
    font.size *= tree_.Scale();
    return font;
}

void DocumentTabsView::Paint(Scrivet& target, lumoui::PointF origin) const
{
    const lumoui::scrivet::Font font = Font();
    const float s = tree_.Scale();
    const float padding = kPadding * s, icon = kIcon * s;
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
        const bool hovered = pointer_ && each.tab.Contains(*pointer_);
        if (shown || hovered) {
            target.FillRect(tab, theme_.Color(shown ? ColorRole::kFill : ColorRole::kHoverFill));
            target.DrawRule({tab.Right() - 1, tab.y, 1, tab.height}, theme_.Color(ColorRole::kOutline));
        }
        // The document the user works in is marked along the top of its tab.
        if (isTarget)
            target.FillRect({tab.x, tab.y, tab.width, 2 * s}, theme_.Color(ColorRole::kAccent));
        float iconWidth = icon;
        if (auto* image = static_cast<lumoui::scrivet::ImageInterface*>(each.document->tabIcon.get())) {
            iconWidth = each.document->tabIconSize.width * s;
            const float iconHeight = each.document->tabIconSize.height * s;
            target.DrawImage(*image, {tab.x + padding, tab.y + (tab.height - iconHeight) / 2, iconWidth, iconHeight},
                             shown ? 1.f : 0.6f);
        } else {
            PaintIcon(target, {tab.x + padding, tab.y + (tab.height - icon * 1.2f) / 2, icon, icon * 1.2f}, s,
                      theme_.Color(shown ? ColorRole::kText : ColorRole::kDisabledText));
        }
        const float textLeft = tab.x + padding * 1.5f + iconWidth;
        const RectF text{textLeft, tab.y, Shifted(each.closeBox, origin).x - padding - textLeft, tab.height};
        target.DrawText(each.document->title, text, font,
                        theme_.Color(shown ? ColorRole::kText : ColorRole::kDisabledText));
        const RectF close = Shifted(each.closeBox, origin);
        const auto mark = theme_.Color(shown ? ColorRole::kText : ColorRole::kDisabledText);
        // Unsaved changes show as a dot where the close box is, which comes back under the pointer.
        if (each.document->modified && !(pointer_ && each.closeBox.Contains(*pointer_))) {
            const float size = close.width * 0.4f;
            target.FillRect({close.x + (close.width - size) / 2, close.y + (close.height - size) / 2, size, size}, mark,
                            size / 2);
            continue;
        }
        // A cross of two short rules, drawn as small squares along the diagonals.
        const float dot = 1.2f * s;
        for (float step = 4 * s; step <= close.width - 4 * s; step += 1) {
            target.FillRect({close.x + step - dot / 2, close.y + step - dot / 2, dot, dot}, mark);
            target.FillRect({close.Right() - step - dot / 2, close.y + step - dot / 2, dot, dot}, mark);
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
    return GroupAt(point) != nullptr;
}

Widget* DocumentTabsView::GroupAt(lumoui::PointF point) const
{
    for (const Widget* group : Groups())
        if (Strip(*group).Contains(point))
            return const_cast<Widget*>(group);
    return nullptr;
}

} // namespace tarn
