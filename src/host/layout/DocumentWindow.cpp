#include "host/layout/DocumentWindow.h"

#include "host/documents/DocumentList.h"
#include "host/layout/DocumentPresentation.h"
#include "host/layout/LayoutView.h"
#include "hostlib/cursors/ICursorMgr.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IPresentationList.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/panels/ITarnHostedDocumentIconUtils.h"
#include "hostlib/widgets/panels/ITarnHostedDocumentSizeBox.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/window/IWindow.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"

namespace {

constexpr char16_t kClass[] = u"TessaryDocumentWindow";
/// Posted to the window itself, so that a close asked for inside the library's event runs once the event is over.
constexpr UINT kCloseRequested = WM_APP + 71;
/// The same for a close that asks nothing, as a plug-in's command does.
constexpr UINT kCloseWindow = WM_APP + 72;
/// The same for telling that the window came to the front, once what brought it there is over.
constexpr UINT kCameToFront = WM_APP + 73;
constexpr char16_t kOwnerProperty[] = u"TessaryDocumentWindowOwner";

bool RegisterWindowClass(WNDPROC procedure)
{
    static const bool registered = [procedure] {
        WNDCLASSW windowClass{.lpfnWndProc = procedure, .lpszClassName = kClass};
        return RegisterClassW(&windowClass) != 0;
    }();
    return registered;
}

std::u16string TitleOf(const IDocument& document, int number = 1)
{
    std::u16string title = document.GetName().GetWideString();
    if (number > 1) {
        title += u':';
        for (const char digit : std::to_string(number))
            title += static_cast<char16_t>(digit);
    }
    return title;
}

/// The tip names the file, or only the document while it has none.
std::u16string TipOf(const IDocument& document)
{
    const IDataBase* dataBase = DocumentList::DataBaseOf(document);
    if (!dataBase || dataBase->GetSysFile().IsEmpty())
        return TitleOf(document);
    return dataBase->GetSysFile().GetPath().u16string();
}

} // namespace

/// The size box in the lower right corner of a window that floats alone: a press there sizes the window, through the
/// plug-in's size box, and the resize cursor shows over it.
class DocumentWindow::SizeBox final : public lumoui::ui::UI_Node {
public:
    static constexpr float kSize = 14;

    explicit SizeBox(const DocumentWindow& window)
        : window_(window)
    {
    }

protected:
    void UI_DrawContent(lumoui::scrivet::Scrivet& context) override
    {
        // Three short diagonals of dots, the usual grip, in the theme's quiet text colour.
        const auto color = lumoui::theme::CurrentTheme().Color(lumoui::theme::ColorRole::kDisabledText);
        const lumoui::RectF box = GetBounds();
        for (int line = 0; line < 3; ++line)
            for (int dot = 0; dot <= line; ++dot)
                context.FillRect({box.width - 4.f - 4.f * float(line - dot), box.height - 4.f - 4.f * float(dot), 2, 2},
                                 color);
    }

    bool UI_DoMouseDown(lumoui::ui::UI_Node&, const lumoui::ui::MouseEvent& event) override
    {
        const Utils<ITarnHostedDocumentSizeBox> sizeBox;
        if (!sizeBox)
            return false;
        // The library follows the mouse in the screen's pixels, which the window's layout units are scaled to.
        const lumoui::ui::UI_RootNode* root = GetRootNode();
        const float scale = root ? root->GetScale() : 1.f;
        const lumoui::RectF inRoot = GetBoundsInRoot();
        POINT where{static_cast<LONG>((inRoot.x + event.position.x) * scale),
                    static_cast<LONG>((inRoot.y + event.position.y) * scale)};
        ClientToScreen(window_.GetSysWindow(), &where);
        return sizeBox->TrackResize(window_.Presentation(), {ZqReal(where.x), ZqReal(where.y)}, 1.0);
    }

    bool UI_DoMouseMove(lumoui::ui::UI_Node&, const lumoui::ui::MouseEvent& event) override
    {
        const auto cursors = FromApplication<ICursorMgr>();
        if (!cursors)
            return false;
        if (!provider_)
            if (const Utils<ITarnHostedDocumentSizeBox> sizeBox; sizeBox)
                provider_ = sizeBox->CreateResizeCursorProvider(window_.Presentation());
        cursors->SetCursor(provider_.get(), nullptr, PointOnWindow(event.position), 0);
        return true;
    }

private:
    [[nodiscard]] POINT PointOnWindow(lumoui::PointF local) const
    {
        const lumoui::RectF inRoot = GetBoundsInRoot();
        return {static_cast<LONG>(inRoot.x + local.x), static_cast<LONG>(inRoot.y + local.y)};
    }

    const DocumentWindow& window_;
    InterfacePtr<ICursorProvider> provider_;
};

/// The window's tree: the layout view filling it, and the size box over its corner while it floats alone.
class DocumentWindow::Root final : public lumoui::ui::UI_RootNode {
public:
    Root(lumoui::IntrusivePtr<LayoutView> view, lumoui::IntrusivePtr<SizeBox> sizeBox)
        : view_(std::move(view))
        , sizeBox_(std::move(sizeBox))
    {
        AddChild(view_);
        AddChild(sizeBox_);
        sizeBox_->SetVisible(false);
    }

    void ShowSizeBox(bool show) { sizeBox_->SetVisible(show); }

protected:
    void UI_DoBoundsChanged() override
    {
        const lumoui::RectF bounds = GetBounds();
        // A view lent to the touch workspace is sized there.
        if (view_->GetParent() == this)
            view_->SetBounds({0, 0, bounds.width, bounds.height});
        sizeBox_->SetBounds(
            {bounds.width - SizeBox::kSize, bounds.height - SizeBox::kSize, SizeBox::kSize, SizeBox::kSize});
    }

private:
    lumoui::IntrusivePtr<LayoutView> view_;
    lumoui::IntrusivePtr<SizeBox> sizeBox_;
};

DocumentWindow::DocumentWindow(IDocument& document, int number, HWND frame, Events events)
    : frame_(frame)
    , number_(number)
    , events_(std::move(events))
    , view_(lumoui::MakeRef<LayoutView>())
    , root_(lumoui::MakeRef<Root>(view_, lumoui::MakeRef<SizeBox>(*this)))
{
    view_->ShowDocument(&document);
    view_->SetActivation([this] { Activate(); });
    if (TarnDocumentCreateTabbed(TitleOf(document, number_).c_str(), &document_) != kTarnNoError)
        ASSERT_FAIL("The palette library made no document for a document window");
    UpdateLabels();
    presentation_ = CreateObject<IDocumentPresentation>(kDocumentPresentationBoss);
    if (auto* own = static_cast<DocumentPresentation*>(presentation_.get()))
        own->SetWindow(this);
    PaletteRefUtils::SetDocumentPresentation(document_, presentation_.get());
    if (const Utils<ITarnHostedDocumentIconUtils> icons; icons)
        icons->UpdateDocumentIconForPresentation(presentation_.get());
    TellPresentationList(true);
    if (RegisterWindowClass(&DocumentWindow::Procedure))
        window_ = CreateWindowExW(0, kClass, u"", WS_CHILD, 0, 0, 0, 0, frame_, nullptr, nullptr, nullptr);
    if (!window_)
        return;
    SetPropW(window_, kOwnerProperty, this);
    host_ = std::make_unique<lumoui::ui::UI_WindowHost>(window_, root_);
}

void DocumentWindow::TellPresentationList(bool opened)
{
    IDocument* document = documentOpen_ ? GetDocument() : nullptr;
    const InterfacePtr<ISubject> subject{presentation_.get()};
    if (!document || !subject)
        return;
    // The document's observer hears the window close, and has it leave the document's windows.
    const InterfacePtr<IObserver> observer{document};
    if (opened) {
        if (observer && !subject->IsAttached(observer.get(), IWindow::kIID))
            subject->AttachObserver(observer.get(), IWindow::kIID);
        if (const InterfacePtr<IPresentationList> list{document})
            list->PresentationHasOpened(presentation_.get());
        return;
    }
    subject->Change(IWindow::kClosedChange, IWindow::kIID);
    if (observer) {
        subject->DetachObserver(observer.get(), IWindow::kIID);
        return;
    }
    // Without an observer of its own the document's list hears it from here.
    if (const InterfacePtr<IPresentationList> list{document})
        list->PresentationHasClosed(presentation_.get());
}

void DocumentWindow::ForgetDocument()
{
    documentOpen_ = false;
}

void DocumentWindow::Close()
{
    if (window_)
        PostMessageW(window_, kCloseWindow, 0, 0);
}

bool DocumentWindow::IsMarkedModified() const
{
    bool modified = false;
    return document_ && TarnDocumentIsModified(document_, &modified) == kTarnNoError && modified;
}

void DocumentWindow::SetModifiedMarker(bool modified)
{
    if (document_)
        TarnDocumentSetModified(document_, modified);
}

namespace {

std::function<void(const DocumentWindow&)>& ClosingListener()
{
    static std::function<void(const DocumentWindow&)> listener;
    return listener;
}

std::function<void(const DocumentWindow&)>& FullScreenEndedListener()
{
    static std::function<void(const DocumentWindow&)> listener;
    return listener;
}

} // namespace

void DocumentWindow::SetClosingListener(std::function<void(const DocumentWindow&)> listener)
{
    ClosingListener() = std::move(listener);
}

void DocumentWindow::SetFullScreenEndedListener(std::function<void(const DocumentWindow&)> listener)
{
    FullScreenEndedListener() = std::move(listener);
}

DocumentWindow::~DocumentWindow()
{
    if (ClosingListener())
        ClosingListener()(*this);
    // A view lent to the touch workspace leaves it with its window.
    if (viewLent_)
        view_->RemoveFromParent();
    // A window closed from its own tab's close box goes while its host is still handling the message that asked.
    if (host_)
        host_.release()->Release();
    if (window_ && IsWindow(window_)) {
        RemovePropW(window_, kOwnerProperty);
        DestroyWindow(window_);
    }
    // The library tells of the target and the screen mode that the document takes with it while the presentation
    // can still be found from it.
    if (document_ && TarnIsDocument(document_))
        TarnWidgetDestroy(document_);
    PaletteRefUtils::SetDocumentPresentation(document_, nullptr);
    TellPresentationList(false);
    if (auto* own = static_cast<DocumentPresentation*>(presentation_.get()))
        own->SetWindow(nullptr);
}

IDocument* DocumentWindow::GetDocument() const
{
    return view_->GetDocument();
}

void DocumentWindow::UpdateLabels()
{
    const IDocument* document = GetDocument();
    if (!document || !document_)
        return;
    const std::u16string title = TitleOf(*document, number_);
    const std::u16string tip = TipOf(*document);
    // The plug-in's label data tells who follows the presentation; without it the library is told directly.
    const InterfacePtr<ITextControlData> titleData{presentation_.get(), kDocumentTitleDataIID};
    const InterfacePtr<ITextControlData> tipData{presentation_.get(), kDocumentTooltipDataIID};
    if (titleData && titleData->GetString().GetWideString() != title)
        titleData->SetString(ZqString::Literal(title), true, true, false);
    else if (!titleData)
        TarnDocumentChangeLabel(document_, 0, title.c_str());
    if (tipData && tipData->GetString().GetWideString() != tip)
        tipData->SetString(ZqString::Literal(tip), true, true, false);
    else if (!tipData)
        TarnDocumentChangeLabel(document_, 1, tip.c_str());
}

DocumentWindow* DocumentWindow::FromSysWindow(HWND window)
{
    for (HWND at = window; at && IsWindow(at); at = GetAncestor(at, GA_PARENT)) {
        if (auto* self = static_cast<DocumentWindow*>(GetPropW(at, kOwnerProperty)))
            return self;
        if (at == GetAncestor(at, GA_ROOT))
            break;
    }
    return nullptr;
}

ZqString DocumentWindow::GetTitle() const
{
    const char16_t* title = nullptr;
    if (!document_ || TarnDocumentGetLabel(document_, 0, &title) != kTarnNoError || !title)
        return {};
    return ZqString::Literal(std::u16string_view(title));
}

HWND DocumentWindow::OwnSysWindow() const
{
    HWND shownIn = nullptr;
    if (!document_ || TarnWidgetGetOSWindowContainer(document_, &shownIn) != kTarnNoError || shownIn == frame_)
        return nullptr;
    return shownIn;
}

void DocumentWindow::Activate()
{
    if (document_)
        TarnDocumentActivate(document_);
    view_->BringToFront();
}

void DocumentWindow::Place()
{
    if (!window_ || !document_)
        return;
    // While the touch workspace shows, a document is seen only in its document container.
    const Utils<ITouchWSUtils> touch;
    if (viewLent_ || (touch && touch->IsAppInTouchWSMode())) {
        ShowWindow(window_, SW_HIDE);
        return;
    }
    HWND shownIn = nullptr;
    bool visible = false;
    TarnWidgetGetOSWindowContainer(document_, &shownIn);
    TarnWidgetGetEffectiveVisibility(document_, &visible);
    TarnIntRect bounds{};
    TarnWidgetGetGlobalBounds(document_, &bounds);
    if (!shownIn || !visible || bounds.width <= 0 || bounds.height <= 0) {
        ShowWindow(window_, SW_HIDE);
        return;
    }
    // A document that floats off or docks again is shown in another window.
    const bool moved = GetAncestor(window_, GA_PARENT) != shownIn;
    if (moved)
        SetParent(window_, shownIn);
    root_->ShowSizeBox(shownIn != frame_);
    POINT origin{bounds.x, bounds.y};
    ScreenToClient(shownIn, &origin);
    // It comes to the front as it shows in a window; laid out again, it keeps its place among its neighbours, so that
    // a palette shown over it, as one beside a collapsed dock is, stays in front.
    const UINT order = moved || !IsWindowVisible(window_) ? 0 : SWP_NOZORDER;
    SetWindowPos(window_, HWND_TOP, origin.x, origin.y, bounds.width, bounds.height,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW | order);
}

void DocumentWindow::LendView()
{
    if (viewLent_)
        return;
    viewLent_ = true;
    if (view_->GetParent() == root_.get())
        root_->RemoveChild(*view_);
    if (window_)
        ShowWindow(window_, SW_HIDE);
}

void DocumentWindow::TakeViewBack()
{
    if (!viewLent_)
        return;
    viewLent_ = false;
    view_->RemoveFromParent();
    view_->SetVisible(true);
    root_->InsertChild(0, view_);
    const lumoui::RectF bounds = root_->GetBounds();
    view_->SetBounds({0, 0, bounds.width, bounds.height});
    Place();
}

void DocumentWindow::ShowOwnControls(bool show)
{
    HWND shownIn = nullptr;
    if (show && document_)
        TarnWidgetGetOSWindowContainer(document_, &shownIn);
    root_->ShowSizeBox(show && shownIn && shownIn != frame_);
}

void DocumentWindow::RequestClose()
{
    // A second click on the close box before the first is answered asks nothing more.
    if (window_ && !closeRequested_)
        closeRequested_ = PostMessageW(window_, kCloseRequested, 0, 0) != 0;
}

void DocumentWindow::TellCameToFront()
{
    if (window_ && !frontToldLater_)
        frontToldLater_ = PostMessageW(window_, kCameToFront, 0, 0) != 0;
}

void DocumentWindow::WindowActivated()
{
    view_->BringToFront();
    if (events_.activated)
        events_.activated(*this);
}

void DocumentWindow::LeftFullScreen()
{
    if (FullScreenEndedListener())
        FullScreenEndedListener()(*this);
}

LRESULT DocumentWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kCloseRequested) {
        auto* self = static_cast<DocumentWindow*>(GetPropW(window, kOwnerProperty));
        if (!self)
            return 0;
        // The window may go while it asks; the close box counts again once the answer keeps it.
        const std::weak_ptr<bool> alive = self->alive_;
        if (self->events_.closeRequested)
            self->events_.closeRequested(*self);
        if (!alive.expired())
            self->closeRequested_ = false;
        return 0;
    }
    if (message == kCameToFront) {
        // Only while it is still the window in front.
        auto* self = static_cast<DocumentWindow*>(GetPropW(window, kOwnerProperty));
        if (self)
            self->frontToldLater_ = false;
        if (self && self->events_.cameToFront && LayoutView::Front() == self->view_.get())
            self->events_.cameToFront(*self);
        return 0;
    }
    if (message == kCloseWindow) {
        auto* self = static_cast<DocumentWindow*>(GetPropW(window, kOwnerProperty));
        if (self && self->events_.closeWindow)
            self->events_.closeWindow(*self);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
