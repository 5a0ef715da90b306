#pragma once

#include "platform/bus/TQRPortSuites.h"
#include "platform/bus/graphics/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <functional>

namespace bus::tqr {

/// A port that paints an image. What it paints is in the image's buffer when the call returns.
///
/// A host that is handed a port finds this object with `bus::InstanceOf<ImagePort>`.
class ImagePort {
public:
    static constexpr const char* kClassName = "TQRImagePort";

    /// The handle must be an image's.
    explicit ImagePort(const Ref<WOQContainer>& image);

    /// Draws with the port's matrix and clip.
    void Paint(const std::function<void(lumoui::Scrivet&)>& draw);

    [[nodiscard]] WOQContainer* ShareImage() const { return image_.Share(); }
    [[nodiscard]] void* ImageData() const;
    [[nodiscard]] WOQError* ShareError() const { return error_.Share(); }
    void SetError(WOQError* error) { error_ = Ref<WOQError>::Acquire(error); }

    void Save();
    void BeginGroup(float opacity);
    /// Ends the newest `Save` or `BeginGroup`.
    void Restore();
    [[nodiscard]] std::size_t SaveLevel() const { return saved_.size(); }

    [[nodiscard]] TQRMatrix Matrix() const { return Surface().GetMatrix(); }
    void SetMatrix(const TQRMatrix& matrix);
    void Concat(const TQRMatrix& matrix) { Surface().Transform(matrix); }
    [[nodiscard]] TQRPoint MapPoint(TQRPoint point) const;
    [[nodiscard]] TQRPoint InverseMapPoint(TQRPoint point) const;

    [[nodiscard]] TQRColor Color() const { return state_.pen.color; }
    void SetColor(WOQContainer* colorSpace, const float* color);
    [[nodiscard]] float Alpha() const { return state_.alpha; }
    void SetAlpha(float alpha) { state_.alpha = alpha; }
    [[nodiscard]] const TQRStrokeParams& StrokeParams() const { return state_.pen; }
    void SetLineWidth(float width) { state_.pen.width = width; }
    void SetLineDash(std::span<const float> lengths) { state_.pen.dashes.assign(lengths.begin(), lengths.end()); }
    void SetLineCap(TQRLineCap cap) { state_.pen.cap = cap; }
    void SetLineJoin(TQRLineJoin join) { state_.pen.join = join; }
    void SetMiterLimit(float limit) { state_.pen.miterLimit = limit; }

    void NewPath() { state_.path = {}; }
    void MoveTo(TQRPoint point);
    void MoveBy(TQRPoint offset) { MoveTo(state_.point + offset); }
    void LineTo(TQRPoint point) { state_.path.LineTo(state_.point = point); }
    void CurveTo(TQRPoint first, TQRPoint second, TQRPoint end)
    {
        state_.path.CurveTo(first, second, state_.point = end);
    }
    /// The current point is also the first control point.
    void CurveToV(TQRPoint second, TQRPoint end) { CurveTo(state_.point, second, end); }
    void ClosePath();
    void AddRect(const TQRRect& rect);
    /// Answers the current path and begins a new one.
    [[nodiscard]] TQRPath TakePath();

    void Clip(const TQRPath& path, bool nonZero) { Surface().ClipToPath(path, nonZero); }
    [[nodiscard]] TQRRect ClipBounds() const { return Surface().GetClipBounds(); }

    void Erase(TQRColor color);
    void Fill(const TQRPath& path, bool nonZero);
    void Stroke(const TQRPath& path);
    /// Fills the whole clip.
    void Shade(const TQRShading* shading);
    void DrawImage(WOQContainer* image, const TQRRect& destination);
    void Show(std::u16string_view text, const TQRFont* font);

private:
    /// What `Save` keeps beside the surface's matrix and clip.
    struct State {
        TQRStrokeParams pen;
        float alpha = 1;
        TQRPath path;
        TQRPoint point;
        TQRPoint figureStart;
    };

    [[nodiscard]] lumoui::scrivet::SurfaceInterface& Surface() const { return *scrivet_.GetSurface(); }
    [[nodiscard]] TQRColor Ink() const { return Color().Faded(state_.alpha); }
    void Fail(const char* reason);

    Ref<WOQContainer> image_;
    Canvas canvas_;
    lumoui::Scrivet scrivet_;
    State state_;
    std::vector<State> saved_;
    Ref<WOQError> error_;
};

void PublishPortSuites();

} // namespace bus::tqr
