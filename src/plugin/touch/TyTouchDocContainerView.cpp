#include "plugin/touch/api/TyTouchDocContainerView.h"

#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/document/ITouchModePresentation.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "hostlib/session/scaling/WDPIScalingUtils.h"
#include "hostlib/widgets/panels/IPrivateTarnUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/touch/TouchContainerUtils.h"

#include <cmath>

namespace {

/// Draws nothing, and says that it drew: the document covers the container.
bool DrawNothing(const lumoui::ui::UI_Node&, lumoui::Scrivet&)
{
    return true;
}

InterfacePtr<ITouchModePresentation> TouchModeOf(IDocumentPresentation* presentation)
{
    InterfacePtr<ITouchModePresentation> touch(presentation);
    if (presentation && !touch)
        ASSERT_FAIL("docPresentation");
    return touch;
}

bool IsSameSize(double a, double b)
{
    return std::abs(a - b) < 1e-8;
}

} // namespace

TyTouchDocContainerView::~TyTouchDocContainerView()
{
    fSizeChangedFunction.reset();
}

void TyTouchDocContainerView::GetCreationParams(CreationParams& params)
{
    params.flags = 6;
    params.metric = 0;
    params.name = lumocore::ToUTF16(kName);
    params.title = params.name;
    params.placement = 4;
    params.option = false;
    params.extent = {0, 0};
}

void TyTouchDocContainerView::OnCreated()
{
    auto* content = fContainer ? fContainer->GetContentView() : nullptr;
    if (!content)
        return;
    fViewScale = GetViewScale();
    const double k = fViewScale / WDPIScalingUtils::CalculateUIScaleFactor();
    const lumoui::RectF rect = content->GetLocalBounds();
    fWidth = rect.width * k;
    fHeight = rect.height * k;
    fContainer->SetContentHosting(true);
    // The area in which the document shows, as the driver and the double tap for a new document find it.
    content->SetNodeId("TouchDocumentArea");
    content->UI_SetCustomDrawFunction(std::make_shared<lumoui::ui::UI_Node::CustomDrawFunction>(&DrawNothing));
}

bool TyTouchDocContainerView::IsPresentationUsedInTouchMode(IDocumentPresentation* presentation)
{
    const auto touch = TouchModeOf(presentation);
    return touch && touch->IsUsedInTouchMode();
}

void TyTouchDocContainerView::SetPresentation(IDocumentPresentation* presentation, std::int32_t mode)
{
    if (presentation == fPresentation)
        return;
    IDocumentPresentation* previous = fPresentation;
    // Adopting the new presentation installs its own size callable; only the one that followed the previous
    // presentation is dropped, so that the new one keeps re-fitting.
    std::shared_ptr<std::function<void()>> previousSizeChanged = std::move(fSizeChangedFunction);
    fSizeChangedFunction.reset();
    if (presentation)
        AdoptPresentation(presentation);
    if (previous) {
        if (mode == kHandBack) {
            previousSizeChanged.reset();
            RemovePresentationView(previous);
            const auto touch = TouchModeOf(previous);
            if (touch && touch->IsUsedInTouchMode())
                touch->AddToPaletteContainer();
        } else if (mode == kRemoveOnly) {
            RemovePresentationView(previous);
        }
    }
    // The window shown now is the application's active one, and the keyboard's, already: adopting it activated it,
    // and the document handler tells the window list and the window of the activation.
    fPresentation = presentation;
    if (!presentation)
        return;
    fTitle.clear();
    RefreshTitle();
    // The application's keyboard focus has nothing to bring up to date here: its arbiter keeps no holder of its own
    // but asks the system's focus each time, which the activation of the window shown has already moved.
}

void TyTouchDocContainerView::RefreshTitle()
{
    const Utils<ITouchWSUtils> touch;
    IDocument* document = fPresentation ? fPresentation->GetDocument() : nullptr;
    if (!document || !touch)
        return;
    ZqString title;
    std::u16string shown = touch->GetDocumentTitle(title, document, true).GetWideString();
    if (shown == fTitle)
        return;
    fTitle = std::move(shown);
    touch->SetTouchWindowTitle(fTitle);
}

void TyTouchDocContainerView::AdoptPresentation(IDocumentPresentation* presentation)
{
    {
        const Utils<ITouchWSUtils> workspace;
        ASSERT_MSG(presentation != nullptr && workspace && workspace->IsAppInTouchWSMode(),
                   "inPresentation != NULL && IsAppInTouchWSMode()");
    }
    if (!GetTouchTopLevelWindow())
        return;
    const auto touch = TouchModeOf(presentation);
    if (!touch || !touch->GetDocumentView())
        return;
    touch->PrepareToShow();
    // The palettes stay hidden behind the touch workspace, as the switch into it left them.
    if (const Utils<IPrivateTarnUtils> palettes; palettes && palettes->ArePalettesVisible())
        palettes->SetPalettesVisible(false);
    if (!touch->IsUsedInTouchMode())
        touch->RemoveFromPaletteContainer();
    AddPresentationView(presentation);
    AttachPresentation(presentation, fWidth, fHeight);
}

void TyTouchDocContainerView::AddPresentationView(IDocumentPresentation* presentation)
{
    ASSERT_MSG(presentation && IsPresentationUsedInTouchMode(presentation),
               "inPresentation != NULL && IsPresentationUsedInTouchMode(inPresentation)");
    const auto touch = TouchModeOf(presentation);
    lumoui::ui::UI_Node* view = touch ? touch->GetDocumentView() : nullptr;
    if (!view)
        return;
    if (auto* content = fContainer ? fContainer->GetContentView() : nullptr) {
        fContainer->SetContentHosting(true);
        content->AddChild(view);
    }
    touch->SetShownInTouchMode(true);
    // The interface scale applies at the window's root to every view alike, so a document view has no scale of its
    // own to change as it moves between the palettes and this container.
    view->SetVisible(true);
}

void TyTouchDocContainerView::RemovePresentationView(IDocumentPresentation* presentation)
{
    ASSERT_MSG(presentation && IsPresentationUsedInTouchMode(presentation),
               "inPresentation != NULL && IsPresentationUsedInTouchMode(inPresentation)");
    const auto touch = TouchModeOf(presentation);
    lumoui::ui::UI_Node* view = touch ? touch->GetDocumentView() : nullptr;
    if (!view)
        return;
    touch->SetShownInTouchMode(false);
    view->SetVisible(false);
    auto* content = fContainer ? fContainer->GetContentView() : nullptr;
    if (content && view->GetParent() == content)
        content->RemoveChild(*view);
}

void TyTouchDocContainerView::AttachPresentation(IDocumentPresentation* presentation, double width, double height)
{
    ASSERT_MSG(presentation && IsPresentationUsedInTouchMode(presentation),
               "inPresentation != NULL && IsPresentationUsedInTouchMode(inPresentation)");
    const auto touch = TouchModeOf(presentation);
    if (!touch) {
        ASSERT_FAIL("docPresentation != NULL");
        return;
    }
    touch->ShowClassicWorkspaceWidgets(false);

    fSizeChangedFunction = std::make_shared<std::function<void()>>([this] { OnContainerSizeChanged(); });
    if (auto* content = fContainer ? fContainer->GetContentView() : nullptr)
        content->UI_InstallSizeChangedNotifyFunction(fSizeChangedFunction);

    // The document's window stays hidden while its view shows here (the window places itself so while the view is
    // lent), so it is told of no visibility of its own. Its view keeps no drawing of its own to throw away: the
    // invalidation below draws it anew in the container.
    // A size that differs from the view's own in both directions is given to it first.
    if (lumoui::ui::UI_Node* view = touch->GetDocumentView()) {
        const lumoui::RectF bounds = view->GetBounds();
        if (!IsSameSize(width, 0) && !IsSameSize(height, 0) && !IsSameSize(width, bounds.width)
            && !IsSameSize(height, bounds.height))
            view->SetBounds({bounds.x, bounds.y, static_cast<float>(width), static_cast<float>(height)});
        view->Invalidate();
    }
    if (fContainer)
        fContainer->UpdateLayout();
    FitPresentation(presentation);
}

void TyTouchDocContainerView::FitPresentation(IDocumentPresentation* presentation)
{
    auto* content = fContainer ? fContainer->GetContentView() : nullptr;
    const auto touch = InterfacePtr<ITouchModePresentation>(presentation);
    lumoui::ui::UI_Node* view = touch ? touch->GetDocumentView() : nullptr;
    if (!content || !view || fFitting)
        return;
    fFitting = true;
    // The view takes the whole content area, in the layout units that the window's scale applies to; a view of the
    // document keeps its pages fitted as its size changes.
    const lumoui::RectF frame = content->GetLocalBounds();
    if (frame.x != 0 || frame.y != 0 || frame.width != 0 || frame.height != 0) {
        view->SetBounds(frame);
        view->Invalidate();
    }
    fFitting = false;
}

void TyTouchDocContainerView::OnContainerSizeChanged()
{
    const Utils<ITouchWSUtils> touch;
    if (touch && touch->IsAppInTouchWSMode() && fPresentation)
        FitPresentation(fPresentation);
}
