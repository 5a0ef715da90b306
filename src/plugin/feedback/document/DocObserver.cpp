// A document's own observer. The application attaches it to the document, which announces its new name, and to each
// of the document's windows, which announces its close.
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/document/IPresentationList.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/window/IWindow.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"

namespace {

/// Keeps the document's windows in step with it: a new name shows in each of their titles, and a window that closes
/// leaves the document's list of windows.
class DocObserver final : public CObserver {
public:
    using CObserver::CObserver;

    void Update(ClassID change, ISubject* subject, ZqIID, void*) override
    {
        const InterfacePtr<IDocument> document{this};
        if (!document)
            return;
        if (change == kSetDocumentNameCmdBoss) {
            if (const Utils<IDocumentUIUtils> utils; utils)
                utils->RefreshDocumentPresentations(document.get());
            return;
        }
        const InterfacePtr<IDocumentPresentation> closed{subject};
        if (change != IWindow::kClosedChange || !closed)
            return;
        if (const InterfacePtr<IPresentationList> windows{document.get()})
            windows->PresentationHasClosed(closed.get());
    }
};

constexpr ImplementationOf<IObserver> kDocObserverImpl{3588};
REGISTER_IMPLEMENTATION(DocObserver, kDocObserverImpl);
const AddIn kDocumentObserver{kDocumentBoss, {kDocObserverImpl}};

} // namespace
