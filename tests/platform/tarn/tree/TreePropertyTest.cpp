#include "platform/tarn/tree/Tree.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using tarn::DockLocation;
using tarn::TabPaneMode;
using tarn::Tree;
using tarn::Widget;
using tarn::WidgetKind;

bool SameDock(const Widget& one, const Widget& other)
{
    return Tree::Enclosing(one, WidgetKind::kDock) == Tree::Enclosing(other, WidgetKind::kDock);
}

// Drives a tree through random dock, float, close and resize operations, as a user dragging palettes around would.
class RandomSession {
public:
    explicit RandomSession(unsigned seed)
        : random_(seed)
    {
        tree_.PerformLayout({0, 0, 1400, 900});
        for (DockLocation edge : {DockLocation::kLeft, DockLocation::kRight})
            tree_.Create(WidgetKind::kTabPane, *tree_.CreateDock(edge, 3));
        for (int i = 0; i < 8; ++i) {
            Widget& palette = *tree_.Create(WidgetKind::kPalette, NewGroupIn(RandomEdgePane()));
            palette.limits = RandomLimits();
            palettes_.push_back(&palette);
        }
        tree_.PerformLayout();
    }

    void Step()
    {
        switch (Pick(6)) {
        case 0:
            tree_.Move(RandomPalette(), Pick(2) ? NewGroupIn(RandomEdgePane()) : RandomGroup());
            return;
        case 1: {
            Widget& dock = *tree_.CreateDock(DockLocation::kFloating, 3);
            tree_.Move(RandomPalette(), NewGroupIn(*tree_.Create(WidgetKind::kTabPane, dock)));
            return;
        }
        case 2:
            tree_.ChangeIsClosed(RandomContainerOrPalette(), Pick(2) == 0);
            return;
        case 3:
            RandomPalette().limits = RandomLimits();
            tree_.PerformLayout();
            return;
        case 4:
            tree_.PerformLayout({0, 0, static_cast<float>(300 + Pick(1500)), static_cast<float>(200 + Pick(1000))});
            return;
        default: {
            Widget& pane = RandomEdgePane();
            pane.mode = pane.mode == TabPaneMode::kIconic ? TabPaneMode::kExpanded : TabPaneMode::kIconic;
            pane.flyout = nullptr;
            tree_.PerformLayout();
            return;
        }
        }
    }

    /// The palettes that layout placed in a dock and the user sees; a flyout floats over its dock by design.
    std::vector<Widget*> DockedAndShown()
    {
        std::vector<Widget*> shown;
        for (Widget* palette : palettes_) {
            const Widget* pane = Tree::Enclosing(*palette, WidgetKind::kTabPane);
            if (tree_.IsEffectivelyVisible(*palette) && pane->flyout != palette)
                shown.push_back(palette);
        }
        return shown;
    }

    Tree& tree() { return tree_; }
    const std::vector<Widget*>& palettes() const { return palettes_; }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    tarn::SizeLimits RandomLimits()
    {
        const tarn::Size minimum{static_cast<float>(40 + Pick(100)), static_cast<float>(40 + Pick(100))};
        const tarn::Size preferred{static_cast<float>(20 + Pick(400)), static_cast<float>(20 + Pick(500))};
        const tarn::Size maximum =
            Pick(2) ? tarn::Size{} : tarn::Size{minimum.width + Pick(300), minimum.height + Pick(300)};
        return {minimum, preferred, maximum};
    }

    Widget& RandomPalette() { return *palettes_[Pick(static_cast<int>(palettes_.size()))]; }
    Widget& RandomEdgePane()
    {
        Widget& dock = *tree_.FindDock(Pick(2) ? DockLocation::kLeft : DockLocation::kRight);
        return *dock.children.front();
    }
    Widget& NewGroupIn(Widget& pane) { return *tree_.Create(WidgetKind::kTabGroup, pane); }
    Widget& RandomGroup()
    {
        std::vector<Widget*> groups;
        for (Widget* widget : tree_.Descendants(tree_.Root()))
            if (widget->Is(WidgetKind::kTabGroup))
                groups.push_back(widget);
        return *groups[Pick(static_cast<int>(groups.size()))];
    }
    Widget& RandomContainerOrPalette()
    {
        Widget& palette = RandomPalette();
        Widget* chosen = &palette;
        for (int up = Pick(4); up > 0 && chosen->parent->parent; --up)
            chosen = chosen->parent;
        return *chosen;
    }

    std::mt19937 random_;
    Tree tree_;
    std::vector<Widget*> palettes_;
};

TEST(TreeProperty, AfterRandomDockFloatCloseAndResizeNoDockedPalettesOverlapLimitsHoldAndAllCanBeShown)
{
    for (unsigned seed = 1; seed <= 150; ++seed) {
        RandomSession session(seed);
        for (int step = 0; step < 60; ++step) {
            session.Step();
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
            const std::vector<Widget*> shown = session.DockedAndShown();
            for (const Widget* palette : shown) {
                const tarn::Size size{palette->bounds.width, palette->bounds.height};
                ASSERT_TRUE(palette->limits.Holds(size))
                    << size.width << " x " << size.height << " breaks the limits of palette " << palette;
                for (const Widget* other : shown)
                    ASSERT_TRUE(palette == other || !SameDock(*palette, *other)
                                || !palette->bounds.Overlaps(other->bounds))
                        << "palettes " << palette << " and " << other << " overlap";
            }
        }
        for (Widget* palette : session.palettes()) {
            ASSERT_TRUE(session.tree().Contains(palette));
            session.tree().Show(*palette);
            ASSERT_TRUE(session.tree().IsEffectivelyVisible(*palette)) << "seed " << seed;
            ASSERT_FALSE(palette->bounds.IsEmpty()) << "seed " << seed;
        }
    }
}

} // namespace
