#include "plugin/extensions/client/GenAIPanelSelectionObserver.h"

#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentKey.h"
#include "hostlib/document/IPageItemKindTests.h"
#include "hostlib/generative/IGenerativeFeatureUtils.h"
#include "hostlib/generative/ITextGenerationUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/ISelectionForwardingUtils.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/ISelectionSessionService.h"
#include "hostlib/selection/ITextSelectionSuite.h"
#include "hostlib/selection/IViewSelection.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "plugin/extensions/client/PanelObserverIds.h"
#include "plugin/extensions/client/PanelObserverSupport.h"
#include "plugin/extensions/client/SelectionObserverService.h"
#include "plugin/generative/api/IZekGenAIUtils.h"

using panel_observers::LayoutItems;

REGISTER_IMPLEMENTATION(GenAIPanelSelectionObserver, kGenAIPanelSelectionObserverImpl);

namespace {

using GenAIPanelService = SelectionObserverService<GenAIPanelSelectionObserver>;
constexpr ImplementationOf<ISelectionSessionService> kGenAIPanelServiceImpl{"GenAIPanelSelectionService"};
REGISTER_IMPLEMENTATION(GenAIPanelService, kGenAIPanelServiceImpl);

const BossClass kObserverBoss{GenAIPanelSelectionObserver::kBoss, {kGenAIPanelSelectionObserverImpl}};
const AddIn kServiceOnSession{kSessionBoss, {kGenAIPanelServiceImpl.As(kGenAIPanelSelectionObserverIID)}};

InterfacePtr<ISelectionManager> ActiveSelection()
{
    const auto context = FromSession<IActiveContext>();
    return context ? context->GetContextSelection() : InterfacePtr<ISelectionManager>{};
}

/// A caret in text, or one selected picture frame, is a selection that the generative features may work on.
bool TakesGeneration(const ISelectionManager& selection)
{
    if (selection.SelectionExists(kTextCSBBoss, ISelectionManager::ExistsKind::kAny)) {
        const auto csb = selection.QueryCSB(kTextCSBBoss);
        const InterfacePtr<ITextSelectionSuite> text(csb.get(), ITextSelectionSuite::kAlternateIID);
        UIDRef story;
        TextRange range;
        return text && text->GetTextTarget(story, range) && range.IsEmpty();
    }
    const UIDList items = LayoutItems(&selection);
    const Utils<IPageItemKindTests> kinds;
    return items.Length() == 1 && kinds && kinds->IsPictureFrame(items.GetRef(0));
}

struct GenerationStatus {
    bool flag = false;
    std::int32_t state = 0;
};

GenerationStatus CurrentStatus()
{
    const Utils<ITextGenerationUtils> status;
    if (!status)
        return {};
    return {status->HasPendingResult(), status->GetGenerationState()};
}

bool SelectionGivesContext(const IZekGenAIUtils& generative)
{
    return generative.GetGenerativeEffectTarget(nullptr);
}

} // namespace

void GenAIPanelSelectionObserver::HandleSelectionChanged(const SelectionMessage* message)
{
    if (const Utils<ISelectionForwardingUtils> forwarding; forwarding)
        forwarding->ForwardSelectionChanged(message);
    if (const Utils<IGenerativeFeatureUtils> features; features) {
        if (const auto selection = ActiveSelection(); selection && TakesGeneration(*selection))
            features->NoteSelectionTakesGeneration();
    }
    UpdateGenAIPanel();
}

void GenAIPanelSelectionObserver::HandleSelectionAttributeChanged(const SelectionMessage* message)
{
    if (!panel_observers::IsIdleDelivery())
        return;
    if (const Utils<ISelectionForwardingUtils> forwarding; forwarding)
        forwarding->ForwardSelectionAttributeChanged(message);
    UpdateGenAIPanel();
}

void GenAIPanelSelectionObserver::UpdateGenAIPanel()
{
    const Utils<IZekGenAIUtils> generative;
    if (!generative || generative->ConsumeRefreshSuppression())
        return;
    if (panel_observers::PanelsAreAway())
        return;
    const auto context = FromSession<IActiveContext>();
    if (!context)
        return;
    IDocument* document = context->GetContextDocument();
    if (!document) {
        generative->ClearGenAIPanel();
        return;
    }
    const InterfacePtr<IDocumentKey> documentKey(document);
    const auto key = documentKey ? static_cast<std::uint32_t>(documentKey->GetDocumentKey()) : 0U;
    if (!HasPanelStateChanged(key))
        return;
    reported_.eligible = IsSelectionEligible();
    const GenerationStatus status = CurrentStatus();
    reported_.statusFlag = status.flag;
    reported_.contextFlag = SelectionGivesContext(*generative);
    reported_.documentKey = key;
    reported_.statusState = CurrentStatus().state;
    generative->RefreshGenAIPanel();
}

bool GenAIPanelSelectionObserver::HasPanelStateChanged(std::uint32_t documentKey) const
{
    if (IsSelectionEligible())
        return true;
    const GenerationStatus status = CurrentStatus();
    if (status.flag || status.state == 1 || status.state == 2)
        return true;
    if (reported_.eligible || reported_.contextFlag || reported_.documentKey != documentKey
        || status.state != reported_.statusState)
        return true;
    const Utils<IZekGenAIUtils> generative;
    return generative && (generative->IsGenAIServiceAvailable() || SelectionGivesContext(*generative));
}

bool GenAIPanelSelectionObserver::IsSelectionEligible()
{
    const Utils<FrontDocumentUtils> front;
    if (!front || !front->GetFrontDocument())
        return false;
    const InterfacePtr<IViewSelection> view(front->GetFrontView());
    const auto selection = view ? view->QuerySelectionManager() : InterfacePtr<ISelectionManager>{};
    const UIDList items = LayoutItems(selection.get());
    const Utils<IPageItemKindTests> kinds;
    if (items.Length() != 1 || !kinds)
        return false;
    const UIDRef item = items.GetRef(0);
    return kinds->IsPictureFrame(item) || kinds->IsEmptyGraphicFrame(item) || kinds->IsTextFrame(item);
}
