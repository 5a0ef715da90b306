#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/graphics/IGraphicsContext.h"
#include "hostlib/widgets/graphics/IViewCoordinates.h"
#include "hostlib/widgets/graphics/IViewPort.h"
#include "platform/windows/window/Regions.h"

/// A view's coordinates as its framework node places it: a layout view's pasteboard through its scroll and zoom,
/// any other widget's own coordinates through its place in the window. Without a view, the port's units.
class LmTQRAcquireCoordSys {
public:
    explicit LmTQRAcquireCoordSys(IControlView* view)
        : view_(view)
        , pasteboard_(view)
    {
    }

    [[nodiscard]] ZqPoint ToDevice(ZqPoint content) const
    {
        if (pasteboard_)
            return pasteboard_->PasteboardToWindow(content);
        return view_ ? view_->ConvertToWindow(content) : content;
    }
    [[nodiscard]] ZqPoint FromDevice(ZqPoint device) const
    {
        if (pasteboard_)
            return pasteboard_->WindowToPasteboard(device);
        return view_ ? view_->ConvertFromWindow(device) : device;
    }

private:
    IControlView* view_;
    InterfacePtr<IViewCoordinates> pasteboard_;
};

/// Where a context may mark: within the region it was given, or within its view's frame when given none; nowhere
/// without either.
class LmTQRAcquireClip {
public:
    LmTQRAcquireClip(IControlView* view, HRGN clip)
        : bounds_(Acquire(view, clip))
    {
    }

    [[nodiscard]] ZqRect Bounds() const { return bounds_; }

private:
    static ZqRect Acquire(IControlView* view, HRGN clip)
    {
        if (RECT box{}; clip && GetRgnBox(clip, &box) != RGN_ERROR)
            return {static_cast<ZqReal>(box.left), static_cast<ZqReal>(box.top), static_cast<ZqReal>(box.right),
                    static_cast<ZqReal>(box.bottom)};
        return view ? view->GetFrame() : ZqRect{};
    }

    ZqRect bounds_;
};

/// A graphics context over a view port and a view, its coordinates and its clip acquired by the two policies when it
/// is made. Any of the three may be null; a context without a port draws nothing.
template <class CoordSys, class Clip>
class TQRGraphicsContextWith final : public IGraphicsContext {
public:
    TQRGraphicsContextWith(IViewPort* viewPort, IControlView* view, HRGN clip)
        : viewPort_(viewPort)
        , view_(view)
        , coordSys_(view)
        , clip_(view, clip)
    {
    }

    [[nodiscard]] IControlView* GetView() const override { return view_; }
    [[nodiscard]] IViewPort* GetViewPort() const override { return viewPort_; }
    [[nodiscard]] lumoui::scrivet::Scrivet* GetPort() const override
    {
        return viewPort_ ? &viewPort_->GetPort() : nullptr;
    }
    [[nodiscard]] ZqPoint ContentToDevice(ZqPoint content) const override { return coordSys_.ToDevice(content); }
    [[nodiscard]] ZqPoint DeviceToContent(ZqPoint device) const override { return coordSys_.FromDevice(device); }
    [[nodiscard]] ZqRect GetClip() const override { return clip_.Bounds(); }

private:
    IViewPort* viewPort_;
    IControlView* view_;
    CoordSys coordSys_;
    Clip clip_;
};
