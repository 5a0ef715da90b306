/*
 * Paints on an image through a drawing surface, and keeps the state that belongs to the port
 * itself: pen, alpha, path and current point. Painting goes through Paint, which loads the canvas,
 * draws and stores it again. Save, BeginGroup and Restore move the port's state in step with the
 * surface's own stack. A call that cannot be carried out leaves an error in the port instead of
 * returning it.
 */
#include "platform/bus/graphics/ImagePort.h"

#include "platform/bus/core/Containers.h"
#include "platform/bus/graphics/ColorSpace.h"
#include "platform/bus/graphics/Refusal.h"

namespace bus::tqr {
namespace {

using namespace lumocore::geom;
using lumoui::Scrivet;

/// A surface never takes on a matrix that has no inverse.
TQRMatrix InverseOf(const TQRMatrix& m)
{
    const float a = m[0], b = m[1], c = m[3], d = m[4], tx = m[6], ty = m[7];
    // For a scale of 2 and an offset of 10 the area is 4, and the inverse has a scale of 0.5 and
    // an offset of -5.
    const float area = a * d - b * c;
    return AffineMatrix(d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area);
}

TQRPoint Transformed(TQRPoint point, const TQRMatrix& matrix)
{
    TransformPointsByMatrix(matrix, {&point, 1});
    return point;
}

} // namespace

// Each member is built from the one before, so their order in the class matters: the canvas refers
// to the image that the handle keeps alive, and the surface draws on the canvas's view.
ImagePort::ImagePort(const Ref<WOQContainer>& image)
    : image_(image)
    , canvas_(*InstanceOf<Image>(image_.Get()))
    , scrivet_(canvas_.View())
{
    const TQRBounds& bounds = InstanceOf<Image>(image_.Get())->bounds;
    // Bounds need not begin at zero: with a left edge of 10, a point at x = 10 falls on the first
    // column.
    scrivet_.Translate(-TQRPoint{float(bounds.left), float(bounds.top)});
}

void ImagePort::Paint(const std::function<void(Scrivet&)>& draw)
{
    // The buffer is the caller's, who may have changed it since the last call.
    canvas_.Load();
    draw(scrivet_);
    canvas_.Store();
}

void* ImagePort::ImageData() const
{
    return InstanceOf<Image>(image_.Get())->Bytes().data();
}

void ImagePort::Save()
{
    saved_.push_back(state_);
    Surface().SaveState();
}

void ImagePort::BeginGroup(float opacity)
{
    // The same kind of entry as in Save, so Restore can end either without knowing which it was.
    saved_.push_back(state_);
    Surface().BeginLayer(opacity);
}

void ImagePort::Restore()
{
    if (saved_.empty())
        return Fail("There is no saved state to restore.");

    state_ = std::move(saved_.back());
    saved_.pop_back();
    Paint([this](Scrivet&) { Surface().RestoreState(); }); // The end of a group paints it.
}

void ImagePort::SetMatrix(const TQRMatrix& matrix)
{
    // Concat can only add to the current matrix, so the step also undoes that one: to go from a
    // scale of 2 to 6, it scales by 3.
    TQRMatrix step = matrix;
    Concat(ConcatMatrix3x3(step, InverseOf(Matrix())));
}

TQRPoint ImagePort::MapPoint(TQRPoint point) const
{
    return Transformed(point, Matrix());
}

TQRPoint ImagePort::InverseMapPoint(TQRPoint point) const
{
    return Transformed(point, InverseOf(Matrix()));
}

void ImagePort::SetColor(WOQContainer* colorSpace, const float* color)
{
    const ColorSpace* space = InstanceOf<ColorSpace>(colorSpace);
    if (!space)
        return Fail("A colour needs a colour space.");
    state_.pen.color = space->ToRGBA(color);
}

void ImagePort::MoveTo(TQRPoint point)
{
    state_.path.MoveTo(point);
    state_.point = state_.figureStart = point;
}

void ImagePort::ClosePath()
{
    state_.path.Close();
    // The next segment or relative move starts where the closed figure began.
    state_.point = state_.figureStart;
}

void ImagePort::AddRect(const TQRRect& rect)
{
    state_.path.AddRect(rect);
    state_.point = state_.figureStart = rect.Origin();
}

TQRPath ImagePort::TakePath()
{
    // Leaves an empty path behind, but the current point stays.
    return std::exchange(state_.path, {});
}

void ImagePort::Erase(TQRColor color)
{
    // A surface of its own has neither the port's clip nor its groups.
    Paint([&](Scrivet&) { lumoui::scrivet::NewSurface(canvas_.View())->Clear(color); });
}

void ImagePort::Fill(const TQRPath& path, bool nonZero)
{
    Paint([&](Scrivet&) { Surface().FillPath(lumoui::scrivet::Brush{Ink()}, path, nonZero); });
}

void ImagePort::Stroke(const TQRPath& path)
{
    // A copy, since the port's pen must keep its colour without alpha; otherwise each stroke would
    // fade it further.
    TQRStrokeParams pen = state_.pen;
    pen.color = Ink();
    Paint([&](Scrivet& scrivet) { scrivet.StrokePath(path, pen); });
}

void ImagePort::Shade(const TQRShading* shading)
{
    Paint([&](Scrivet& scrivet) {
        // A shading has no single colour to fade, so the alpha goes on a layer around the fill.
        const auto layer = scrivet.Layer(state_.alpha);
        Surface().FillPath(*shading, TQRPath().AddRect(ClipBounds()));
    });
}

void ImagePort::DrawImage(WOQContainer* image, const TQRRect& destination)
{
    const Image* source = InstanceOf<Image>(image);
    if (!source)
        return Fail("There is no image to draw.");

    // Loaded but never stored, as the source is only read.
    Canvas pixels(*source);
    pixels.Load();
    Paint([&](Scrivet&) { Surface().DrawPixels(pixels.View(), destination, state_.alpha, std::nullopt); });
}

void ImagePort::Show(std::u16string_view text, const TQRFont* font)
{
    const lumoui::scrivet::TextLayout layout(text, *font);
    // The current point lies on the baseline, while the layout is placed by its top: for y = 100
    // and a baseline of 12 it starts at 88.
    Paint([&](Scrivet& scrivet) { scrivet.DrawText(layout, state_.point - TQRPoint{0, layout.GetBaseline()}, Ink()); });
    state_.point.x += layout.GetSize().width;
}

void ImagePort::Fail(const char* reason)
{
    error_ = Ref<WOQError>::Adopt(Refusal(reason));
}

} // namespace bus::tqr
