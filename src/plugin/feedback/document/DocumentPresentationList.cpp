#include "plugin/feedback/document/DocumentPresentationList.h"

#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/window/IWindowList.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"

namespace {

void RefreshPresentationsOf(const IPresentationList& list)
{
    const InterfacePtr<IDocument> document{&list};
    if (const Utils<IDocumentUIUtils> utils; utils && document)
        utils->RefreshDocumentPresentations(document.get());
}

/// The application's window list takes the window in or out; then who follows the application's windows, as the
/// application bar's document layouts do, hears of it.
void TellApplication(ClassID change, IDocumentPresentation* presentation)
{
    if (const auto windows = FromApplication<IWindowList>()) {
        if (change == kPresentationOpenedChange)
            windows->WindowOpened(presentation);
        else
            windows->WindowClosed(presentation);
    }
    if (const auto application = FromApplication<IHostApplication>())
        BroadcastChange(application.get(), change, kWindowListProtocol, presentation);
}

} // namespace

void DocumentPresentationList::PresentationHasOpened(IDocumentPresentation* presentation)
{
    const bool added = presentation && !Find(presentation);
    PresentationList::PresentationHasOpened(presentation);
    RefreshPresentationsOf(*this);
    if (added)
        TellApplication(kPresentationOpenedChange, presentation);
}

void DocumentPresentationList::PresentationHasClosed(IDocumentPresentation* presentation)
{
    const bool listed = Find(presentation).has_value();
    PresentationList::PresentationHasClosed(presentation);
    RefreshPresentationsOf(*this);
    if (Length() < 0)
        ASSERT_FAIL("Less than 0 windows on this document!");
    if (listed)
        TellApplication(kPresentationClosedChange, presentation);
    // The host closes the document with its last window, having asked about unsaved changes before that window
    // went, so nothing is left to do here when the list is empty.
}

constexpr ImplementationOf<IPresentationList> kDocumentPresentationListImpl{91334};
REGISTER_IMPLEMENTATION(DocumentPresentationList, kDocumentPresentationListImpl);
const AddIn kDocumentPresentations{kDocumentBoss, {kDocumentPresentationListImpl}};
