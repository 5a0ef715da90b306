#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// Where the text of a text frame lies on the pasteboard: a utility of the host's.
class ITextPositionUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ITextPositionUtils");

    /// The place of the caret before position `index` of the frame's text (a count of UTF-16 units, as a text
    /// selection's range counts them), in pasteboard points: no wider than nothing and a line high. Empty when
    /// `story` holds no text or has no such position.
    [[nodiscard]] virtual ZqRect GetTextPositionRect(const UIDRef& story, int32_t index) const = 0;
};
