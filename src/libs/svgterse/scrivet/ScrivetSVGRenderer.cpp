/*
 * Draws SVG shapes on the surface of the bound Scrivet context, with pens, brushes and shaders
 * from its supplier. SetScrivet must come before any drawing, since the calls that draw or save do
 * nothing while no context is bound. Save and Restore keep two stacks in step, one of surface
 * states and one of multiplied opacities. DrawPath replays the recorded path into a new one, opens
 * a save scope with the shape's own style, then fills and strokes in that order, so the stroke
 * lies on top.
 */
#include "libs/svgterse/scrivet/ScrivetSVGRenderer.h"

#include "libs/svgterse/Tracing.h"
#include "libs/svgterse/scrivet/ScrivetSVGPath.h"
#include "libs/svgterse/scrivet/ScrivetSVGTransform.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/Supplier.h"

namespace SVGTerse {
namespace {

namespace scrivet = lumoui::scrivet;

/// Having no size, it makes the parser drop its element.
class ScrivetSVGImageData final : public ImageData {
public:
    float Width() const override { return 0; }
    float Height() const override { return 0; }
};

// The cast is unchecked: the transform must be a ScrivetSVGTransform, as CreateTransform makes
// them. One from another renderer would be undefined behaviour.
const lumocore::geom::Matrix3x3& MatrixOf(const Transform& transform)
{
    return static_cast<const ScrivetSVGTransform&>(transform).Matrix();
}

/// The two points that place a gradient, under its own transform.
std::array<PointF, 2> Placed(const Gradient& gradient, PointF first, PointF second)
{
    std::array points{first, second};
    if (gradient.transform)
        lumocore::geom::TransformPointsByMatrix(MatrixOf(*gradient.transform), points);
    return points;
}

scrivet::LineJoin PenJoin(LineJoin join)
{
    // The default join leaves early, so the trace below tells of the two other joins alone. PenCap
    // does the same for its default.
    if (join == LineJoin::kMiter)
        return scrivet::LineJoin::kMiter;
    const bool round = join == LineJoin::kRoundJoin;
    Trace(kDrawTrace, round ? "DrawPathInScrivet Stroke - kOLMRoundJoin" : "DrawPathInScrivet Stroke - kOLMBevelJoin");
    return round ? scrivet::LineJoin::kRound : scrivet::LineJoin::kBevel;
}

scrivet::LineCap PenCap(LineCap cap)
{
    if (cap == LineCap::kButt)
        return scrivet::LineCap::kButt;
    const bool round = cap == LineCap::kRound;
    Trace(kDrawTrace, round ? "DrawPathInScrivet Stroke - kOLMRoundCap" : "DrawPathInScrivet Stroke - kOLMSquareCap");
    return round ? scrivet::LineCap::kRound : scrivet::LineCap::kSquare;
}

} // namespace

// Keeps the surface itself and not the renderer, so the state goes back to the surface it came
// from even if another context has been bound since.
ScrivetSVGRenderer::SurfaceStateSaver::SurfaceStateSaver(scrivet::SurfaceInterface* surface)
    : surface_(surface)
{
    surface_->SaveState();
}

ScrivetSVGRenderer::SurfaceStateSaver::~SurfaceStateSaver()
{
    if (surface_)
        surface_->RestoreState();
}

/// The context that the open states belong to may be gone by now, so they are not restored.
ScrivetSVGRenderer::~ScrivetSVGRenderer()
{
    ASSERT(mDrawStateStack.empty());
    // The savers are destroyed with the deque after this body, so they must let go of their
    // surfaces here, or their destructors would still call RestoreState.
    for (const auto& saver : mDrawStateStack)
        saver->LetGo();
}

void ScrivetSVGRenderer::SetScrivet(lumoui::Scrivet* scrivet)
{
    ASSERT(scrivet != nullptr);
    mScrivet = scrivet;
    // Null is still handled after the assertion: it unbinds the renderer, and IsBound then turns
    // drawing away.
    if (scrivet)
        scrivet->GetSurface()->SetSmoothing(scrivet::Smoothing::kBest);
}

bool ScrivetSVGRenderer::IsBound() const
{
    ASSERT(mScrivet);
    return mScrivet != nullptr;
}

std::unique_ptr<ImageData> ScrivetSVGRenderer::CreateImageData(std::string_view, ImageEncoding)
{
    return std::make_unique<ScrivetSVGImageData>();
}

std::unique_ptr<Path> ScrivetSVGRenderer::CreatePath()
{
    return std::make_unique<ScrivetSVGPath>();
}

std::unique_ptr<Transform> ScrivetSVGRenderer::CreateTransform(float a, float b, float c, float d, float tx, float ty)
{
    auto transform = std::make_unique<ScrivetSVGTransform>();
    transform->Set(a, b, c, d, tx, ty);
    return transform;
}

void ScrivetSVGRenderer::Save(const GraphicStyle& style)
{
    if (!IsBound())
        return;
    // The state must be saved before the transform is applied, or restoring it would leave the
    // transform in force for later siblings.
    mDrawStateStack.push_back(std::make_unique<SurfaceStateSaver>(mScrivet->GetSurface()));
    if (style.transform)
        mScrivet->GetSurface()->Transform(MatrixOf(*style.transform));
    // Stores the product, so GroupOpacity need only look at the top: a group of 0.5 inside another
    // of 0.5 pushes 0.25.
    OpacityStack.push_back(style.opacity * GroupOpacity());
}

void ScrivetSVGRenderer::Restore()
{
    // A Restore without a matching Save does nothing. One check serves both stacks, because they
    // are pushed and popped together.
    if (!IsBound() || mDrawStateStack.empty())
        return;
    mDrawStateStack.pop_back();
    OpacityStack.pop_back();
}

void ScrivetSVGRenderer::DrawImage(const ImageData&, const GraphicStyle&, const RectF&, const RectF&)
{
    ASSERT(mScrivet);
}

void ScrivetSVGRenderer::DrawPath(const Path& path, const GraphicStyle& graphic, const FillStyle& fill,
                                  const StrokeStyle& stroke)
{
    // Whether there is anything to paint is asked first, so an invisible shape does not reach the
    // assertion in IsBound.
    if ((!fill.hasFill && !stroke.hasStroke) || !IsBound())
        return;

    const scrivet::PathP outline = mScrivet->GetSupplier()->NewPath();
    static_cast<const ScrivetSVGPath&>(path).CreateScrivetPath(*outline);

    // Calling shared_from_this throws std::bad_weak_ptr if no shared pointer owns the renderer,
    // for instance when it lives on the stack.
    const RendererSaveScope saved(shared_from_this(), graphic);
    if (fill.hasFill)
        FillPath(*outline, fill);
    if (stroke.hasStroke)
        StrokePath(*outline, stroke);
}

void ScrivetSVGRenderer::FillPath(const scrivet::Path& path, const FillStyle& style)
{
    const bool nonZero = style.fillRule != FillRule::kEvenOdd;
    // Opacity is worked into the colours, not set on the surface: a fill of 0.5 in a group of 0.5
    // fades its colour by 0.25.
    const float opacity = style.fillOpacity * GroupOpacity();
    if (const auto* gradient = std::get_if<Gradient>(&style.paint))
        return FillWithGradient(path, *gradient, opacity, nonZero);

    const scrivet::BrushP brush = mScrivet->GetSupplier()->NewBrush(std::get<Color>(style.paint).Faded(opacity));
    mScrivet->GetSurface()->FillPath(*brush, path, nonZero);
}

void ScrivetSVGRenderer::FillWithGradient(const scrivet::Path& path, const Gradient& gradient, float opacity,
                                          bool nonZero)
{
    const std::size_t numStops = gradient.colorStops.size();
    // A gradient needs two colours to run between. UseGradient turns a single stop into a plain
    // colour, so fewer than two are not expected here, and nothing is filled.
    if (numStops < 2)
        return ASSERT(numStops >= 2);

    std::vector<Color> colors;
    std::vector<float> positions;
    for (const ColorStop& stop : gradient.colorStops) {
        colors.push_back(stop.color.Faded(opacity));
        positions.push_back(stop.offset);
    }

    const scrivet::SupplierInterface& supplier = *mScrivet->GetSupplier();
    if (gradient.type == GradientType::kLinearGradient) {
        const auto [start, end] = Placed(gradient, {gradient.x1, gradient.y1}, {gradient.x2, gradient.y2});
        const scrivet::LinearShaderP shader =
            supplier.NewLinearShader(start, end, std::move(colors), std::move(positions));
        mScrivet->GetSurface()->FillPath(*shader, path, nonZero);
    } else {
        // The circle is given by its centre and the point one radius to the right. Both go through
        // the gradient's transform, so a scale of 2 doubles the distance between them.
        const auto [center, edge] =
            Placed(gradient, {gradient.cx, gradient.cy}, {gradient.cx + gradient.r, gradient.cy});
        // This shader takes two colours, so the stops between the first and the last, and all the
        // offsets, play no part.
        const scrivet::RadialShaderP shader = supplier.NewRadialShader(center, edge, colors.front(), colors.back());
        mScrivet->GetSurface()->FillPath(*shader, path, nonZero);
    }
}

void ScrivetSVGRenderer::StrokePath(const scrivet::Path& path, const StrokeStyle& style)
{
    // A pen has one colour, so a gradient is drawn in black.
    const Color* plain = std::get_if<Color>(&style.paint);
    const Color color = (plain ? *plain : scrivet::kBlack).Faded(style.strokeOpacity * GroupOpacity());

    const scrivet::PenP pen = mScrivet->GetSupplier()->NewPen(color, style.lineWidth);
    pen->miterLimit = style.miterLimit;
    pen->dashes = style.dashArray;
    pen->join = PenJoin(style.lineJoin);
    pen->cap = PenCap(style.lineCap);
    mScrivet->GetSurface()->StrokePath(*pen, path);
}

} // namespace SVGTerse
