#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/IScrapSuite.h"

/// What every clipboard suite does unless it knows better: it cuts nothing, and pastes the clipboard's scrap into the
/// document that its selection belongs to. The document is the one that `DataBaseOf` answers.
class CScrapSuite_Extensible : public CZqUnknown<IScrapSuite> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool CanCut(IClipboardController* clipboard) override;
    [[nodiscard]] bool CanPaste(IClipboardController* clipboard) override;
    ErrorCode Cut(IClipboardController* clipboard) override;
    ErrorCode Paste(IClipboardController* clipboard, const IZqUnknown* view) override;

    /// Names this kind of clipboard suite.
    [[nodiscard]] virtual uint32_t GetScrapSuiteKind() const { return 0; }

protected:
    /// The document that a paste goes to: by default, the one whose default selection this boss is.
    [[nodiscard]] virtual IDataBase* DataBaseOf() const;
};
