#pragma once

#include "hostlib/base/ZqMatrix.h"
#include "hostlib/base/ZqRect.h"

/// Which part of a spread's pasteboard a layout view shows, and how large: the zoom, the scroll position and the
/// matrices between pasteboard points and view pixels. The scroll position is the pasteboard point at the view's
/// top left corner; it is kept such that the view never leaves the pasteboard while the pasteboard is larger.
class LayoutViewport {
public:
    static constexpr ZqReal kMinZoom = 0.05;
    static constexpr ZqReal kMaxZoom = 40;

    void SetPasteboard(const ZqRect& pasteboard);
    /// In pixels; the pasteboard point at the view's centre stays there.
    void SetViewSize(ZqPoint size);

    [[nodiscard]] ZqReal GetZoom() const { return zoom_; }
    [[nodiscard]] ZqPoint GetScroll() const { return scroll_; }
    [[nodiscard]] const ZqRect& GetPasteboard() const { return pasteboard_; }
    [[nodiscard]] ZqPoint GetViewSize() const { return viewSize_; }

    /// Shows the whole of `area` as large as it fits, centred.
    void FitArea(const ZqRect& area);
    /// Zooms by `factor` keeping the pasteboard point under the view pixel `anchor` where it is.
    void ZoomAbout(ZqPoint anchor, ZqReal factor);
    /// The same, to a zoom rather than by a factor.
    void SetZoomAbout(ZqPoint anchor, ZqReal zoom);
    /// By pixels of the view.
    void ScrollBy(ZqPoint pixels);

    [[nodiscard]] ZqMatrix PasteboardToView() const;
    [[nodiscard]] ZqMatrix ViewToPasteboard() const;
    /// The part of the pasteboard that the view shows.
    [[nodiscard]] ZqRect VisibleArea() const;

private:
    void Clamp();
    void ClampAxis(ZqReal& scroll, ZqReal low, ZqReal high, ZqReal visible) const;

    ZqRect pasteboard_{0, 0, 1, 1};
    ZqPoint viewSize_{1, 1};
    ZqReal zoom_ = 1;
    ZqPoint scroll_{};
};
