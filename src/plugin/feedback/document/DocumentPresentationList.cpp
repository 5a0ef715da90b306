#include "plugin/feedback/document/DocumentPresentationList.h"

#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/Utils.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"

namespace {

void RefreshPresentationsOf(const IPresentationList& list)
{
    const InterfacePtr<IDocument> document{&list};
    if (const Utils<IDocumentUIUtils> utils; utils && document)
        utils->RefreshDocumentPresentations(document.get());
}

} // namespace

void DocumentPresentationList::PresentationHasOpened(IDocumentPresentation* presentation)
{
    PresentationList::PresentationHasOpened(presentation);
    RefreshPresentationsOf(*this);
}

void DocumentPresentationList::PresentationHasClosed(IDocumentPresentation* presentation)
{
    PresentationList::PresentationHasClosed(presentation);
    RefreshPresentationsOf(*this);
    if (Length() < 0)
        ASSERT_FAIL("Less than 0 windows on this document!");
    // The host closes the document with its last window, having asked about unsaved changes before that window
    // went, so nothing is left to do here when the list is empty.
}

constexpr ImplementationOf<IPresentationList> kDocumentPresentationListImpl{91334};
REGISTER_IMPLEMENTATION(DocumentPresentationList, kDocumentPresentationListImpl);
const AddIn kDocumentPresentations{kDocumentBoss, {kDocumentPresentationListImpl}};
