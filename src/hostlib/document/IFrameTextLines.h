#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>
#include <vector>

/// On a frame that holds text: the lines its text breaks into, as the layout view shows them at the frame's width.
class IFrameTextLines : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IFrameTextLines");

    /// Where each line starts, first line first, as an index into the frame's text in UTF-16 code units; the first is
    /// 0. Empty for a frame without text, or one too narrow to hold any.
    [[nodiscard]] virtual std::vector<int32_t> GetLineStarts() const = 0;
};
