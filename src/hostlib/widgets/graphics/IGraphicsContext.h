#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/base/ZqRect.h"

class IControlView;
class IViewPort;
namespace lumoui::scrivet {
class Scrivet;
} // namespace lumoui::scrivet

/// A view bound to a port for one drawing pass or one question of geometry: where the view's content lands on the
/// port, and where drawing may mark it. Lives on its user's stack; it is not counted.
class IGraphicsContext {
public:
    virtual ~IGraphicsContext() = default;

    /// Null when the context was made without one.
    [[nodiscard]] virtual IControlView* GetView() const = 0;
    [[nodiscard]] virtual IViewPort* GetViewPort() const = 0;
    /// The view port's drawing object; null without a view port.
    [[nodiscard]] virtual lumoui::scrivet::Scrivet* GetPort() const = 0;

    /// From the view's content (the pasteboard of a layout view, the widget's own coordinates otherwise) to the
    /// port's units, which are its window's coordinates, and back.
    [[nodiscard]] virtual ZqPoint ContentToDevice(ZqPoint content) const = 0;
    [[nodiscard]] virtual ZqPoint DeviceToContent(ZqPoint device) const = 0;
    /// Where drawing may mark, in the port's units.
    [[nodiscard]] virtual ZqRect GetClip() const = 0;
};
