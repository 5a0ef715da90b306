#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"

#include <cstdint>

/// Arranges the document windows through the palette library, walks their tab groups and keeps their titles and
/// modified markers in step with their documents.
class DocumentUIUtils final : public CZqUnknown<IDocumentUIUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void CascadeDocumentWindows() override;
    void TileDocumentWindows() override;
    void SuspendActivePresentationConsistencyCheck(bool suspend) override;
    [[nodiscard]] TarnControlRef GetNextDocumentPresentationSibling(TarnControlRef document, bool wrap,
                                                                    bool includeHidden) override;
    void SyncModifiedState(IDocument* document) override;
    void RefreshDocumentPresentations(IDocument* document) override;
    ErrorCode SignalPresentationResponders(IDocument* document, IDocumentPresentation* presentation,
                                           ServiceID signal) override;

private:
    std::uint16_t suspensions_ = 0;
};
