#pragma once

// A 1000 by 700 frame with a right dock of two tab groups (Pages and Layers in front of Links; Swatches below) and
// a left dock with an empty pane, as the mouse finds them.

#include "platform/lumo/theme/Theme.h"
#include "platform/tarn/drag/DockDrag.h"
#include "platform/tarn/view/PaletteView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class DockFixture : public testing::Test {
protected:
    DockFixture()
    {
        tree.PerformLayout({0, 0, 1000, 700});
        right = tree.CreateDock(tarn::DockLocation::kRight, 3);
        pane = tree.Create(tarn::WidgetKind::kTabPane, *right);
        upper = tree.Create(tarn::WidgetKind::kTabGroup, *pane);
        lower = tree.Create(tarn::WidgetKind::kTabGroup, *pane);
        pages = NewPalette(*upper, u"Pages");
        links = NewPalette(*upper, u"Links");
        swatches = NewPalette(*lower, u"Swatches");
        tree.Select(*pages);
        tree.PerformLayout();
    }

    tarn::Widget* NewPalette(tarn::Widget& group, const char16_t* title)
    {
        tarn::Widget* palette = tree.Create(tarn::WidgetKind::kPalette, group);
        palette->title = title;
        palette->limits = {{150, 100}, {240, 250}, {0, 0}};
        return palette;
    }

    tarn::DockDrag& Drag()
    {
        if (!drag)
            drag = std::make_unique<tarn::DockDrag>(tree, view, host);
        return *drag;
    }

    /// The middle of a palette's tab, found by asking the view along the strip.
    tarn::Point TabOf(const tarn::Widget& palette) const
    {
        const tarn::Widget& group = *palette.parent;
        const float y = group.bounds.top + tree.TabHeight() / 2;
        float left = -1, right = -1;
        for (float x = group.bounds.left; x < group.bounds.Right(); ++x)
            if (view.AnyTabAt({x, y}) == &palette) {
                left = left < 0 ? x : left;
                right = x;
            }
        EXPECT_GE(left, 0) << "no tab for the palette";
        return {(left + right) / 2, y};
    }

    /// Presses at `from`, moves in a few steps to `to` and, unless told otherwise, releases there.
    void DragPalette(tarn::Point from, tarn::Point to, bool release = true)
    {
        ASSERT_TRUE(Drag().Press(from));
        for (int step = 1; step <= 4; ++step)
            Drag().Move({from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
        if (release)
            Drag().Release(to);
    }

    [[nodiscard]] std::vector<tarn::Widget*> FloatingDocks() const
    {
        std::vector<tarn::Widget*> docks;
        for (tarn::Widget* child : tree.Root().children)
            if (child->Is(tarn::WidgetKind::kDock) && child->location == tarn::DockLocation::kFloating)
                docks.push_back(child);
        return docks;
    }

    tarn::Tree tree;
    tarn::PaletteView view{tree, lumoui::theme::Theme::Dark()};
    tarn::DockDrag::Host host;
    std::unique_ptr<tarn::DockDrag> drag;
    tarn::Widget* right = nullptr;
    tarn::Widget* pane = nullptr;
    tarn::Widget* upper = nullptr;
    tarn::Widget* lower = nullptr;
    tarn::Widget* pages = nullptr;
    tarn::Widget* links = nullptr;
    tarn::Widget* swatches = nullptr;
};
