#include "plugin/utilities/reference_point/RefPointShape.h"

#include "hostlib/object_model/Utils.h"

#include <cmath>

const std::array<std::pair<int, int>, 29>& RefPointShape::Dots()
{
    // The dots stand in rows as they are drawn.
    // clang-format off
    static constexpr std::array<std::pair<int, int>, 29> kDots{{
        {0, 0},
        // The cross: across, then up and down.
        {3, 0}, {-3, 0}, {4, 0}, {-4, 0}, {5, 0}, {-5, 0}, {6, 0}, {-6, 0},
        {0, 3}, {0, -3}, {0, 4}, {0, -4}, {0, 5}, {0, -5}, {0, 6}, {0, -6},
        // The ring: the upper left and right arcs, then the lower right and left.
        {-1, -3}, {-2, -2}, {-3, -1}, {1, -3}, {2, -2}, {3, -1},
        {1, 3}, {2, 2}, {3, 1}, {-1, 3}, {-2, 2}, {-3, 1},
    }};
    // clang-format on
    return kDots;
}

void RefPointShape::DrawShape(lumoui::scrivet::Path& path, ZqPoint device) const
{
    const auto x = static_cast<float>(std::floor(device.x));
    const auto y = static_cast<float>(std::floor(device.y));
    for (const auto& [dx, dy] : Dots())
        path.AddRect({x + static_cast<float>(dx), y + static_cast<float>(dy), 1, 1});
}

void RefPointShape::Draw(lumoui::scrivet::Scrivet& port, ZqPoint device, lumoui::ColorRGBA color) const
{
    lumoui::scrivet::Path path;
    DrawShape(path, device);
    port.FillPath(path, color);
}

ZqRect RefPointShape::GetBounds(ZqPoint device) const
{
    constexpr ZqReal kSide = 13;
    ZqRect bounds{0, 0, kSide, kSide};
    bounds.SetCenter({std::floor(device.x), std::floor(device.y)});
    return bounds;
}

constexpr ImplementationOf<IRefPointShape> kRefPointShapeImpl{91236};
REGISTER_IMPLEMENTATION(RefPointShape, kRefPointShapeImpl);
const AddIn kRefPointShapeOnUtils{kUtilsBoss, {kRefPointShapeImpl}};
