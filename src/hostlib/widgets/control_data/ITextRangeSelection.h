#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// On a text field's widget: selects part of its text, as when a panel is activated and its field is ready to be
/// typed over.
class ITextRangeSelection : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1583};

    /// Selects from `start` to `end`, in UTF-16 units; an `end` of -1 selects to the end of the text. Either end past
    /// the text stands at its end.
    virtual void SelectTextRange(std::int32_t start, std::int32_t end) = 0;
};
