#pragma once

#include "hostlib/document/PresentationList.h"

/// A document's windows. As one opens or closes, the document's windows show their titles anew, so that the
/// numbers of the others stay right.
class DocumentPresentationList final : public PresentationList {
public:
    using PresentationList::PresentationList;

    void PresentationHasOpened(IDocumentPresentation* presentation) override;
    void PresentationHasClosed(IDocumentPresentation* presentation) override;
};
