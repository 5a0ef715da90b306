#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"

#include <cstdint>

/// Arranges the document windows through the palette library, walks their tab groups and keeps their titles and
/// modified markers in step with their documents.
class DocumentUIUtils final : public CZqUnknown<IDocumentUIUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] IDocumentPresentation* GetActiveDocumentPresentation() override;
    [[nodiscard]] IDocumentPresentation* GetOSActivatedDocumentPresentation() override;
    [[nodiscard]] IDocumentPresentation* FindPresentationForDocument(IDocument* document, PresCriterion filter,
                                                                     const PresCriteria& criteria) override;
    int32_t FindPresentationsForDocument(IDocument* document, std::vector<IDocumentPresentation*>& found,
                                         PresCriterion filter, const PresCriteria& criteria) override;
    [[nodiscard]] IDocumentPresentation* GetFrontPresentationOfDocument(IDocument* document) override;
    int32_t FindRelatedPresentations(IDocument* document, IDocumentPresentation* reference,
                                     std::vector<IDocumentPresentation*>& found, RelatedPresCriterion filter,
                                     const RelatedPresCriteria& criteria, bool includeReference) override;
    void ActivateNextDocumentPresentation() override;
    void ActivatePreviousDocumentPresentation() override;
    [[nodiscard]] IDocumentPresentation* GetNextLayoutPresentation() override;
    [[nodiscard]] IDocumentPresentation* GetLayoutPresentationOf(IDocumentPresentation* presentation) override;
    bool CloseDocumentPresentation(IDocumentPresentation* presentation) override;
    bool CloseActiveDocumentPresentation() override;
    std::int16_t CloseFrontDocument(std::int16_t askMode, std::int32_t closeKind) override;
    void AdjustDocumentWindowBounds(IZqUnknown* object, ClassID change) override;

    void CascadeDocumentWindows() override;
    void TileDocumentWindows() override;
    void SuspendActivePresentationConsistencyCheck(bool suspend) override;
    [[nodiscard]] TarnControlRef GetNextDocumentPresentationSibling(TarnControlRef document, bool wrap,
                                                                    bool includeHidden) override;
    void SyncModifiedState(IDocument* document) override;
    void RefreshDocumentPresentations(IDocument* document) override;
    void ApplyToDocumentPresentations(IDocument* document) override;
    ErrorCode SignalPresentationResponders(IDocument* document, IDocumentPresentation* presentation,
                                           ServiceID signal) override;

private:
    /// Every window of the application's window list, in the order they opened; the active one's neighbours are cycled
    /// to.
    [[nodiscard]] std::vector<IDocumentPresentation*> CyclingOrder();
    /// The window `step` places after (or before, when negative) the active one, wrapping; null with fewer than two.
    [[nodiscard]] IDocumentPresentation* NeighbourOfActive(int step);

    std::uint16_t suspensions_ = 0;
};
