#pragma once

// Draws the tab strips of the document area, or of one floating document window: one strip for each tab group of
// documents, with a tab for each document that shows its title and a close box, the target document's tab marked.
// Finds the tab and the close box under a point. It only reads the tree; what a document shows below its tab is its
// host's to draw.

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/Theme.h"
#include "platform/tarn/tree/Tree.h"

#include <optional>
#include <vector>

namespace tarn {

class DocumentTabsView {
public:
    /// The strips of the document area, or with `floatingDock` those of that floating document window only.
    DocumentTabsView(const Tree& tree, const lumoui::theme::Theme& theme, const Widget* target,
                     const Widget* floatingDock = nullptr)
        : tree_(tree)
        , theme_(theme)
        , target_(target)
        , floatingDock_(floatingDock)
    {
    }

    struct Tab {
        Widget* document = nullptr;
        /// On the screen.
        lumoui::RectF tab;
        lumoui::RectF closeBox;
    };

    /// Where the mouse is on the screen: the tab under it is drawn lit.
    void SetPointer(std::optional<lumoui::PointF> pointer) { pointer_ = pointer; }
    /// Draws every strip, `origin` being the screen point at the surface's top left.
    void Paint(lumoui::scrivet::Scrivet& target, lumoui::PointF origin) const;
    /// Every document's tab in the document area, strip by strip.
    [[nodiscard]] std::vector<Tab> Tabs() const;
    /// The tab under `point` on the screen; null document for none.
    [[nodiscard]] Tab TabAt(lumoui::PointF point) const;
    [[nodiscard]] bool IsOnStrip(lumoui::PointF point) const;
    /// The group whose strip lies under `point` on the screen, or null.
    [[nodiscard]] Widget* GroupAt(lumoui::PointF point) const;
    /// A group's strip on the screen.
    [[nodiscard]] lumoui::RectF Strip(const Widget& group) const;

private:
    [[nodiscard]] std::vector<const Widget*> Groups() const;
    /// The tabs' font, in the screen's pixels.
    [[nodiscard]] lumoui::scrivet::Font Font() const;

    const Tree& tree_;
    const lumoui::theme::Theme& theme_;
    const Widget* target_;
    const Widget* floatingDock_;
    std::optional<lumoui::PointF> pointer_;
};

} // namespace tarn
