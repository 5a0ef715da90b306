// What a person waits for on the sample workspace: while a palette's tab is dragged over the right dock, each move of
// the mouse chooses where the palette would go and draws the frame's docks with that place marked, and a resize of the
// frame lays every dock and palette out again. Both are timed in milliseconds, one step at a time.

#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/Theme.h"
#include "platform/tarn/drag/DockDrag.h"
#include "platform/tarn/tree/Tree.h"
#include "platform/tarn/view/PaletteView.h"

#include <benchmark/benchmark.h>

namespace {

using tarn::DockLocation;
using tarn::Tree;
using tarn::Widget;
using tarn::WidgetKind;

constexpr tarn::Bounds kFrame{0, 0, 1600, 1000};

/// The workspace that a first start shows: the control bar in the top dock, the tools and the toolbox in the left
/// one, Pages, Layers and Geometry as tabs of one group in the right one, and the kit and the background tasks in
/// floating palettes of their own.
void SampleWorkspace(Tree& tree)
{
    tree.PerformLayout(kFrame);
    tree.SuspendLayout();
    Widget& bars = *tree.Create(WidgetKind::kControlBarPane, *tree.CreateDock(DockLocation::kTop, 4));
    tree.Create(WidgetKind::kControlBar, bars)->limits = {{133, 32}, {133, 32}, {133, 32}};
    Widget& left = *tree.CreateDock(DockLocation::kLeft, 3);
    tree.Create(WidgetKind::kToolbar, left)->limits = {{40, 176}, {40, 176}, {40, 176}};
    tree.Create(WidgetKind::kToolbar, left)->limits = {{80, 88}, {80, 88}, {80, 88}};
    Widget& group = *tree.Create(WidgetKind::kTabGroup,
                                 *tree.Create(WidgetKind::kTabPane, *tree.CreateDock(DockLocation::kRight, 3)));
    for (const char16_t* title : {u"Pages", u"Layers", u"Geometry"}) {
        Widget& palette = *tree.Create(WidgetKind::kPalette, group);
        palette.title = title;
        palette.limits = {{15, 15}, {280, 403}, {32000, 32000}};
    }
    for (const char16_t* title : {u"Frame Kit", u"Background Tasks"}) {
        Widget& dock = *tree.CreateDock(DockLocation::kFloating, 3);
        dock.bounds = {475, 105, 400, 230};
        Widget& palette = *tree.Create(WidgetKind::kPalette,
                                       *tree.Create(WidgetKind::kTabGroup, *tree.Create(WidgetKind::kTabPane, dock)));
        palette.title = title;
        palette.limits = {{15, 15}, {400, 200}, {32000, 32000}};
    }
    tree.ResumeLayout();
}

void DropPlacesStep(benchmark::State& state)
{
    Tree tree;
    SampleWorkspace(tree);
    const tarn::PaletteView view(tree, lumoui::theme::Theme::Dark());
    tarn::DockDrag drag(tree, view, {});
    const Widget& group = *tree.FindDock(DockLocation::kRight)->children.front()->children.front();
    // Pressed on the strip, on Geometry's tab, the last.
    tarn::Point press{-1, group.bounds.top + tree.TabHeight() / 2};
    for (float x = group.bounds.left; x < group.bounds.Right(); ++x)
        if (view.AnyTabAt({x, press.y}) == group.children.back())
            press.x = x;
    press.x -= 10;
    if (!drag.Press(press) || !drag.Move({press.x - 40, press.y + 40})) {
        state.SkipWithError("no tab under the mouse");
        return;
    }
    // The frame's pixels, where the docks are drawn.
    const auto frame = lumoui::scrivet::RasterImage::Create(int(kFrame.width), int(kFrame.height));
    if (!frame) {
        state.SkipWithError("no pixels to draw in");
        return;
    }
    // Over the dock's group, then below it, then at the frame's right edge: the place shown changes each time.
    const tarn::Point over[] = {{group.bounds.left + 100, group.bounds.top + 200},
                                {group.bounds.left + 100, group.bounds.Bottom() - 20},
                                {kFrame.Right() - 4, kFrame.height / 2}};
    std::int64_t steps = 0;
    for (auto _ : state) {
        drag.Move(over[steps % 3]);
        (void)drag.TakeDamage();
        lumoui::scrivet::Scrivet target(*frame);
        view.PaintDocked(target, {0, 0});
        view.PaintDropZone(target, drag.Zone().highlight, {0, 0});
        ++steps;
    }
    drag.Cancel();
}

void FrameLayoutAfterResize(benchmark::State& state)
{
    Tree tree;
    SampleWorkspace(tree);
    std::int64_t steps = 0;
    for (auto _ : state) {
        const float shrink = static_cast<float>(steps % 2) * 400;
        tree.PerformLayout({0, 0, kFrame.width - shrink, kFrame.height - shrink / 2});
        ++steps;
    }
}

BENCHMARK(DropPlacesStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FrameLayoutAfterResize)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
