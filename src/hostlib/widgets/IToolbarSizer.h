#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On a toolbar panel: whether its size is its own to keep, and the size setting that the palette library's size
/// variants follow.
class IToolbarSizer : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91177};

    /// Non-zero while the toolbar keeps the size it was given, so that nothing fits it to its screen.
    [[nodiscard]] virtual std::int32_t GetDefaultState() const = 0;
    [[nodiscard]] virtual std::int32_t GetSizeSetting() const = 0;
    virtual void SetSizeSetting(std::int32_t setting) = 0;
};
