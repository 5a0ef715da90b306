#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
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

    /// Where a text generation stands: none runs (0), it is sent (1), its text comes in (2), or it has ended and its
    /// text waits to be taken (3).
    [[nodiscard]] virtual std::int32_t GetGenerationState() const = 0;
    /// Whether generated text waits for the user to place or discard it.
    [[nodiscard]] virtual bool HasPendingResult() const = 0;
};
