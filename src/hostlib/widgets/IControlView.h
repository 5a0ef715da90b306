#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// The view of a widget: its id, where it lies within its window, whether it shows and takes input, and its drawing.
class IControlView : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1537};

    virtual void SetWidgetID(WidgetID widget) = 0;
    [[nodiscard]] virtual WidgetID GetWidgetID() const = 0;

    /// In the coordinates of the widget's window.
    [[nodiscard]] virtual ZqRect GetFrame() const = 0;

    virtual void Show(bool show = true) = 0;
    void Hide() { Show(false); }
    [[nodiscard]] virtual bool IsVisible() const = 0;

    /// `invalidate` draws the widget again in its new state.
    virtual void Enable(bool enable = true, bool invalidate = true) = 0;
    void Disable(bool invalidate = true) { Enable(false, invalidate); }
    [[nodiscard]] virtual bool IsEnabled() const = 0;

    /// Moves and sizes the widget; the frame is in its window's coordinates, as GetFrame's.
    virtual void SetFrame(const ZqRect& frame, bool invalidate = true) = 0;
    /// Which edges of the widget keep their distance to the same edges of its parent widget when the parent's frame
    /// changes: bound to left and right it widens with the parent, bound to the right only it moves with the parent's
    /// right edge, bound to neither it stays where it is; likewise top and bottom.
    enum FrameBinding : std::uint16_t {
        kBindNone = 0,
        kBindLeft = 1,
        kBindTop = 2,
        kBindRight = 4,
        kBindBottom = 8,
    };
    /// A view that lays itself out otherwise keeps none.
    virtual void SetFrameBinding(std::uint16_t /*binding*/) { }
    [[nodiscard]] virtual std::uint16_t GetFrameBinding() const { return kBindNone; }
    /// Keeps the widget's top left where it is.
    virtual void Resize(ZqPoint dimensions, bool invalidate = true) = 0;
    /// The nearest size to `dimensions` that the widget can take: never negative, and for a control of a fixed size
    /// never below what its content needs to show unclipped.
    [[nodiscard]] virtual ZqPoint ConstrainDimensions(ZqPoint dimensions) const = 0;

    /// Draws the widget again soon; `now` does not wait for the next frame.
    virtual void Invalidate(bool now = false) = 0;

    /// Between the widget's own coordinates and its window's.
    [[nodiscard]] virtual ZqPoint ConvertToWindow(ZqPoint local) const = 0;
    [[nodiscard]] virtual ZqPoint ConvertFromWindow(ZqPoint inWindow) const = 0;

    /// The icon resource that the widget shows (see `LoadResourceIcon`): a push button shows it before its title, an
    /// icon view as its icon. A widget that shows no icon keeps none.
    virtual void SetRsrcID(ResourceID resource) { (void)resource; }
    [[nodiscard]] virtual ResourceID GetRsrcID() const { return kInvalidResourceID; }

    /// Called once the widget's node is in place, so that a view that draws itself may dress the node.
    virtual void DoPostCreate() { }
};
