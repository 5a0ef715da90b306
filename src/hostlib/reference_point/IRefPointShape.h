#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "platform/lumo/scrivet/Scrivet.h"

/// A utility: the reference-point marker, a small target of 29 dots of one device pixel each about the point: its
/// centre, a cross of four dots to each side from three pixels out, and a ring of twelve between. Points are in device
/// pixels, rounded down, and so is the port's drawing.
class IRefPointShape : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90382};

    /// The marker's dots, in the order drawn, added to `path` as one-pixel squares; nothing is painted.
    virtual void DrawShape(lumoui::scrivet::Path& path, ZqPoint device) const = 0;
    /// Paints the marker in `color`.
    virtual void Draw(lumoui::scrivet::Scrivet& port, ZqPoint device, lumoui::ColorRGBA color) const = 0;
    /// The 13 by 13 square centred on the rounded-down point, which holds every dot.
    [[nodiscard]] virtual ZqRect GetBounds(ZqPoint device) const = 0;
};
