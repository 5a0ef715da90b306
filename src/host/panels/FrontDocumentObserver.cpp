/*
 * Chooses the document that panels describe and moves one content attachment along with it, so
 * that an observer is attached to at most one document at a time.
 */
#include "host/panels/FrontDocumentObserver.h"

#include "host/documents/DocumentList.h"
#include "host/documents/FrameCommands.h"
#include "host/layout/LayoutView.h"
#include "hostlib/document/IDocument.h"

namespace HostPanels {

IDocument* FrontDocument(const void* closing)
{
    if (const LayoutView* view = LayoutView::FrontShowingOther(closing))
        return view->GetDocument();
    const DocumentList* list = DocumentList::Get();
    // A missing list starts the index at -1, which skips the loop and gives null. With three
    // documents and the last one closing, index 2 is passed over and index 1 is returned.
    for (int32_t i = list ? list->GetDocCount() - 1 : -1; i >= 0; --i) {
        if (IDocument* document = list->GetNthDoc(i); document != closing)
            return document;
    }
    return nullptr;
}

} // namespace HostPanels

void FrontDocumentObserver::WatchFront(const void* closing)
{
    IDocument* front = HostPanels::FrontDocument(closing);
    // Without this return, each call for an unchanged front document would detach and attach
    // again.
    if (front == watched_)
        return;
    StopWatchingFront();
    watched_ = front;
    if (watched_)
        AttachTo(watched_, FrameCommands::kContentProtocol);
}

void FrontDocumentObserver::StopWatchingFront()
{
    if (watched_)
        DetachFrom(watched_, FrameCommands::kContentProtocol);
    watched_ = nullptr;
}
