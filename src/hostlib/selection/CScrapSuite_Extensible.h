#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/IScrapSuite.h"

/// What every clipboard suite does unless it knows better: it cuts nothing, and pastes the clipboard's scrap into the
/// document that its selection belongs to. The document is the one that `DataBaseOf` answers. No item here holds
/// others as its content, so nothing is pasted inside; and with no data exchange there is no flavour to take in.
class CScrapSuite_Extensible : public CZqUnknown<IScrapSuite> {
public:
    using CZqUnknown::CZqUnknown;
    using IScrapSuite::Paste;

    [[nodiscard]] bool CanCut(IClipboardController* clipboard) override;
    [[nodiscard]] bool CanPaste(IClipboardController* clipboard) override;
    [[nodiscard]] bool CanPasteInside(IClipboardController*, const IZqUnknown*, const ZqPoint&) override
    {
        return false;
    }
    void BuildFlavorListForInternalize(IDataExchangeController*, std::vector<int16_t>&) const override { }
    ErrorCode Cut(IClipboardController* clipboard) override;
    ErrorCode Paste(IClipboardController* clipboard, const IZqUnknown* view, int16_t flags) override;
    ErrorCode PasteInside(IClipboardController*, const IZqUnknown*, const ZqPoint&) override { return kFailure; }
    ErrorCode PasteFromScrap(IDataExchangeController*, const IZqUnknown*, int16_t) override { return kFailure; }

    /// Names this kind of clipboard suite.
    [[nodiscard]] virtual uint32_t GetScrapSuiteKind() const { return 0; }

protected:
    /// The document that a paste goes to: by default, the one whose default selection this boss is.
    [[nodiscard]] virtual IDataBase* DataBaseOf() const;
};
