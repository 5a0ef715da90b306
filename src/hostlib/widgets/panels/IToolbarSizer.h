#pragma once

// What a toolbar panel tells about its sizes: the size for each of its shapes, its default state, and the size
// setting that the palette library's toolbar size variants drive.

#include "hostlib/base/ZqPoint.h"
#include "hostlib/object_model/IZqUnknown.h"

class IToolbarSizer : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91177};

    /// The toolbar's shapes: 0 vertical narrow, 1 vertical wide, 2 horizontal.
    [[nodiscard]] virtual ZqPoint GetSize(std::int32_t selector) const = 0;
    /// Non-zero while the toolbar keeps the size it was given, so that nothing fits it to its screen.
    [[nodiscard]] virtual std::int32_t GetDefaultToolboxState() const = 0;
    [[nodiscard]] virtual std::int32_t GetSizeSetting() const = 0;
    virtual void SetSizeSetting(std::int32_t setting) = 0;
};
