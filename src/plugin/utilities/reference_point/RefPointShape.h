#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/reference_point/IRefPointShape.h"

#include <array>
#include <utility>

/// Draws and bounds the reference-point marker. It keeps nothing.
class RefPointShape final : public CZqUnknown<IRefPointShape> {
public:
    using CZqUnknown::CZqUnknown;

    /// Each dot's offset from the centre, in the order drawn.
    [[nodiscard]] static const std::array<std::pair<int, int>, 29>& Dots();

    void DrawShape(lumoui::scrivet::Path& path, ZqPoint device) const override;
    void Draw(lumoui::scrivet::Scrivet& port, ZqPoint device, lumoui::ColorRGBA color) const override;
    [[nodiscard]] ZqRect GetBounds(ZqPoint device) const override;
};
