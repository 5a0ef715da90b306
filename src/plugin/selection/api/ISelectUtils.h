#pragma once

#include "hostlib/selection/ITextSelectionSuite.h"

/// On the utilities boss: selects text through a view's selection.
class ISelectUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ISelectUtils");

    /// Selects `range` of `story` in the selection of `view`, or of `target` (a boss that has a selection manager),
    /// or else of the active view, leaving only the text selection. Without an anchor the caret sits in the middle of
    /// the range. True when it was selected.
    virtual bool SelectTextRange(const UIDRef& story, const TextRange& range, int32_t action,
                                 const TextRange* anchor = nullptr, const IZqUnknown* target = nullptr,
                                 const IZqUnknown* view = nullptr) = 0;
};
