// What one step of a splitter drag costs in a workspace of many palettes: the step lays out only the pane whose
// splitter moves and reports only the two groups beside it as damaged, however many other docks and palettes there
// are. Its argument is the number of palettes. The counters give, per step, the widgets whose bounds changed, the
// widgets in the tree and the damaged area as a share of the frame's.

#include "platform/lumo/theme/Theme.h"
#include "platform/tarn/drag/DockDrag.h"
#include "platform/tarn/tree/Tree.h"
#include "platform/tarn/view/PaletteView.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using tarn::DockLocation;
using tarn::Tree;
using tarn::Widget;
using tarn::WidgetKind;

constexpr tarn::Bounds kFrame{0, 0, 1920, 1080};

/// `palettes` palettes: half as tabs of four groups in each side dock, half floating.
void Populate(Tree& tree, int palettes)
{
    tree.PerformLayout(kFrame);
    tree.SuspendLayout();
    for (const DockLocation edge : {DockLocation::kLeft, DockLocation::kRight}) {
        Widget& pane = *tree.Create(WidgetKind::kTabPane, *tree.CreateDock(edge, 3));
        for (int g = 0; g < 4; ++g) {
            Widget& group = *tree.Create(WidgetKind::kTabGroup, pane);
            for (int p = 0; p < std::max(1, palettes / 16); ++p)
                tree.Create(WidgetKind::kPalette, group)->limits = {{150, 60}, {240, 200}, {0, 0}};
        }
    }
    for (int f = 0; f < palettes / 2; ++f) {
        Widget& dock = *tree.CreateDock(DockLocation::kFloating, 3);
        dock.bounds = {100.0f + static_cast<float>(f) * 5, 100, 240, 200};
        Widget& group = *tree.Create(WidgetKind::kTabGroup, *tree.Create(WidgetKind::kTabPane, dock));
        tree.Create(WidgetKind::kPalette, group)->limits = {{150, 100}, {240, 180}, {0, 0}};
    }
    tree.ResumeLayout();
}

void SplitterStep(benchmark::State& state)
{
    Tree tree;
    Populate(tree, static_cast<int>(state.range(0)));
    std::size_t changed = 0;
    tree.SetListener(
        [&](const tarn::TreeEvent& event) { changed += event.kind == tarn::TreeEventKind::kBoundsChanged ? 1 : 0; });
    const tarn::PaletteView view(tree, lumoui::theme::Theme::Dark());
    tarn::DockDrag drag(tree, view, {});
    const Widget& pane = *tree.FindDock(DockLocation::kRight)->children.front();
    const Widget& second = *pane.children[1];
    const tarn::Point splitter{second.bounds.left + 50, second.bounds.top};
    if (!drag.Press(splitter)) {
        state.SkipWithError("no splitter under the mouse");
        return;
    }
    drag.TakeDamage();
    changed = 0;
    double damaged = 0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        // Back and forth by a few pixels, as a hand does.
        const float offset = static_cast<float>(steps % 8) - 4;
        drag.Move({splitter.x, splitter.y + offset});
        const tarn::Bounds damage = drag.TakeDamage();
        damaged += damage.width * damage.height;
        ++steps;
    }
    drag.Release(splitter);
    const double perStep = steps > 0 ? 1.0 / static_cast<double>(steps) : 0;
    state.counters["widgets"] = static_cast<double>(tree.Descendants(tree.Root()).size());
    state.counters["changed_per_step"] = static_cast<double>(changed) * perStep;
    state.counters["damaged_share_per_step"] = damaged * perStep / (kFrame.width * kFrame.height);
}

BENCHMARK(SplitterStep)->Arg(20)->Arg(200)->Arg(2000);

} // namespace

BENCHMARK_MAIN();
