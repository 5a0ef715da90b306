#include "host/layout/DocumentWindows.h"

#include "host/documents/DocumentList.h"
#include "host/layout/LayoutView.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/api/TarnEvents.h"
#include "platform/tarn/api/TarnWorkspace.h"

#include <algorithm>

namespace {

TarnHostEventTarget WorkspaceTarget()
{
    TarnControlRef workspace = nullptr;
    TarnHostEventTarget target = nullptr;
    if (TarnGetWorkspaceTarget(&workspace) == kTarnNoError)
        TarnWidgetGetHostEventTarget(workspace, &target);
    return target;
}

bool IsOpen(const IDocument* document)
{
    const DocumentList* list = DocumentList::Get();
    for (int32_t i = 0; document && list && i < list->GetDocCount(); ++i)
        if (list->GetNthDoc(i) == document)
            return true;
    return false;
}

} // namespace

DocumentWindows::DocumentWindows(HWND frame, std::function<void(IDocument&)> closeRequested)
    : frame_(frame)
    , closeRequested_(std::move(closeRequested))
{
    // Edit's commands stay in the menu with no document open, disabled.
    LayoutView::AddSelectionActions();
    // Floating windows are made as the library finishes a layout, so windows are placed only then.
    const TarnHostEventHandler handler{this, &DocumentWindows::OnLayoutCompleted};
    const TarnHostEventType kinds[] = {TarnHostEvent_WorkspaceLayoutCompleted};
    TarnHostEventInstallHandler(WorkspaceTarget(), &handler, 1, kinds);
    Sync();
}

DocumentWindows::~DocumentWindows()
{
    const TarnHostEventHandler handler{this, &DocumentWindows::OnLayoutCompleted};
    TarnHostEventRemoveHandler(WorkspaceTarget(), &handler);
    windows_.clear();
    LayoutView::RemoveSelectionActions();
}

void DocumentWindows::Sync()
{
    syncing_ = true;
    std::erase_if(windows_, [](const auto& window) { return !IsOpen(window->GetDocument()); });
    DocumentWindow* added = nullptr;
    const DocumentList* list = DocumentList::Get();
    for (int32_t i = 0; list && i < list->GetDocCount(); ++i) {
        IDocument* document = list->GetNthDoc(i);
        if (WindowOf(*document))
            continue;
        const DocumentWindow::Events events{
            .closeRequested =
                [this](DocumentWindow& window) {
                    if (IDocument* closing = window.GetDocument())
                        closeRequested_(*closing);
                },
            .activated = {},
        };
        windows_.push_back(std::make_unique<DocumentWindow>(*document, frame_, events));
        added = windows_.back().get();
    }
    for (const auto& window : windows_)
        window->UpdateLabels();
    syncing_ = false;
    if (added)
        added->Activate();
    else if (!Front() && !windows_.empty())
        windows_.back()->Activate();
    PlaceAll();
}

DocumentWindow* DocumentWindows::Front() const
{
    TarnLeafControlRef target = nullptr;
    if (TarnGetTargetDocument(&target) != kTarnNoError || !target)
        return nullptr;
    for (const auto& window : windows_)
        if (window->TarnDocument() == target)
            return window.get();
    return nullptr;
}

DocumentWindow* DocumentWindows::WindowOf(const IDocument& document) const
{
    for (const auto& window : windows_)
        if (window->GetDocument() == &document)
            return window.get();
    return nullptr;
}

void DocumentWindows::PlaceAll()
{
    for (const auto& window : windows_)
        window->Place();
}

std::int32_t DocumentWindows::OnLayoutCompleted(TarnHostEventType, void*, void* userData, TarnDictionary)
{
    auto* self = static_cast<DocumentWindows*>(userData);
    if (!self->syncing_)
        self->PlaceAll();
    return kTarnEventNotHandled;
}
