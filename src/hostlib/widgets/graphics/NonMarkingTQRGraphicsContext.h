#pragma once

#include "hostlib/widgets/graphics/IViewPortHolder.h"
#include "hostlib/widgets/graphics/TQRGraphicsContextWith.h"

/// A graphics context for questions of geometry about a view outside a drawing pass: where something would land on
/// screen, or what lies under a point. It is bound to the session's default view port, on which nothing shows.
/// Without a session holder or a port, the context still has the view and its coordinates, and no port.
class NonMarkingTQRGraphicsContext final : public IGraphicsContext {
public:
    explicit NonMarkingTQRGraphicsContext(IControlView* view);
    NonMarkingTQRGraphicsContext(const NonMarkingTQRGraphicsContext&) = delete;
    NonMarkingTQRGraphicsContext& operator=(const NonMarkingTQRGraphicsContext&) = delete;

    [[nodiscard]] IControlView* GetView() const override { return context_.GetView(); }
    [[nodiscard]] IViewPort* GetViewPort() const override { return context_.GetViewPort(); }
    [[nodiscard]] lumoui::scrivet::Scrivet* GetPort() const override { return context_.GetPort(); }
    [[nodiscard]] ZqPoint ContentToDevice(ZqPoint content) const override { return context_.ContentToDevice(content); }
    [[nodiscard]] ZqPoint DeviceToContent(ZqPoint device) const override { return context_.DeviceToContent(device); }
    [[nodiscard]] ZqRect GetClip() const override { return context_.GetClip(); }

private:
    // Destroyed in the reverse order: the context before the port it draws on, the port before its holder.
    InterfacePtr<IViewPortHolder> holder_;
    InterfacePtr<IZqUnknown> portBoss_;
    InterfacePtr<IViewPort> viewPort_;
    TQRGraphicsContextWith<LmTQRAcquireCoordSys, LmTQRAcquireClip> context_;
};
