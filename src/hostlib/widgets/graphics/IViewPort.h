#pragma once

#include "hostlib/object_model/IZqUnknown.h"

namespace lumoui::scrivet {
class Scrivet;
} // namespace lumoui::scrivet

/// What a graphics context draws on: the drawing object of a window, or pixels that no one sees.
class IViewPort : public IZqUnknown {
public:
    static constexpr ZqIID kIID{5634};

    /// In the port's own units, before any view's coordinates are applied.
    [[nodiscard]] virtual lumoui::scrivet::Scrivet& GetPort() = 0;
};
