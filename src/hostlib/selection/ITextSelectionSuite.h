#pragma once

#include "hostlib/database/UIDRef.h"

#include <cstdint>

/// A run of text positions in a story, `start` to `end`; a caret when they are equal.
struct TextRange {
    int32_t start = 0;
    int32_t end = 0;

    [[nodiscard]] bool IsEmpty() const { return start == end; }
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

/// A selection suite of the text selection: selects a range of a story.
class ITextSelectionSuite : public IZqUnknown {
public:
    static constexpr ZqIID kIID{119567};
    /// The same suite on the text selection of the alternate text views.
    static constexpr ZqIID kAlternateIID{41629};

    /// The class of the concrete selection that carries it.
    [[nodiscard]] virtual ClassID GetCSBClass() const = 0;
    /// Selects `range` of `story`; `anchor` is where the selection is held from. `kSuccess` when it is selected.
    virtual ErrorCode SelectTextRange(const UIDRef& story, const TextRange& range, int32_t action,
                                      const TextRange& anchor) = 0;
    /// The story and range that are selected; false while no text is.
    virtual bool GetTextTarget(UIDRef& story, TextRange& range) const
    {
        (void)story;
        (void)range;
        return false;
    }
};
