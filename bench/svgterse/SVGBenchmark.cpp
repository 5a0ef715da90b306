// What reading and drawing an icon costs beside Cairo drawing the same shapes, and how path data scales.
// FRONTIS_BENCH_ICONS may name a folder of SVG files to use in place of the icons below.

#include "libs/svgterse/SVGHandler.h"
#include "libs/svgterse/document/SVGDocumentImpl.h"
#include "libs/svgterse/scrivet/ScrivetSVGPath.h"
#include "libs/svgterse/scrivet/ScrivetSVGTransform.h"
#include "libs/svgterse/strings/SVGStringParser.h"
#include "libs/svgterse/xml/RapidXMLDocument.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace SVGTerse;
namespace scrivet = lumoui::scrivet;

// Shapes are recorded at this size and both canvases are created with it, so Cairo and the handler
// cover the same pixels. A different size on one side would make the timings incomparable.
constexpr int kIconSize = 64;

// Adjacent literals join into one string, and a comma ends each icon, so a dropped comma would
// merge two icons into one malformed document. The svg delimiter is needed because url(#g)"
// contains the two characters that would close a plain raw string. Some arc flags are packed
// without spaces: a7 7 0 100 14 reads as flags 1 and 0, then the end point 0, 14.
const char* const kIcons[] = {
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><g fill="#2e3436">)svg"
    R"svg(<path d="M8 1a7 7 0 100 14A7 7 0 008 1zm0 2a5 5 0 110 10A5 5 0 018 3z"/>)svg"
    R"svg(<path d="M7 4h2v5H7zm0 6h2v2H7z" opacity=".5"/></g></svg>)svg",
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">)svg"
    R"svg(<path d="M2 3.5C2 2.672 2.672 2 3.5 2h6L14 6.5v6c0 .828-.672 1.5-1.5 1.5h-9C2.672 14 2 13.328 2)svg"
    R"svg( 12.5zM9 3v4h4" fill="none" stroke="#000" stroke-linejoin="round"/>)svg"
    R"svg(<rect x="4" y="9" width="6" height="1" rx=".5"/><rect x="4" y="11" width="8" height="1" rx=".5"/>)svg"
    R"svg(</svg>)svg",
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">)svg"
    R"svg(<path d="M1.5 7.5L8 2l6.5 5.5" fill="none" stroke="#222" stroke-width="1.5" stroke-linecap="round"/>)svg"
    R"svg(<path d="M3 8v6h4v-4h2v4h4V8L8 4z" fill="#222"/></svg>)svg",
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><defs>)svg"
    R"svg(<linearGradient id="g" x1="0" y1="0" x2="0" y2="24"><stop offset="0" stop-color="#6af"/>)svg"
    R"svg(<stop offset="1" stop-color="#14a"/></linearGradient></defs>)svg"
    R"svg(<circle cx="12" cy="12" r="10" fill="url(#g)"/>)svg"
    R"svg(<path d="M7 12l3 3 7-7" fill="none" stroke="#fff" stroke-width="2"/></svg>)svg",
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">)svg"
    R"svg(<path d="M6.5 1a5.5 5.5 0 104.383 8.823l3.147 3.147a.75.75 0 101.06-1.06l-3.147-3.147A5.5 5.5 0)svg"
    R"svg( 006.5 1zm0 1.5a4 4 0 110 8 4 4 0 010-8z" fill="#333"/>)svg"
    R"svg(</svg>)svg",
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"><g fill="#444">)svg"
    R"svg(<path d="M4 2h8c1.108 0 2 .892 2 2v6c0 1.108-.892 2-2 2H9l-3 3v-3H4c-1.108)svg"
    R"svg( 0-2-.892-2-2V4c0-1.108.892-2 2-2z" opacity=".35"/>)svg"
    R"svg(<circle cx="5" cy="7" r="1"/><circle cx="8" cy="7" r="1"/><circle cx="11" cy="7" r="1"/></g></svg>)svg",
};

// Reads from disk on every call, so the benchmarks call it before their timed loops. A folder that
// cannot be opened makes the directory iterator throw, and a folder without matches gives an empty
// list.
std::vector<std::string> Icons()
{
    const char* folder = std::getenv("FRONTIS_BENCH_ICONS");
    if (!folder)
        return {std::begin(kIcons), std::end(kIcons)};
    std::vector<std::string> icons;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // The comparison is case-sensitive, so a file ending in .SVG is passed over.
        if (entry.path().extension() != ".svg")
            continue;
        std::ostringstream text;
        // The temporary stream lives until the end of this statement, long enough for its whole
        // buffer to be copied.
        text << std::ifstream(entry.path()).rdbuf();
        icons.push_back(text.str());
    }
    return icons;
}

/// What Cairo is asked to do for one shape, as the document would draw it.
struct Shape {
    // The complete transform from the path's own coordinates to the canvas, with those of the
    // enclosing states already multiplied in.
    cairo_matrix_t matrix;
    // Kept in the path's own coordinates; the matrix is applied when Cairo draws, which also
    // scales the pen width.
    std::vector<scrivet::Path::Segment> segments;
    // Empty when the shape has no fill. Opacity is already folded into the colours, so drawing
    // needs no separate alpha step.
    std::optional<Paint> fill;
    std::optional<Color> stroke;
    StrokeStyle pen;
    bool evenOdd = false;
};

/// Records the shapes of a render in device coordinates, with their paints.
class ShapeRecorder final : public SVGRenderer {
public:
    // Embedded images are neither created nor recorded, so an icon that contains them gives Cairo
    // less to draw than the handler is given.
    std::unique_ptr<ImageData> CreateImageData(std::string_view, ImageEncoding) override { return nullptr; }
    std::unique_ptr<Path> CreatePath() override { return std::make_unique<ScrivetSVGPath>(); }
    std::unique_ptr<Transform> CreateTransform(float a, float b, float c, float d, float tx, float ty) override
    {
        auto transform = std::make_unique<ScrivetSVGTransform>();
        transform->Set(a, b, c, d, tx, ty);
        return transform;
    }

    void Save(const GraphicStyle& style) override
    {
        // The new state is computed from the current top before it is pushed. Opacities multiply:
        // a shape at .5 inside a saved state at .5 is painted at .25.
        states_.push_back({Applied(style), states_.back().opacity * style.opacity});
    }
    void Restore() override { states_.pop_back(); }

    void DrawPath(const Path& path, const GraphicStyle& graphic, const FillStyle& fill,
                  const StrokeStyle& stroke) override
    {
        // This shape's transform and opacity apply to it alone, so the state is a local value and
        // the stack is left as it was.
        const State state{Applied(graphic), states_.back().opacity * graphic.opacity};
        // Cairo takes six numbers, while the 3x3 matrix keeps its translation at indices 6 and 7.
        // Indices 2, 5 and 8 hold the constant column and are skipped.
        Shape shape{
            {state.matrix[0], state.matrix[1], state.matrix[3], state.matrix[4], state.matrix[6], state.matrix[7]}};
        scrivet::Path outline;
        // The cast relies on CreatePath above being the source of the paths that are drawn.
        static_cast<const ScrivetSVGPath&>(path).CreateScrivetPath(outline);
        shape.segments = outline.Segments();
        if (fill.hasFill)
            shape.fill = Faded(fill.paint, fill.fillOpacity * state.opacity);
        if (stroke.hasStroke)
            shape.stroke = std::get<Color>(Faded(stroke.paint, stroke.strokeOpacity * state.opacity));
        shape.pen = stroke;
        shape.evenOdd = fill.fillRule == FillRule::kEvenOdd;
        shapes.push_back(std::move(shape));
    }
    void DrawImage(const ImageData&, const GraphicStyle&, const RectF&, const RectF&) override { }

    std::vector<Shape> shapes;

private:
    struct State {
        lumocore::geom::Matrix3x3 matrix;
        float opacity;
    };

    // Works on its own copy of the paint, so the document's style is unchanged. A gradient is
    // faded stop by stop, which keeps its geometry and offsets.
    static Paint Faded(Paint paint, float opacity)
    {
        if (auto* gradient = std::get_if<Gradient>(&paint)) {
            for (ColorStop& stop : gradient->colorStops)
                stop.color = stop.color.Faded(opacity);
            return paint;
        }
        return std::get<Color>(paint).Faded(opacity);
    }

    lumocore::geom::Matrix3x3 Applied(const GraphicStyle& style) const
    {
        auto matrix = style.transform ? static_cast<const ScrivetSVGTransform&>(*style.transform).Matrix()
                                      : lumocore::geom::kIdentityMatrix;
        // The order of the operands matters: scaling by 2 and then moving by 3 takes x = 1 to 5,
        // while moving first takes it to 8.
        return lumocore::geom::ConcatMatrix3x3(matrix, states_.back().matrix);
    }

    // The identity entry at the bottom lets Save and DrawPath read the top of the stack at any
    // time. Each Restore must therefore pair with an earlier Save.
    std::vector<State> states_{{lumocore::geom::kIdentityMatrix, 1}};
};

// The text is taken by value because the parser is handed a writable pointer into it, and the
// caller's string must stay intact for later use. The icon must yield a document and a root
// element, as both results are dereferenced directly.
std::vector<Shape> ShapesOf(std::string text)
{
    const auto recorder = std::make_shared<ShapeRecorder>();
    SVGDocumentImpl document(recorder);
    document.ParseRootElement(*xml::RapidXMLDocument::Create(text.data())->Root());
    document.Render({}, kIconSize, kIconSize);
    // The recorder is reached through a pointer, so the explicit move is what avoids copying the
    // whole list.
    return std::move(recorder->shapes);
}

void SetSource(cairo_t* cr, const Paint& paint)
{
    const auto* gradient = std::get_if<Gradient>(&paint);
    if (!gradient) {
        const Color color = std::get<Color>(paint);
        return cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
    }
    const auto& g = *gradient;
    cairo_pattern_t* pattern = g.type == GradientType::kLinearGradient
                                   ? cairo_pattern_create_linear(g.x1, g.y1, g.x2, g.y2)
                                   : cairo_pattern_create_radial(g.cx, g.cy, 0, g.cx, g.cy, g.r);
    if (g.transform) {
        const auto& m = static_cast<const ScrivetSVGTransform&>(*g.transform).Matrix();
        cairo_matrix_t matrix{m[0], m[1], m[3], m[4], m[6], m[7]};
        // A Cairo pattern matrix maps user space to pattern space, the reverse of a gradient
        // transform. With a gradient moved by 4 along x, the point x = 10 must look up the colour
        // at 6.
        cairo_matrix_invert(&matrix);
        cairo_pattern_set_matrix(pattern, &matrix);
    }
    for (const ColorStop& stop : g.colorStops)
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.color.red, stop.color.green, stop.color.blue,
                                          stop.color.alpha);
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern, so this drops only the one from
    // creation.
    cairo_pattern_destroy(pattern);
}

void DrawWithCairo(cairo_t* cr, const Shape& shape)
{
    cairo_save(cr);
    // Replaces the current matrix instead of multiplying into it, since the recorded one is
    // already complete. It must precede SetSource, because Cairo fixes a pattern to the matrix in
    // force when the source is set.
    cairo_set_matrix(cr, &shape.matrix);
    for (const auto& [verb, points] : shape.segments) {
        using enum scrivet::Path::Verb;
        if (verb == kMove)
            cairo_move_to(cr, points[0].x, points[0].y);
        else if (verb == kLine)
            cairo_line_to(cr, points[0].x, points[0].y);
        else if (verb == kCurve)
            cairo_curve_to(cr, points[0].x, points[0].y, points[1].x, points[1].y, points[2].x, points[2].y);
        else
            cairo_close_path(cr);
    }
    cairo_set_fill_rule(cr, shape.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    if (shape.fill) {
        SetSource(cr, *shape.fill);
        // cairo_fill clears the current path, so it is preserved when a stroke still has to follow
        // the same outline.
        shape.stroke ? cairo_fill_preserve(cr) : cairo_fill(cr);
    }
    if (shape.stroke) {
        const StrokeStyle& pen = shape.pen;
        SetSource(cr, *shape.stroke);
        cairo_set_line_width(cr, pen.lineWidth);
        // The casts for join and cap hold only while the enumerators share Cairo's values: miter,
        // round, bevel and butt, round, square, each counted from 0.
        cairo_set_line_join(cr, static_cast<cairo_line_join_t>(pen.lineJoin));
        cairo_set_line_cap(cr, static_cast<cairo_line_cap_t>(pen.lineCap));
        cairo_set_miter_limit(cr, pen.miterLimit);
        const std::vector<double> dashes(pen.dashArray.begin(), pen.dashArray.end());
        // A count of zero turns dashing off, so an empty dash array gives a solid line.
        cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
        cairo_stroke(cr);
    }
    // The path is not part of what cairo_save and cairo_restore cover. Without this, a shape with
    // neither fill nor stroke would leave its outline to be painted with the next one.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void CairoDrawsThePathsAlone(benchmark::State& state)
{
    std::vector<std::vector<Shape>> icons;
    // Parsing and recording happen here, outside the timed loop, so that only Cairo's drawing is
    // measured.
    for (const std::string& icon : Icons())
        icons.push_back(ShapesOf(icon));

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kIconSize, kIconSize);
    cairo_t* cr = cairo_create(surface);
    for (auto _ : state) {
        for (const auto& shapes : icons) {
            for (const Shape& shape : shapes)
                DrawWithCairo(cr, shape);
        }
        cairo_surface_flush(surface);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    // One iteration covers the whole set, so the time per icon is the reported time divided by
    // this count: 120 microseconds over the six built-in icons is 20 each.
    state.counters["icons"] = static_cast<double>(icons.size());
}
BENCHMARK(CairoDrawsThePathsAlone)->Unit(benchmark::kMicrosecond);

void ParseAndDrawIcons(benchmark::State& state)
{
    const std::vector<std::string> icons = Icons();
    svgterse::SVGHandler& handler = *svgterse::SVGHandler::Create();
    const auto style = handler.CreateCSSData("");
    const auto image = scrivet::RasterImage::Create(kIconSize, kIconSize);
    scrivet::Scrivet context(*image);
    for (auto _ : state) {
        // CreateDocument sits inside the timed loop so that reading the text counts on every pass,
        // while the style data, canvas and context are set up once.
        for (const std::string& icon : icons)
            handler.Render(&context, handler.CreateDocument(icon), style, kIconSize, kIconSize);
    }
    state.counters["icons"] = static_cast<double>(icons.size());
}
BENCHMARK(ParseAndDrawIcons)->Unit(benchmark::kMicrosecond);

/// Both of the above in turn, so that a busy machine slows them alike; "ratio" is what reading and drawing cost
/// beside Cairo alone.
void IconsAgainstCairo(benchmark::State& state)
{
    const std::vector<std::string> icons = Icons();
    std::vector<std::vector<Shape>> shapes;
    for (const std::string& icon : icons)
        shapes.push_back(ShapesOf(icon));

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kIconSize, kIconSize);
    cairo_t* cr = cairo_create(surface);
    svgterse::SVGHandler& handler = *svgterse::SVGHandler::Create();
    const auto style = handler.CreateCSSData("");
    const auto image = scrivet::RasterImage::Create(kIconSize, kIconSize);
    scrivet::Scrivet context(*image);

    using Clock = std::chrono::steady_clock;
    Clock::duration cairoTime{};
    Clock::duration ownTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (const auto& iconShapes : shapes) {
            for (const Shape& shape : iconShapes)
                DrawWithCairo(cr, shape);
        }
        // Flushing before the clock is read charges any pending drawing to Cairo's half.
        cairo_surface_flush(surface);
        // One reading ends Cairo's half and starts the other, leaving no untimed gap between them.
        const auto between = Clock::now();
        for (const std::string& icon : icons)
            handler.Render(&context, handler.CreateDocument(icon), style, kIconSize, kIconSize);
        const auto end = Clock::now();
        cairoTime += between - start;
        ownTime += end - between;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    // Converting to double seconds keeps the fraction: dividing the raw durations would be integer
    // division and turn 2.5 into 2. The time reported per iteration is that of both halves
    // together.
    state.counters["ratio"] = std::chrono::duration<double>(ownTime) / std::chrono::duration<double>(cairoTime);
}
BENCHMARK(IconsAgainstCairo)->Unit(benchmark::kMicrosecond);

/// Lines, curves and arcs in turn, relative, so that the path stays in place however long it is.
std::string PathData(std::int64_t segments)
{
    // Each piece starts with its command letter, so pieces join without separators: two segments
    // give M0 0l1.5-2c1 1 2-1 3 0. The order matters too, as s and t take their first control
    // point from the c and q just before them.
    static constexpr const char* kPieces[] = {"l1.5-2", "c1 1 2-1 3 0",   "s2 1 3 0", "q1 1 2 0",
                                              "t2 0",   "a1 1 0 0 1 2 0", "h-1",      "v2.25"};
    std::string data = "M0 0";
    for (std::int64_t segment = 0; segment < segments; ++segment)
        data += kPieces[segment % std::size(kPieces)];
    return data;
}

void ParseLongPathData(benchmark::State& state)
{
    const std::string data = PathData(state.range());
    for (auto _ : state) {
        // A fresh path for each pass keeps segments from piling up across iterations.
        ScrivetSVGPath path;
        SVGStringParser::ParsePathString(data, path);
        benchmark::DoNotOptimize(path);
    }
    // The segment count is the N against which the library fits a growth curve. Linear parsing
    // should take about ten times as long for 100,000 segments as for 10,000.
    state.SetComplexityN(state.range());
}
BENCHMARK(ParseLongPathData)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
