/*
 * Presents a document's window to the rest of the application through two interfaces on one boss.
 * DocumentPresentation holds the window pointer and forwards calls to it;
 * DocumentTouchModePresentation holds none and asks its sibling for the window at each call. The
 * window may be absent, and then queries answer null, false or an empty title, and commands do
 * nothing.
 */
#include "host/layout/DocumentPresentation.h"

#include "host/layout/DocumentWindow.h"
#include "host/layout/LayoutView.h"
#include "hostlib/observers/ISubject.h"
#include "platform/windows/window/Windows.h"

namespace {

constexpr ImplementationOf<IDocumentPresentation> kDocumentPresentationImpl{"DocumentPresentation"};
REGISTER_IMPLEMENTATION(DocumentPresentation, kDocumentPresentationImpl);
constexpr ImplementationOf<ITouchModePresentation> kDocumentTouchModePresentationImpl{"DocumentTouchModePresentation"};
REGISTER_IMPLEMENTATION(DocumentTouchModePresentation, kDocumentTouchModePresentationImpl);
// Both presentations must stay in this one list: DocumentTouchModePresentation::Window finds the
// other through the boss they share.
const BossClass kDocumentPresentation{kDocumentPresentationBoss,
                                      {kDocumentPresentationImpl, kSubjectImpl, kDocumentTouchModePresentationImpl}};

} // namespace

IDocument* DocumentPresentation::GetDocument() const
{
    return window_ ? window_->GetDocument() : nullptr;
}

IZqUnknown* DocumentPresentation::GetViewBoss() const
{
    return window_ ? window_->View().GetBoss() : nullptr;
}

void* DocumentPresentation::GetPaletteDocument() const
{
    return window_ ? window_->TarnDocument() : nullptr;
}

ZqString DocumentPresentation::GetTitle() const
{
    return window_ ? window_->GetTitle() : ZqString{};
}

void DocumentPresentation::RefreshTitle()
{
    if (window_)
        window_->UpdateLabels();
}

void DocumentPresentation::Activate()
{
    if (window_)
        window_->Activate();
}

void DocumentPresentation::Close()
{
    if (window_)
        window_->Close();
}

// With a window, the result says only that closing has been asked for and goes on later, so a
// caller must not take the document as closed on return. Without one there is nothing to wait for,
// and the result is 0.
std::int32_t DocumentPresentation::RequestClose()
{
    if (!window_)
        return 0;
    window_->RequestClose();
    return kCloseGoesOnLater;
}

void DocumentPresentation::WindowActivated()
{
    if (window_)
        window_->WindowActivated();
}

void DocumentPresentation::LeftFullScreen()
{
    if (window_)
        window_->LeftFullScreen();
}

bool DocumentPresentation::IsInOwnWindow() const
{
    return window_ && window_->OwnSysWindow();
}

void DocumentPresentation::Minimize()
{
    // The Win32 CloseWindow minimizes a window and does not destroy it. A presentation without a
    // system window of its own is left as it is.
    if (HWND own = window_ ? window_->OwnSysWindow() : nullptr)
        CloseWindow(own);
}

bool DocumentPresentation::IsMinimized() const
{
    const HWND own = window_ ? window_->OwnSysWindow() : nullptr;
    return own && IsIconic(own);
}

bool DocumentPresentation::IsMarkedModified() const
{
    return window_ && window_->IsMarkedModified();
}

void DocumentPresentation::SetModifiedMarker(bool modified)
{
    if (window_)
        window_->SetModifiedMarker(modified);
}

// The cast relies on DocumentPresentation being the class registered for IDocumentPresentation on
// this boss; another implementation there would make it invalid.
DocumentWindow* DocumentTouchModePresentation::Window() const
{
    const InterfacePtr<IDocumentPresentation> presentation(this);
    return presentation ? static_cast<DocumentPresentation*>(presentation.get())->GetWindow() : nullptr;
}

bool DocumentTouchModePresentation::IsUsedInTouchMode() const
{
    const DocumentWindow* window = Window();
    return window && window->IsViewLent();
}

// Lends the view out; IsUsedInTouchMode answers true for as long as the window reports it lent,
// and AddToPaletteContainer takes it back.
void DocumentTouchModePresentation::RemoveFromPaletteContainer()
{
    if (DocumentWindow* window = Window())
        window->LendView();
}

void DocumentTouchModePresentation::AddToPaletteContainer()
{
    if (DocumentWindow* window = Window())
        window->TakeViewBack();
}

// The pointer refers to the window's own view, so the caller must not delete it.
lumoui::ui::UI_Node* DocumentTouchModePresentation::GetDocumentView() const
{
    const DocumentWindow* window = Window();
    return window ? &window->View() : nullptr;
}

void DocumentTouchModePresentation::PrepareToShow()
{
    // The document shown is the one the user works in, for the palette library's documents too: the one shown before
    // is not made the active one again as it goes back to its tab.
    if (DocumentWindow* window = Window())
        window->Activate();
}

void DocumentTouchModePresentation::ShowClassicWorkspaceWidgets(bool show)
{
    if (DocumentWindow* window = Window())
        window->ShowOwnControls(show);
}
