#pragma once

#include "platform/lumo/core/Matrix.h"
#include "platform/lumo/scrivet/Paints.h"
#include "platform/lumo/scrivet/Path.h"

#include <memory>
#include <optional>

using cairo_t = struct _cairo;

namespace lumoui::scrivet {

class TextLayout;

enum class Smoothing { kNone = 0, kFast = 1, kBest = 2 };

/// The drawing primitives and their state: the matrix, the clip and the smoothing.
class SurfaceInterface {
public:
    virtual ~SurfaceInterface() = default;

    virtual void SaveState() = 0;
    /// Saves the state and gathers what is drawn until it is restored, to be blended as one.
    virtual void BeginLayer(float opacity) = 0;
    virtual void RestoreState() = 0;

    /// The matrix acts on points before the current one. Under one that cannot be inverted, nothing is drawn.
    virtual void Transform(const lumocore::geom::Matrix3x3& matrix) = 0;
    /// From the current coordinates to pixels.
    [[nodiscard]] virtual lumocore::geom::Matrix3x3 GetMatrix() const = 0;
    virtual void SetSmoothing(Smoothing smoothing) = 0;

    /// `nonZero` chooses between the non-zero and the even-odd rule, here and in `FillPath`.
    virtual void ClipToPath(const Path& path, bool nonZero = true) = 0;
    [[nodiscard]] virtual RectF GetClipBounds() const = 0;
    /// False only if nothing drawn in the rectangle would show.
    [[nodiscard]] virtual bool IntersectsClip(const RectF& rect) const = 0;

    /// Replaces everything inside the clip, alpha included.
    virtual void Clear(ColorRGBA color) = 0;
    virtual void FillPath(const Brush& brush, const Path& path, bool nonZero = true) = 0;
    virtual void FillPath(const LinearShader& shader, const Path& path, bool nonZero = true) = 0;
    virtual void FillPath(const RadialShader& shader, const Path& path, bool nonZero = true) = 0;
    virtual void StrokePath(const Pen& pen, const Path& path) = 0;
    /// With a tint, only the pixels' alpha is used.
    virtual void DrawPixels(const PixelView& pixels, const RectF& destination, float opacity,
                            std::optional<ColorRGBA> tint) = 0;
    virtual void DrawText(const TextLayout& text, PointF topLeft, ColorRGBA color) = 0;
};

/// The pixels must outlive the surface.
[[nodiscard]] std::unique_ptr<SurfaceInterface> NewSurface(const PixelView& target);
/// Draws under the context's matrix and clip, and leaves its state as it found it.
[[nodiscard]] std::unique_ptr<SurfaceInterface> NewSurface(cairo_t* context);

} // namespace lumoui::scrivet
