#include "host/layout/DocumentWindows.h"

#include "host/documents/DocumentList.h"
#include "host/layout/LayoutView.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/document/IDocumentSignalInfo.h"
#include "hostlib/document/IPresentationCmdData.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/api/TarnEvents.h"
#include "platform/tarn/api/TarnWorkspace.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace {

TarnHostEventTarget WorkspaceTarget()
{
    TarnControlRef workspace = nullptr;
    TarnHostEventTarget target = nullptr;
    if (TarnGetWorkspaceTarget(&workspace) == kTarnNoError)
        TarnWidgetGetHostEventTarget(workspace, &target);
    return target;
}

/// The open documents, in the list's order. Each is looked up once: finding a document costs more than comparing.
std::vector<IDocument*> OpenDocuments()
{
    std::vector<IDocument*> documents;
    if (const DocumentList* list = DocumentList::Get()) {
        documents.reserve(list->GetDocCount());
        for (int32_t i = 0; i < list->GetDocCount(); ++i)
            documents.push_back(list->GetNthDoc(i));
    }
    return documents;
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
    LayoutView::AddFrontListener(this, [this] {
        for (const auto& window : windows_)
            if (&window->View() == LayoutView::Front())
                window->TellCameToFront();
    });
    Sync();
}

DocumentWindows::~DocumentWindows()
{
    LayoutView::RemoveFrontListener(this);
    const TarnHostEventHandler handler{this, &DocumentWindows::OnLayoutCompleted};
    TarnHostEventRemoveHandler(WorkspaceTarget(), &handler);
    // Out of the list before they go, as in RemoveWindows.
    std::exchange(windows_, {}).clear();
    LayoutView::RemoveSelectionActions();
}

void DocumentWindows::RemoveWindows(const std::function<bool(DocumentWindow&)>& leaves)
{
    // Out of the list before they go: what a window tells on its way out (the front document changing) may look
    // through the list, which must hold only whole windows meanwhile.
    std::vector<std::unique_ptr<DocumentWindow>> leaving;
    for (auto& window : windows_)
        if (leaves(*window))
            leaving.push_back(std::move(window));
    std::erase(windows_, nullptr);
    leaving.clear();
}

void DocumentWindows::Sync()
{
    syncing_ = true;
    // Sets rather than a walk of the list for each window and of the windows for each document, which made opening
    // many documents one after another cost the square of their number.
    const std::vector<IDocument*> documents = OpenDocuments();
    const std::unordered_set<const IDocument*> open(documents.begin(), documents.end());
    std::unordered_set<const IDocument*> shown;
    RemoveWindows([&open, &shown](DocumentWindow& window) {
        if (const IDocument* document = window.GetDocument(); document && open.contains(document)) {
            shown.insert(document);
            return false;
        }
        window.ForgetDocument();
        return true;
    });
    DocumentWindow* added = nullptr;
    for (IDocument* document : documents) {
        if (!document || !shown.insert(document).second)
            continue;
        windows_.push_back(std::make_unique<DocumentWindow>(*document, 1, frame_, EventsFor()));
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

DocumentWindow::Events DocumentWindows::EventsFor()
{
    return {
        .closeRequested = [this](DocumentWindow& window) { RequestClose(window); },
        .activated = {},
        // Whoever follows the document window in front hears when another comes there.
        .cameToFront =
            [](DocumentWindow& window) {
                if (IDocument* document = window.GetDocument())
                    DocumentList::Signal(*document, kFrontPresentationSignal);
            },
        .closeWindow = [this](DocumentWindow& window) { CloseUnlessLast(window); },
    };
}

void DocumentWindows::CloseUnlessLast(DocumentWindow& window)
{
    // A document is never left open with no window: its last one asks to close the document, and stays if that is
    // refused.
    IDocument* document = window.GetDocument();
    if (document && CountOf(*document) < 2) {
        closeRequested_(*document);
        return;
    }
    CloseWindow(window);
}

void DocumentWindows::RequestClose(DocumentWindow& window)
{
    IDocument* closing = window.GetDocument();
    if (!closing)
        return;
    if (CountOf(*closing) < 2) {
        closeRequested_(*closing);
        return;
    }
    const auto command = CmdUtils::CreateCommand(kClosePresentationCmdBoss);
    const InterfacePtr<IPresentationCmdData> data{command.get()};
    if (!data || !window.Presentation()) {
        CloseWindow(window);
        return;
    }
    data->SetPresentation(window.Presentation());
    CmdUtils::ProcessCommand(command.get());
}

int DocumentWindows::CountOf(const IDocument& document) const
{
    return static_cast<int>(std::ranges::count_if(
        windows_, [&document](const auto& window) { return window->GetDocument() == &document; }));
}

DocumentWindow& DocumentWindows::NewWindow(IDocument& document)
{
    int number = 0;
    for (const auto& window : windows_)
        if (window->GetDocument() == &document)
            number = std::max(number, window->Number());
    syncing_ = true;
    windows_.push_back(std::make_unique<DocumentWindow>(document, number + 1, frame_, EventsFor()));
    DocumentWindow& added = *windows_.back();
    syncing_ = false;
    added.Activate();
    PlaceAll();
    return added;
}

void DocumentWindows::CloseWindow(DocumentWindow& window)
{
    const bool wasFront = Front() == &window;
    IDocument* document = window.GetDocument();
    syncing_ = true;
    RemoveWindows([&window](const DocumentWindow& each) { return &each == &window; });
    syncing_ = false;
    DocumentWindow* next = document ? WindowOf(*document) : nullptr;
    if (wasFront || !Front()) {
        if (next)
            next->Activate();
        else if (!windows_.empty())
            windows_.back()->Activate();
    }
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
