#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string>

/// On the utilities boss: the text that generative text requests work on, and whether generated text has a place to
/// go.
class ITextGenerationUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{148754};

    /// Fills `text` with the source text, in UTF-8; empty when there is none.
    virtual void GetSourceText(std::string& text) const = 0;
    /// Whether generated text has a place to go in the selection: a text frame, or text, is selected.
    [[nodiscard]] virtual bool CanGenerateIntoSelection() const = 0;
    /// Whether generated text can go into a new frame of the front document; asked when the selection has no place.
    [[nodiscard]] virtual bool CanGenerateIntoNewFrame() const = 0;
};
