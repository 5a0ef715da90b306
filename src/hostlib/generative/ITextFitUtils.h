#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

/// On the utilities boss: fits the selected text's copy to its frame.
class ITextFitUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{148753};

    /// The text that it returns is the host's to use.
    virtual ZqString FitCopy() = 0;
};
