#pragma once

#include "libs/svgterse/model/SVGRenderer.h"
#include "platform/lumo/scrivet/Path.h"
#include "platform/lumo/scrivet/Surface.h"

#include <deque>

namespace SVGTerse {

/// Draws on the framework's drawing layer. It neither clips nor draws images, and a group's opacity fades each of its
/// shapes on its own. It must be held by a shared pointer.
class ScrivetSVGRenderer final : public SVGRenderer, public std::enable_shared_from_this<ScrivetSVGRenderer> {
public:
    ~ScrivetSVGRenderer() override;

    /// Binds the context for the next render.
    void SetScrivet(lumoui::Scrivet* scrivet);

    std::unique_ptr<ImageData> CreateImageData(std::string_view base64, ImageEncoding encoding) override;
    std::unique_ptr<Path> CreatePath() override;
    std::unique_ptr<Transform> CreateTransform(float a, float b, float c, float d, float tx, float ty) override;

    void Save(const GraphicStyle& style) override;
    void Restore() override;
    void DrawPath(const Path& path, const GraphicStyle& graphic, const FillStyle& fill,
                  const StrokeStyle& stroke) override;
    void DrawImage(const ImageData& image, const GraphicStyle& graphic, const RectF& clipArea,
                   const RectF& fillArea) override;

private:
    /// Keeps one state that a surface has saved, and restores it at the end unless it was let go first.
    class SurfaceStateSaver {
    public:
        explicit SurfaceStateSaver(lumoui::scrivet::SurfaceInterface* surface);
        ~SurfaceStateSaver();

        SurfaceStateSaver(const SurfaceStateSaver&) = delete;
        SurfaceStateSaver& operator=(const SurfaceStateSaver&) = delete;

        void LetGo() { surface_ = nullptr; }

    private:
        lumoui::scrivet::SurfaceInterface* surface_;
    };

    [[nodiscard]] bool IsBound() const;
    [[nodiscard]] float GroupOpacity() const { return OpacityStack.empty() ? 1 : OpacityStack.back(); }
    void FillPath(const lumoui::scrivet::Path& path, const FillStyle& style);
    void FillWithGradient(const lumoui::scrivet::Path& path, const Gradient& gradient, float opacity, bool nonZero);
    void StrokePath(const lumoui::scrivet::Path& path, const StrokeStyle& style);

    lumoui::Scrivet* mScrivet = nullptr;
    std::deque<std::unique_ptr<SurfaceStateSaver>> mDrawStateStack;
    /// The opacities of the open groups, each multiplied by those around it.
    std::deque<float> OpacityStack;
};

} // namespace SVGTerse
