#pragma once

#include "libs/svgterse/model/Styles.h"

#include <string_view>

// What a document draws on. The renderer also makes the document's geometry, so that drawing needs no conversion.

namespace SVGTerse {

inline constexpr float kRadiansPerDegree = 0.017453292f;

class Path {
public:
    virtual ~Path() = default;

    virtual void Rect(float x, float y, float width, float height) = 0;
    virtual void RoundedRect(float x, float y, float width, float height, float rx, float ry) = 0;
    virtual void Ellipse(float cx, float cy, float rx, float ry) = 0;
    virtual void MoveTo(PointF point) = 0;
    virtual void LineTo(PointF point) = 0;
    virtual void CurveTo(PointF control1, PointF control2, PointF end) = 0;
    /// A cubic curve whose first control point is the current point.
    virtual void CurveToV(PointF control2, PointF end) = 0;
    virtual void ClosePath() = 0;
};

/// `Rotate` and `Concat` act on points before the transform so far; `Translate` and `Scale` act after it.
class Transform {
public:
    virtual ~Transform() = default;

    virtual void Set(float a, float b, float c, float d, float tx, float ty) = 0;
    virtual void Rotate(float degrees) = 0;
    virtual void Translate(float tx, float ty) = 0;
    virtual void Scale(float sx, float sy) = 0;
    virtual void Concat(float a, float b, float c, float d, float tx, float ty) = 0;
};

enum class ImageEncoding { kPNG, kJPEG };

class ImageData {
public:
    virtual ~ImageData() = default;

    [[nodiscard]] virtual float Width() const = 0;
    [[nodiscard]] virtual float Height() const = 0;
};

class SVGRenderer {
public:
    virtual ~SVGRenderer() = default;

    [[nodiscard]] virtual std::unique_ptr<ImageData> CreateImageData(std::string_view base64,
                                                                     ImageEncoding encoding) = 0;
    [[nodiscard]] virtual std::unique_ptr<Path> CreatePath() = 0;
    [[nodiscard]] virtual std::unique_ptr<Transform> CreateTransform(float a, float b, float c, float d, float tx,
                                                                     float ty) = 0;

    /// Applies the style's transform and opacity to everything that is drawn until the matching `Restore`.
    virtual void Save(const GraphicStyle& style) = 0;
    virtual void Restore() = 0;

    virtual void DrawPath(const Path& path, const GraphicStyle& graphic, const FillStyle& fill,
                          const StrokeStyle& stroke) = 0;
    virtual void DrawImage(const ImageData& image, const GraphicStyle& graphic, const RectF& clipArea,
                           const RectF& fillArea) = 0;
};

/// Pairs a `Save` with its `Restore`.
class [[nodiscard]] RendererSaveScope {
public:
    RendererSaveScope(std::weak_ptr<SVGRenderer> renderer, const GraphicStyle& style)
        : renderer_(std::move(renderer))
    {
        if (const auto alive = renderer_.lock())
            alive->Save(style);
    }

    ~RendererSaveScope()
    {
        if (const auto alive = renderer_.lock())
            alive->Restore();
    }

    RendererSaveScope(const RendererSaveScope&) = delete;
    RendererSaveScope& operator=(const RendererSaveScope&) = delete;

private:
    std::weak_ptr<SVGRenderer> renderer_;
};

} // namespace SVGTerse
