/*
 * Checks the Scrivet side of the SVG code by reading back what was built: matrices through mapped
 * points, paths through the segments they replay into a fresh Path, and a renderer through the
 * assertion reported when it is destroyed. The order of calls matters, since later calls build on
 * the state that earlier ones left.
 */
#include "libs/svgterse/scrivet/ScrivetSVGPath.h"
#include "libs/svgterse/scrivet/ScrivetSVGRenderer.h"
#include "libs/svgterse/scrivet/ScrivetSVGTransform.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "tests/support/ExpectedAssertions.h"

namespace SVGTerse {
namespace {

using lumoui::scrivet::Path;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Treats the point as a row vector, so the translation sits in m[6] and m[7]. The last column is
// ignored, which is enough for affine matrices.
PointF Mapped(const Transform& transform, PointF point)
{
    const auto& m = static_cast<const ScrivetSVGTransform&>(transform).Matrix();
    return {point.x * m[0] + point.y * m[3] + m[6], point.x * m[1] + point.y * m[4] + m[7]};
}

TEST(ScrivetSVGTransform, TranslatesAndScalesAfterItAndTurnsAndConcatenatesBefore)
{
    ScrivetSVGTransform viewBox;
    viewBox.Translate(-10, -20);
    viewBox.Scale(2, 2);
    EXPECT_EQ(Mapped(viewBox, {10, 20}), (PointF{0, 0}));
    // The shift applies before the doubling: x = 11 becomes 1 and then 2.
    EXPECT_EQ(Mapped(viewBox, {11, 20}), (PointF{2, 0}));

    ScrivetSVGTransform turned;
    turned.Rotate(90);
    EXPECT_THAT(turned.Matrix(), Pointwise(FloatNear(1e-6), {0, 1, 0, -1, 0, 0, 0, 0, 1}));
    // Joined after the turn but applied first: (1, 0) moves to (6, 0), and the quarter turn then
    // takes it to (0, 6).
    turned.Concat(1, 0, 0, 1, 5, 0);
    const PointF point = Mapped(turned, {1, 0});
    EXPECT_NEAR(point.x, 0, 1e-5);
    EXPECT_NEAR(point.y, 6, 1e-5);
}

std::vector<Path::Verb> VerbsOf(const ScrivetSVGPath& path)
{
    Path replayed;
    path.CreateScrivetPath(replayed);
    std::vector<Path::Verb> verbs;
    for (const auto& segment : replayed.Segments())
        verbs.push_back(segment.verb);
    return verbs;
}

TEST(ScrivetSVGPath, BeginsAShortCurveAtTheOriginAfterAClose)
{
    ScrivetSVGPath path;
    path.CurveToV({1, 1}, {2, 2});
    path.Ellipse(0, 0, 10, 5);
    path.CurveToV({3, 3}, {4, 4});
    using enum Path::Verb;
    // The ellipse gives the six verbs from kMove to kClose; the short curves around it add no move
    // of their own.
    EXPECT_THAT(VerbsOf(path), ElementsAre(kCurve, kMove, kCurve, kCurve, kCurve, kCurve, kClose, kCurve));

    Path replayed;
    path.CreateScrivetPath(replayed);
    EXPECT_EQ(replayed.Segments()[0].points[0], (PointF{0, 0}));
    EXPECT_EQ(replayed.Segments()[1].points[0], (PointF{10, 0}));
    EXPECT_EQ(replayed.Segments().back().points[0], (PointF{0, 0}));
}

TEST(ScrivetSVGRenderer, LeavesTheSurfaceAloneWhenDestroyedWithStatesOpen)
{
    auto renderer = std::make_shared<ScrivetSVGRenderer>();
    {
        const auto image = lumoui::scrivet::RasterImage::Create(4, 4);
        lumoui::Scrivet context(*image);
        renderer->SetScrivet(&context);
        // This state is still open when the block ends and takes the context and its image with
        // it, while the renderer lives on.
        renderer->Save(GraphicStyle{.opacity = 0.5});
    }
    const ExpectedAssertions reported{"mDrawStateStack.empty()"};
    renderer.reset(); // Restoring the state now would reach a context that is gone.
}

} // namespace
} // namespace SVGTerse
