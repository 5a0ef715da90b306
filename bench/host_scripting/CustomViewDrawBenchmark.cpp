// What a script's custom element costs to draw again: its onDraw building a path of 1,000 line segments in the
// engine "main" and stroking it, through the graphics object onto our drawing layer, at scale 2.

#include "host/scripting/MainScriptEngine.h"
#include "host/scripting/VeltControlWidget.h"
#include "libs/scripting_ui/ElementBase.h"

#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void RedrawOfPathSegments(benchmark::State& state)
{
    const int segments = int(state.range(0));
    // Declared before the engine, the display is destroyed after it, so it is there for as long as
    // the script's window can be.
    display::OffscreenDisplay display;
    MainScriptEngine engine([] { return HWND(nullptr); });
    // Segment i ends at i * 400 / segments, so the path spans the view's width whatever the count:
    // 1,000 segments step by 0.4. The sine keeps it between 30 and 270, within the height of 300.
    // The closing "v" makes the view the result of the script, which is how the code below reaches
    // it.
    const std::string script = "var w = new Window('palette'); var v = w.add('customView');"
                               "v.preferredSize = [400, 300];"
                               "v.onDraw = function () {"
                               "  var g = this.graphics;"
                               "  var pen = g.newPen(g.PenType.SOLID_COLOR, [0.2, 0.5, 1], 1);"
                               "  g.moveTo(0, 150);"
                               "  for (var i = 1; i <= "
                               + std::to_string(segments) + "; ++i) g.lineTo(i * 400 / " + std::to_string(segments)
                               + ", 150 + 120 * Math.sin(i / 20));"
                                 "  g.strokePath(pen);"
                                 "};"
                                 "w.show(); v";
    JqCore::Variant view;
    if (engine.Engine().evaluate(JqCore::String(script), view) != 0) {
        state.SkipWithError("the script failed");
        return;
    }
    Velt::ElementBase* element = Velt::ElementBase::from(view);
    // An element that was not found gives a null widget as well, so the one test below covers both
    // cases.
    auto* widget = element ? dynamic_cast<VeltControlWidget*>(element->getWidget()) : nullptr;
    if (!widget) {
        state.SkipWithError("the view has no widget");
        return;
    }
    const lumoui::RectF bounds = widget->node().GetBounds();
    // The image has twice the bounds in each direction to match the scale of 2: a view of 400 by
    // 300 needs 800 by 600 pixels.
    auto image = lumoui::scrivet::RasterImage::Create(int(bounds.width * 2), int(bounds.height * 2), 2);
    double milliseconds = 0;
    for (auto _ : state) {
        // The drawing context is made before the clock starts, so its cost is in the time the
        // library reports but not in ms_per_redraw.
        lumoui::scrivet::Scrivet context(*image);
        const auto start = std::chrono::steady_clock::now();
        widget->node().UI_Draw(context);
        milliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // The sum covers all iterations, so dividing by their number gives the mean of one redraw.
    state.counters["ms_per_redraw"] = milliseconds / double(state.iterations());
    JqCore::Variant closed;
    // The script declared "w" at its top level, so this second call to the same engine can still
    // reach the window and close it.
    engine.Engine().evaluate(JqCore::String("w.close()"), closed);
}
BENCHMARK(RedrawOfPathSegments)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
