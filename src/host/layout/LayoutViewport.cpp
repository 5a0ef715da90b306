#include "host/layout/LayoutViewport.h"

#include <algorithm>

void LayoutViewport::SetPasteboard(const ZqRect& pasteboard)
{
    pasteboard_ = pasteboard;
    Clamp();
}

// A window made narrower, as when the documents share the area, keeps what was in its middle there, so that a page
// that was centred does not run off one side.
void LayoutViewport::SetViewSize(ZqPoint size)
{
    const ZqPoint centre = scroll_ + viewSize_ / (2 * zoom_);
    viewSize_ = {std::max<ZqReal>(size.x, 1), std::max<ZqReal>(size.y, 1)};
    scroll_ = centre - viewSize_ / (2 * zoom_);
    Clamp();
}

void LayoutViewport::FitArea(const ZqRect& area)
{
    if (area.IsEmpty())
        return;
    // A little room round the area, so that its edges do not touch the view's.
    constexpr ZqReal kFill = 0.92;
    zoom_ = std::clamp(std::min(viewSize_.x / area.Width(), viewSize_.y / area.Height()) * kFill, kMinZoom, kMaxZoom);
    scroll_ = area.GetCenter() - viewSize_ / (2 * zoom_);
    Clamp();
}

void LayoutViewport::ZoomAbout(ZqPoint anchor, ZqReal factor)
{
    if (factor > 0)
        SetZoomAbout(anchor, zoom_ * factor);
}

void LayoutViewport::SetZoomAbout(ZqPoint anchor, ZqReal zoom)
{
    if (zoom <= 0)
        return;
    const ZqPoint fixed = ViewToPasteboard().Transform(anchor);
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    scroll_ = fixed - anchor / zoom_;
    Clamp();
}

void LayoutViewport::ScrollBy(ZqPoint pixels)
{
    scroll_ = scroll_ + pixels / zoom_;
    Clamp();
}

ZqMatrix LayoutViewport::PasteboardToView() const
{
    return ZqMatrix::Translation({-scroll_.x, -scroll_.y}) * ZqMatrix::Scaling(zoom_, zoom_);
}

ZqMatrix LayoutViewport::ViewToPasteboard() const
{
    return ZqMatrix::Scaling(1 / zoom_, 1 / zoom_) * ZqMatrix::Translation(scroll_);
}

ZqRect LayoutViewport::VisibleArea() const
{
    return ZqRect::FromSize(scroll_, viewSize_.x / zoom_, viewSize_.y / zoom_);
}

void LayoutViewport::Clamp()
{
    ClampAxis(scroll_.x, pasteboard_.left, pasteboard_.right, viewSize_.x / zoom_);
    ClampAxis(scroll_.y, pasteboard_.top, pasteboard_.bottom, viewSize_.y / zoom_);
}

void LayoutViewport::ClampAxis(ZqReal& scroll, ZqReal low, ZqReal high, ZqReal visible) const
{
    // A pasteboard smaller than the view stays in its middle.
    if (high - low <= visible) {
        scroll = (low + high - visible) / 2;
        return;
    }
    scroll = std::clamp(scroll, low, high - visible);
}
