#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On the session: how pastes treat the formatting of what they bring in.
class IClipboardPreferences : public IZqUnknown {
public:
    static constexpr ZqIID kIID{763};

    /// Whether a paste of text offers, on the canvas beside it, to paste it again with or without its formatting.
    [[nodiscard]] virtual bool ShowsPasteOptionsOnCanvas() const = 0;
    virtual void SetShowsPasteOptionsOnCanvas(bool show) = 0;
    /// Whether a plain paste keeps the formatting that text from another program came with.
    [[nodiscard]] virtual bool PastesWithFormattingByDefault() const = 0;
    virtual void SetPastesWithFormattingByDefault(bool keep) = 0;
};
