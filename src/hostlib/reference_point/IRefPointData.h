#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// The positions of a reference point: the nine points of a frame row by row (0 top left, 4 centre, 8 bottom right),
/// a freely placed point, or none.
inline constexpr uint32_t kFreeReferencePosition = 9;
inline constexpr uint32_t kNoReferencePosition = 10;

/// On a layout view: its reference point, about which transforms turn and scale. The marker shows while the point is
/// both shown and enabled; the hold flag is kept for its callers.
class IRefPointData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{118818};

    virtual void SetShown(bool shown) = 0;
    [[nodiscard]] virtual bool IsShown() const = 0;
    virtual void Store(uint32_t position, ZqPoint point) = 0;
    [[nodiscard]] virtual uint32_t GetPosition() const = 0;
    /// In pasteboard units.
    [[nodiscard]] virtual ZqPoint GetPoint() const = 0;
    virtual void SetHeld(bool held) = 0;
    [[nodiscard]] virtual bool IsHeld() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    [[nodiscard]] virtual ZqPoint GetOffset() const = 0;
    virtual void SetOffset(ZqPoint offset) = 0;
    /// The frame that the position refers to.
    [[nodiscard]] virtual ZqRect GetFrame() const = 0;
    virtual void SetFrame(const ZqRect& frame) = 0;
};
