#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string>

/// On the utilities boss: the text that generative text requests work on.
class ITextGenerationUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{148754};

    /// Fills `text` with the source text, in UTF-8; empty when there is none.
    virtual void GetSourceText(std::string& text) const = 0;
};
