#pragma once

#include "hostlib/object_model/IZqUnknown.h"

class IClipboardController;

/// A selection suite: whether the selection can be cut, copied, pasted into, cleared or deselected, and doing it.
/// `view` is the boss of the view that the user works in; it may be null.
class IScrapSuite : public IZqUnknown {
public:
    static constexpr ZqIID kIID{278};

    [[nodiscard]] virtual bool CanClear() = 0;
    [[nodiscard]] virtual bool CanCopy(IClipboardController* clipboard) = 0;
    [[nodiscard]] virtual bool CanCut(IClipboardController* clipboard) = 0;
    [[nodiscard]] virtual bool CanPaste(IClipboardController* clipboard) = 0;
    [[nodiscard]] virtual bool CanDeselectAll() = 0;

    virtual ErrorCode Clear() = 0;
    virtual ErrorCode Copy(IClipboardController* clipboard) = 0;
    virtual ErrorCode Cut(IClipboardController* clipboard) = 0;
    virtual ErrorCode Paste(IClipboardController* clipboard, const IZqUnknown* view) = 0;
    virtual ErrorCode DeselectAll() = 0;
};
