#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <vector>

class IClipboardController;
class IDataExchangeController;

/// A selection suite: whether the selection can be cut, copied, pasted into, cleared or deselected, and doing it.
/// `view` is the boss of the view that the user works in; it may be null.
class IScrapSuite : public IZqUnknown {
public:
    static constexpr ZqIID kIID{278};

    [[nodiscard]] virtual bool CanClear() = 0;
    [[nodiscard]] virtual bool CanCopy(IClipboardController* clipboard) = 0;
    [[nodiscard]] virtual bool CanCut(IClipboardController* clipboard) = 0;
    [[nodiscard]] virtual bool CanPaste(IClipboardController* clipboard) = 0;
    /// Whether the clipboard can be pasted into what lies at `where` in the view, as its content.
    [[nodiscard]] virtual bool CanPasteInside(IClipboardController* clipboard, const IZqUnknown* view,
                                              const ZqPoint& where) = 0;
    [[nodiscard]] virtual bool CanDuplicate() = 0;
    [[nodiscard]] virtual bool CanDeselectAll() = 0;
    /// Whether a paste would drop the clipboard's formatting and keep only its text.
    [[nodiscard]] virtual bool CanPasteWithoutFormatting() const = 0;
    /// Whether a paste adds new items to the document, rather than into what is selected.
    [[nodiscard]] virtual bool CanPasteIntoDocument() const = 0;
    /// Whether a paste can put the items back where they were copied from.
    [[nodiscard]] virtual bool CanPasteInPlace() const = 0;
    /// Whether what lies at `where` in the view takes a paste.
    [[nodiscard]] virtual bool IsPasteTargetAt(const IZqUnknown* view, const ZqPoint& where) const = 0;
    /// Tells the selection that a drag from `source` is about to be dropped on `target`.
    virtual void PrepareDrop(const IZqUnknown* source, const IZqUnknown* target) = 0;
    /// Fills `flavors` with the data kinds, most wanted first, that the selection takes from a drop.
    virtual void BuildFlavorListForInternalize(IDataExchangeController* exchange,
                                               std::vector<int16_t>& flavors) const = 0;

    virtual ErrorCode Clear() = 0;
    virtual ErrorCode Copy(IClipboardController* clipboard) = 0;
    virtual ErrorCode Cut(IClipboardController* clipboard) = 0;
    /// `flags` are the paste's own, passed on to each kind of selection.
    virtual ErrorCode Paste(IClipboardController* clipboard, const IZqUnknown* view, int16_t flags) = 0;
    /// Copies the selection, `offset` from it, without the clipboard; with `selectCopies`, the copies become the
    /// selection.
    virtual ErrorCode Duplicate(const ZqPoint& offset, const IZqUnknown* view, uint8_t selectCopies) = 0;
    virtual ErrorCode DeselectAll() = 0;
    virtual ErrorCode PasteInside(IClipboardController* clipboard, const IZqUnknown* view, const ZqPoint& where) = 0;
    /// Gives the selection to an outgoing drag.
    virtual ErrorCode CopyToScrap(IDataExchangeController* exchange) = 0;
    /// Takes in what a drop brought.
    virtual ErrorCode PasteFromScrap(IDataExchangeController* exchange, const IZqUnknown* view, int16_t flags) = 0;
    /// Takes in what a drop brought, at `where` in the view.
    virtual ErrorCode PasteFromScrapAt(IDataExchangeController* exchange, const IZqUnknown* view,
                                       const ZqPoint& where) = 0;

    ErrorCode Paste(IClipboardController* clipboard, const IZqUnknown* view) { return Paste(clipboard, view, 0); }
};
