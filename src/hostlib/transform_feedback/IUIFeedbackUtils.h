#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// A utility: how the box of values beside the pointer is sized and placed while the user moves, resizes or zooms.
/// The box's left edge is four units left of its text, which starts `inset` units right of the pointer.
class IUIFeedbackUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IUIFeedbackUtils");

    /// The widest that a box's right edge goes, and the inset of its text, in the readout beside the cursor.
    static constexpr uint32_t kMaxFeedbackWidth = 100;
    static constexpr uint32_t kTextInset = 14;

    /// Whether the readout is shown at all: the user may turn the dimensions beside the cursor off.
    [[nodiscard]] virtual bool IsCursorFeedbackOn() const = 0;
    /// False when input comes from touch or pen, which hide the cursor: the box then sizes to its text.
    [[nodiscard]] virtual bool IsMouseFeedbackMode() const = 0;
    /// The narrowest box, fixed when the service starts: 96, 128 for locales with longer labels, 84 for touch.
    [[nodiscard]] virtual uint32_t GetMinimumFeedbackWidth() const = 0;
    /// The right edge of a box for a line `textWidth` units wide. With the mouse it steps in sixteens from the minimum,
    /// so that the box does not flicker as the digits change.
    [[nodiscard]] virtual uint32_t GetFeedbackWidth(ZqReal textWidth, uint32_t inset, bool clampToMinimum) const = 0;
    /// Where a 100 by 100 readout square goes for the cursor within `bounds`: the first of four places round the
    /// cursor that fits, else the last.
    [[nodiscard]] virtual ZqPoint GetFeedbackPosition(ZqPoint cursor, const ZqRect& bounds) const = 0;
};
