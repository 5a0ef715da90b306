#pragma once

#include "hostlib/document/TextStyle.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <optional>
#include <string>

/// The text style of the text frames selected in the front layout view, for the controls that show and change it:
/// a utility of the host's.
class ITextStyleUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ITextStyleUtils");

    /// The style of the selected text frames, the first one's where they differ; none while no text frame is
    /// selected.
    [[nodiscard]] virtual std::optional<TextStyle> GetSelectedTextStyle() const = 0;
    /// Gives every selected text frame the family, unless it is empty, and the size in points, unless it is 0, as one
    /// step to undo; kFailure, changing nothing, while no text frame is selected or the size is outside 1 to 1296.
    virtual ErrorCode SetSelectedTextStyle(const std::string& family, ZqReal size) = 0;
};
