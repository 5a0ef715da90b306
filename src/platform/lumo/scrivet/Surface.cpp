/*
 * Carries out the drawing primitives on a Cairo context, checking arguments that would put the
 * context into its lasting error state. Each drawing call sets its own source and path, then
 * fills, strokes, masks or paints under the current matrix and clip. Saved states and layers share
 * one stack, which mirrors Cairo's, so they must be closed in reverse order. Closing the surface
 * unwinds what is still open and gives the context back its first state.
 */
#include "platform/lumo/scrivet/Surface.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/CairoHandles.h"

#include <algorithm>
#include <numeric>

namespace lumoui::scrivet {
namespace {

using lumocore::geom::Matrix3x3;

void AddStop(cairo_pattern_t* gradient, float position, ColorRGBA color)
{
    cairo_pattern_add_color_stop_rgba(gradient, position, color.red, color.green, color.blue, color.alpha);
}

bool AreUsableDashes(const std::vector<double>& dashes, double scale)
{
    constexpr double kShortestPeriodInPixels = 0.01;
    const double period = std::accumulate(dashes.begin(), dashes.end(), 0.0);
    // Cairo rejects negative dashes and ones that are all zero. The sum alone would miss {5, -1},
    // hence the minimum; an empty list has period 0 and fails before `min`, which needs at least
    // one element.
    return std::isfinite(period) && period * scale >= kShortestPeriodInPixels && std::ranges::min(dashes) >= 0;
}

bool IsFinite(const Path::Segment& segment)
{
    // One test covers both coordinates, as a sum with an infinity or a NaN in it is never finite.
    return std::ranges::all_of(segment.points, [](PointF point) { return std::isfinite(point.x + point.y); });
}

/// One bad argument would leave a Cairo context dead for good, and with it the rest of a window; none gets through.
class CairoSurface final : public SurfaceInterface {
public:
    // The reference of its own lets the context outlive the caller's handle, which `NewSurface`
    // for pixels relies on.
    explicit CairoSurface(cairo_t* context)
        : owner_(cairo_reference(context))
        , cr_(context)
    {
        // Kept out of `saved_`, so that an unmatched `RestoreState` cannot undo it; the destructor
        // does.
        cairo_save(cr_);
    }

    ~CairoSurface() override
    {
        // Open layers are blended and open states popped first, or the last restore would meet one
        // of them instead of the constructor's save.
        while (!saved_.empty())
            RestoreState();
        cairo_restore(cr_);
    }

    void SaveState() override
    {
        cairo_save(cr_);
        saved_.emplace_back();
    }

    void BeginLayer(float opacity) override
    {
        // Pushing a group saves the state too, so a `cairo_save` here would be one too many.
        cairo_push_group(cr_);
        saved_.emplace_back(opacity);
    }

    void RestoreState() override
    {
        if (saved_.empty())
            return ASSERT_FAIL("RestoreState without SaveState");
        const auto layerOpacity = saved_.back();
        saved_.pop_back();
        if (!layerOpacity)
            return cairo_restore(cr_);
        // Popping also restores the state, so the layer is painted under the clip that held before
        // it began.
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, *layerOpacity);
    }

    void Transform(const Matrix3x3& matrix) override
    {
        const cairo_matrix_t step{matrix[0], matrix[1], matrix[3], matrix[4], matrix[6], matrix[7]};
        cairo_matrix_t product = CurrentMatrix();
        // Cairo applies the first factor first, so points go through `step` and then through the
        // old matrix.
        cairo_matrix_multiply(&product, &step, &product);
        // The area factor is tested as a float, which is what `GetMatrix` hands out. Zero,
        // infinity, NaN and values too small for a normal float all fail: a scale of 0 gives area
        // 0. The old matrix then stays and the clip becomes empty, which hides all drawing until
        // the state is restored.
        if (std::isnormal(static_cast<float>(AreaFactor(product))) && std::isfinite(product.x0 + product.y0))
            cairo_set_matrix(cr_, &product);
        else
            ClipToPath({}, true);
    }

    Matrix3x3 GetMatrix() const override
    {
        const cairo_matrix_t m = CurrentMatrix();
        return lumocore::geom::AffineMatrix(float(m.xx), float(m.yx), float(m.xy), float(m.yy), float(m.x0),
                                            float(m.y0));
    }

    void SetSmoothing(Smoothing smoothing) override
    {
        constexpr std::array kModes{CAIRO_ANTIALIAS_NONE, CAIRO_ANTIALIAS_FAST, CAIRO_ANTIALIAS_DEFAULT};
        cairo_set_antialias(cr_, kModes.at(static_cast<std::size_t>(smoothing)));
    }

    void ClipToPath(const Path& path, bool nonZero) override
    {
        // Cairo intersects the new clip with the present one, so it can only shrink until a
        // restore. A path with a non-finite point is left empty and clips everything away.
        SetPath(path, nonZero);
        cairo_clip(cr_);
    }

    RectF GetClipBounds() const override
    {
        double left = 0, top = 0, right = 0, bottom = 0;
        // These are in current coordinates; under a rotation they bound the clip and may take in
        // more than it.
        cairo_clip_extents(cr_, &left, &top, &right, &bottom);
        return RectF::FromEdges(float(left), float(top), float(right), float(bottom));
    }

    bool IntersectsClip(const RectF& rect) const override
    {
        if (!rect.Intersects(GetClipBounds()))
            return false;
        const std::unique_ptr<cairo_rectangle_list_t, FreeWith<cairo_rectangle_list_destroy>> clip(
            cairo_copy_clip_rectangle_list(cr_));
        const auto intersects = [&](const cairo_rectangle_t& piece) {
            return rect.Intersects({float(piece.x), float(piece.y), float(piece.width), float(piece.height)});
        };
        // A clip that is not made of rectangles, such as a rounded one, comes back as an error
        // status; the answer is then the cautious one, true.
        return clip->status != CAIRO_STATUS_SUCCESS
               || std::any_of(clip->rectangles, clip->rectangles + clip->num_rectangles, intersects);
    }

    void Clear(ColorRGBA color) override
    {
        SetColor(color);
        cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr_);
        // The other drawing calls count on this operator and do not set it themselves.
        cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    }

    void FillPath(const Brush& brush, const Path& path, bool nonZero) override
    {
        SetColor(brush.color);
        SetPath(path, nonZero);
        cairo_fill(cr_);
    }

    void FillPath(const LinearShader& shader, const Path& path, bool nonZero) override
    {
        const CairoPatternPtr gradient(
            cairo_pattern_create_linear(shader.start.x, shader.start.y, shader.end.x, shader.end.y));
        for (std::size_t stop = 0; stop < std::min(shader.colors.size(), shader.positions.size()); ++stop)
            AddStop(gradient.get(), shader.positions[stop], shader.colors[stop]);
        FillWithGradient(gradient.get(), path, nonZero);
    }

    void FillPath(const RadialShader& shader, const Path& path, bool nonZero) override
    {
        const auto [x, y] = shader.center;
        // The radius is the distance between the two points: centre (10, 10) and edge (13, 14)
        // give 5. Beyond it Cairo goes on with the outer colour.
        const CairoPatternPtr gradient(
            cairo_pattern_create_radial(x, y, 0, x, y, std::hypot(shader.edge.x - x, shader.edge.y - y)));
        AddStop(gradient.get(), 0, shader.innerColor);
        AddStop(gradient.get(), 1, shader.outerColor);
        FillWithGradient(gradient.get(), path, nonZero);
    }

    void StrokePath(const Pen& pen, const Path& path) override
    {
        constexpr std::array kJoins{CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_BEVEL, CAIRO_LINE_JOIN_ROUND};
        constexpr std::array kCaps{CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_SQUARE};
        // Turns away zero, infinite, NaN and negative widths before any state is touched.
        if (!std::isnormal(pen.width) || pen.width < 0)
            return;
        const std::vector<double> dashes(pen.dashes.begin(), pen.dashes.end());
        // The root of the area factor is the mean scale: doubling both axes gives area 4 and scale
        // 2.
        const bool dashed = AreUsableDashes(dashes, std::sqrt(AreaFactor(CurrentMatrix())));
        // A count of 0 means a solid line, so unusable dashes are ignored and those of an earlier
        // stroke are cleared.
        cairo_set_dash(cr_, dashes.data(), dashed ? static_cast<int>(dashes.size()) : 0, 0);
        cairo_set_line_width(cr_, pen.width);
        cairo_set_line_join(cr_, kJoins.at(static_cast<std::size_t>(pen.join)));
        cairo_set_line_cap(cr_, kCaps.at(static_cast<std::size_t>(pen.cap)));
        cairo_set_miter_limit(cr_, pen.miterLimit);
        SetColor(pen.color);
        SetPath(path, true);
        cairo_stroke(cr_);
    }

    void DrawPixels(const PixelView& pixels, const RectF& destination, float opacity,
                    std::optional<ColorRGBA> tint) override
    {
        if (destination.IsEmpty() || pixels.width <= 0 || pixels.height <= 0)
            return;
        // The pattern holds its own reference to the wrapped surface, whose handle ends with this
        // statement.
        const CairoPatternPtr pattern(cairo_pattern_create_for_surface(Wrap(pixels).get()));
        cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD); // Or the edges of an enlarged image would fade.
        SaveState();
        // The clip comes before the transform, as `destination` is in the outer coordinates. It is
        // needed because the paint below has no bounds and the padding has no end.
        ClipToPath(Path().AddRect(destination), true);
        // Makes one unit one source pixel: 20 pixels across a destination 10 wide give a scale of
        // 0.5.
        Transform(lumocore::geom::AffineMatrix(destination.width / float(pixels.width), 0, 0,
                                               destination.height / float(pixels.height), destination.x,
                                               destination.y));
        if (tint) {
            SetColor(tint->Faded(opacity));
            cairo_mask(cr_, pattern.get());
        } else {
            cairo_set_source(cr_, pattern.get());
            cairo_paint_with_alpha(cr_, opacity);
        }
        // Also drops the context's hold on the pattern, so the surface does not refer to the
        // pixels after the call.
        RestoreState();
    }

    void DrawText(const TextLayout& text, PointF topLeft, ColorRGBA color) override
    {
        SetColor(color);
        PaintText(cr_, text, topLeft.x, topLeft.y);
    }

private:
    // The absolute determinant: how many pixels a unit square covers, mirrored or not.
    static double AreaFactor(const cairo_matrix_t& m) { return std::abs(m.xx * m.yy - m.xy * m.yx); }

    cairo_matrix_t CurrentMatrix() const
    {
        cairo_matrix_t matrix;
        cairo_get_matrix(cr_, &matrix);
        return matrix;
    }

    void SetColor(ColorRGBA color) { cairo_set_source_rgba(cr_, color.red, color.green, color.blue, color.alpha); }

    void FillWithGradient(cairo_pattern_t* gradient, const Path& path, bool nonZero)
    {
        cairo_set_source(cr_, gradient);
        SetPath(path, nonZero);
        cairo_fill(cr_);
    }

    void SetPath(const Path& path, bool nonZero)
    {
        cairo_set_fill_rule(cr_, nonZero ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        // Removes whatever path was left on the context. If a point is not finite, the path stays
        // empty, so a fill or a stroke draws nothing.
        cairo_new_path(cr_);
        if (!std::ranges::all_of(path.Segments(), IsFinite))
            return;
        for (const auto& [verb, points] : path.Segments()) {
            switch (verb) {
            case Path::Verb::kMove:
                cairo_move_to(cr_, points[0].x, points[0].y);
                break;
            case Path::Verb::kLine:
                cairo_line_to(cr_, points[0].x, points[0].y);
                break;
            case Path::Verb::kCurve:
                cairo_curve_to(cr_, points[0].x, points[0].y, points[1].x, points[1].y, points[2].x, points[2].y);
                break;
            case Path::Verb::kClose:
                cairo_close_path(cr_);
                break;
            }
        }
    }

    CairoContextPtr owner_;
    cairo_t* cr_;
    std::vector<std::optional<float>> saved_; ///< One for each saved state; a layer's has its opacity.
};

} // namespace

std::unique_ptr<SurfaceInterface> NewSurface(const PixelView& target)
{
    // The temporary handles end with this line; the surface's reference keeps the context, and the
    // context keeps the wrapped pixels' surface.
    return NewSurface(CairoContextPtr(cairo_create(Wrap(target).get())).get());
}

std::unique_ptr<SurfaceInterface> NewSurface(cairo_t* context)
{
    return std::make_unique<CairoSurface>(context);
}

} // namespace lumoui::scrivet
