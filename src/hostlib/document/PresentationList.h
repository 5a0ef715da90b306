#pragma once

#include "hostlib/document/IPresentationList.h"
#include "hostlib/object_model/CZqUnknown.h"

#include <vector>

/// The plain list of a document's windows, which a document's own list builds on.
class PresentationList : public CZqUnknown<IPresentationList> {
public:
    using CZqUnknown::CZqUnknown;

    void AddPresentation(IDocumentPresentation* presentation) override;
    void PresentationHasOpened(IDocumentPresentation* presentation) override;
    void PresentationHasClosed(IDocumentPresentation* presentation) override;
    bool CloseNthPresentation(int32_t index) override;
    void CloseAllPresentations() override;

    [[nodiscard]] std::optional<int32_t> Find(const IDocumentPresentation* presentation) const override;
    [[nodiscard]] int32_t Length() const override;
    [[nodiscard]] IDocumentPresentation* At(int32_t index) const override;

private:
    std::vector<IDocumentPresentation*> presentations_;
};
