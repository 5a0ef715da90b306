#include "plugin/context_bar/hud/ContextBarHUDPanelMgr.h"

#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/base/ZqReal.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/IGenerativeFeatureUtils.h"
#include "hostlib/links/ILinkUtils.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/ITextFrameOptionsAvailability.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/IFontControlPrefs.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "hostlib/tools/ToolIds.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/panels/IPrivateTarnUtils.h"
#include "hostlib/window/IPositioningHelper.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/ui/UI_Node.h"
#include "platform/windows/window/Windows.h"
#include "plugin/context_bar/hud/CBNavigationSelectionObserver.h"
#include "plugin/context_bar/hud/CBTextStyleObserver.h"
#include "plugin/context_bar/hud/ContextBarItemTests.h"
#include "plugin/context_bar/hud/ContextKindRules.h"
#include "plugin/context_bar/hud/FrontLayoutView.h"
#include "plugin/context_bar/hud/api/ContextBarHUDHelperDecls.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"
#include "plugin/context_bar/hud/api/IContextBarActiveKit.h"
#include "plugin/context_bar/hud/api/IContextBarCache.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPrefs.h"
#include "plugin/context_bar/hud/api/IContextBarWindowOpener.h"
#include "plugin/generative/api/IZekGenAIUtils.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace ContextKinds;
namespace Widgets = ContextBarWidgets;
namespace Actions = ContextBarActions;

/// The bar is this high, with this much room above the ribbon and after its last widget, in layout units.
constexpr ZqReal kBarHeight = 36;
constexpr ZqReal kRibbonTop = 4;
constexpr ZqReal kRibbonBottom = 32;
constexpr ZqReal kTrailingSpace = 4;
/// With nothing selected the bar stands against the front view shrunk by this much at top and bottom.
constexpr ZqReal kNoSelectionInset = 56 + 36;
constexpr int kWholeTree = 9999;

/// The options menu's items: where each goes.
struct OptionsItem {
    ActionID action;
    double position;
};
constexpr OptionsItem kOptionsItems[] = {
    {Actions::kOpenGenAIPanel, 10.0},
    {Actions::kGuidelines, 20.0},
    {Actions::kLikeVariation, 30.0},
    {Actions::kDislikeVariation, 40.0},
    {Actions::kReportVariation, 50.0},
    {Actions::kProperties, 11.0},
    {Actions::kTemplates, 12.0},
    {Actions::kTextFrameOptions, 13.0},
    {Actions::kHide, 60.0},
    {Actions::kPin, 70.0},
};

bool IsCreativeAssistantEnabled()
{
    return FeatureFlagStatus::IsCreativeAssistantEnabled();
}

InterfacePtr<IContextBarActiveContext> ActiveContext()
{
    return FromSession<IContextBarActiveContext>();
}

InterfacePtr<ISelectionManager> FrontSelection()
{
    const auto context = FromSession<IActiveContext>();
    return context ? context->GetContextSelection() : InterfacePtr<ISelectionManager>{};
}

bool HasFrontDocument()
{
    const auto context = FromSession<IActiveContext>();
    return context && context->GetContextView();
}

std::optional<ClassID> ActiveLayoutTool()
{
    const Utils<IToolBoxUtils> tools;
    const auto tool = tools ? tools->QueryCurrentTool(ZqIID{ToNumber(tool_ids::kLayoutToolType)}) : nullptr;
    return tool ? std::optional(GetClass(tool.get())) : std::nullopt;
}

InterfacePtr<IControlView> Find(const IPanelControlData* panel, WidgetID widget)
{
    return panel ? panel->FindWidget(widget, kWholeTree) : InterfacePtr<IControlView>{};
}

lumoui::ui::UI_Node* NodeOf(const IControlView& view)
{
    const InterfacePtr<IHostedWidgetNode> hosted(&view);
    return hosted ? hosted->GetNode() : nullptr;
}

/// In the coordinates of the view's parent, in layout units.
ZqRect InParent(const IControlView& view)
{
    const auto* node = NodeOf(view);
    if (!node)
        return kEmptyRect;
    const auto bounds = node->GetBounds();
    return {bounds.x, bounds.y, bounds.x + bounds.width, bounds.y + bounds.height};
}

void SetFrame(const IControlView& view, ZqReal left, ZqReal top, ZqReal width, ZqReal height)
{
    if (auto* node = NodeOf(view))
        node->SetBounds({float(left), float(top), float(width), float(height)});
}

/// Of each pair of font controls, the menu or the type-in field, exactly one shows and takes input, as the user's
/// preference says; without one, the menus.
void ConfigureTextFormatControls(const IPanelControlData* group)
{
    const auto prefs = FromWorkspace<IFontControlPrefs>();
    const bool typeFontNames = prefs && prefs->GetTypesFontNames();
    const auto show = [group](WidgetID widget, bool shown) {
        const auto view = Find(group, widget);
        if (!view)
            return;
        view->Enable(shown, true);
        view->Show(shown);
    };
    show(Widgets::kFontName, typeFontNames);
    show(Widgets::kFontStyle, typeFontNames);
    show(Widgets::kFontNameMenu, !typeFontNames);
    show(Widgets::kFontStyleMenu, !typeFontNames);
}

/// The generative service's count for the generated-text group: from 2 to 4 the group offers the text-to-copy button,
/// otherwise the way to the generative panel. Without the service, 0.
std::uint32_t VariantCount()
{
    const Utils<IGeneratedAssetUtils> service;
    return service ? service->GetTextToCopyState() : 0;
}

/// A group that showed or hid some of its children is fitted to those that show, so that the ribbon closes up. The
/// view-adjustment utility would also lay out the ribbon around it, which the manager does itself.
void FitToContent(const IControlView& view)
{
    auto* node = NodeOf(view);
    if (!node)
        return;
    if (auto* box = dynamic_cast<lumoui::controls::Box*>(node))
        box->Layout();
    const auto size = lumoui::controls::PreferredSizeOf(*node);
    const auto bounds = node->GetBounds();
    node->SetBounds({bounds.x, bounds.y, std::ceil(size.width), std::ceil(size.height)});
}

/// The least width that a field or button keeps when the bar gives up room, in layout units.
constexpr float kNarrowestControl = 48;

/// What a group can give up: the length of its controls that may shrink, beyond the least each keeps.
float Yieldable(const lumoui::ui::UI_Node& group)
{
    float room = 0;
    for (const auto& child : group.GetChildren())
        if (const auto* control = dynamic_cast<const lumoui::controls::Control*>(child.get());
            control && control->IsVisible() && control->Shrinks())
            room += std::max(0.f, lumoui::controls::PreferredSizeOf(*child).width - kNarrowestControl);
    return room;
}

/// How wide the ribbon is to be, and whether its row must share that width out again.
struct RibbonFit {
    ZqReal width = 0;
    bool shareAgain = false;
};

/// The ribbon's width: what its groups ask for, less what their prompt fields and text buttons give up while the bar
/// is wider than the front view, as far as each keeps its least width. A bar wider than its view would stand over the
/// view's neighbours, the docks among them. A ribbon that fits and has given up nothing keeps the width it was filled
/// to, and each of its widgets its own place.
RibbonFit FitRibbonToView(const IControlView& ribbonView, ZqReal filled, ZqReal scale)
{
    const InterfacePtr<IPanelControlData> ribbon(&ribbonView);
    const auto* row = dynamic_cast<const lumoui::controls::Box*>(NodeOf(ribbonView));
    const auto view = FrontLayoutView::GetScreenBounds();
    if (!ribbon || !row || !view || scale <= 0)
        return {filled, false};
    float yieldable = 0;
    bool yielded = false;
    for (int32_t i = 0; i < ribbon->Length(); ++i) {
        const auto group = ribbon->GetWidget(i);
        const auto* node = group ? NodeOf(*group) : nullptr;
        const auto* control = dynamic_cast<const lumoui::controls::Control*>(node);
        if (!control || !control->IsVisible() || !control->Shrinks())
            continue;
        yieldable += Yieldable(*node);
        yielded = yielded || node->GetBounds().width < std::ceil(lumoui::controls::PreferredSizeOf(*node).width);
    }
    // A group that gave up room before asks for its whole width again.
    const ZqReal wanted = std::ceil(row->GetPreferredSize().width);
    const ZqReal over = wanted + kTrailingSpace - view->Width() / scale;
    if (over <= 0)
        return yielded ? RibbonFit{wanted, true} : RibbonFit{filled, false};
    return {wanted - std::min<ZqReal>(std::ceil(over), yieldable), true};
}

} // namespace

constexpr ImplementationOf<IContextBarHUDPanelMgr> kContextBarHUDPanelMgrImpl{137395};
REGISTER_IMPLEMENTATION(ContextBarHUDPanelMgr, kContextBarHUDPanelMgrImpl);
const AddIn kContextBarManagerOnUtils{kUtilsBoss, {kContextBarHUDPanelMgrImpl}};

bool ContextBarHUDPanelMgr::ReadGenAIOff()
{
    return GetSessionShortValue(TessarySessionDataStoreKeyType{kGenAIOffSessionKey}, 0) != 0;
}

bool ContextBarHUDPanelMgr::IsContextBarEnabled() const
{
    const auto prefs = FromWorkspace<IContextBarHUDPrefs>();
    if (!prefs || !prefs->GetIsVisible())
        return false;
    const Utils<ITouchWSUtils> touch;
    return !touch || !touch->IsAppInTouchWSMode();
}

void ContextBarHUDPanelMgr::HideContextBar()
{
    if (window_ && window_->IsVisible()) {
        window_->SetVisible(false);
        if (const Utils<IGenerativeFeatureUtils> feedback; feedback)
            feedback->NoteContextBarHidden();
    }
    needsPlacement_ = true;
}

std::optional<ZqRect> ContextBarHUDPanelMgr::GetBarFrame() const
{
    return window_ ? std::optional(window_->GetFrameBBox()) : std::nullopt;
}

void ContextBarHUDPanelMgr::MoveContextBar(std::int32_t x, std::int32_t y)
{
    if (window_)
        window_->SetPosition(x, y);
}

InterfacePtr<IPanelControlData> ContextBarHUDPanelMgr::GetWindowPanel() const
{
    return window_ ? window_->GetPanel() : InterfacePtr<IPanelControlData>{};
}

void ContextBarHUDPanelMgr::ForgetWindow()
{
    needsPlacement_ = true;
    window_ = nullptr;
}

void ContextBarHUDPanelMgr::PlaceContextBar(ZqRect& anchor)
{
    const InterfacePtr<IRectangleValue> store(window_);
    if (!window_ || !store)
        return;
    if (anchor == kEmptyRect)
        anchor = store->Get();
    else
        store->Set(anchor);
    if (anchor == kEmptyRect)
        return;
    const InterfacePtr<IPositioningHelper> helper(window_);
    const auto room = FrontLayoutView::GetScreenBounds();
    if (!helper || !room)
        return;
    // The view may have another width than when the bar was built, or none yet then.
    if (const auto ribbon = Find(window_->GetPanel().get(), Widgets::kRibbon))
        SizeToView(InParent(*ribbon).Width() - kTrailingSpace);
    const ZqRect frame = window_->GetFrameBBox();
    const ZqPoint topLeft = ChoosePlacement(*helper, anchor, frame.Dimensions(), *room);
    const HWND window = window_->GetSysWindow();
    SetWindowPos(window, nullptr, TruncateZqRealToInt32(std::round(topLeft.x)),
                 TruncateZqRealToInt32(std::round(topLeft.y)), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!window_->IsVisible())
        window_->SetVisible(true);
    ++placements_;
}

void ContextBarHUDPanelMgr::CreateWindowIfNeeded()
{
    if (window_ || !IsContextBarEnabled())
        return;
    windowBoss_ = CreateObject<IZqUnknown>(kContextBarWindowBoss);
    const InterfacePtr<IContextBarWindowOpener> window(windowBoss_.get());
    if (!window)
        return;
    // Over the main window, so that it stays above the documents and goes with the application.
    // A view that has just opened may not be in its window yet; the application's window is then the active one.
    const HWND view = FrontLayoutView::GetWindow();
    const HWND within = view ? view : GetActiveWindow();
    window->Open(within ? GetAncestor(within, GA_ROOTOWNER) : nullptr, false);
    if (window->GetSysWindow())
        window_ = window.get();
}

void ContextBarHUDPanelMgr::BuildContextBarWidgets(ContextKind kind)
{
    CreateWindowIfNeeded();
    const auto& kinds = kContextBarHUDWidgetLayoutMap.at(genAIOff_ ? 1 : 0);
    const auto byKind = kinds.find(kind);
    if (byKind == kinds.end()) {
        ASSERT_FAIL("Invalid context state of CB for current mode");
        return;
    }
    const auto byState = byKind->second.find(widgetState_);
    if (byState == byKind->second.end()) {
        ASSERT_FAIL("Invalid widget state for CB");
        return;
    }
    if (!window_)
        return;
    const auto panel = window_->GetPanel();
    const auto main = Find(panel.get(), Widgets::kMainPanel);
    const auto ribbon = Find(panel.get(), Widgets::kRibbon);
    if (!main || !ribbon)
        return;
    ++builds_;
    const ZqReal filled = FillRibbon(byState->second);
    // The panel's observers follow the widgets that the ribbon holds now.
    for (const ZqIID iid : {IObserver::kIID, kCBNavigationObserverIID, kCBTextStyleObserverIID}) {
        if (const InterfacePtr<IObserver> observer{main.get(), iid}) {
            observer->AutoDetach();
            observer->AutoAttach();
        }
    }
    UpdateOptionsMenu(true);
    // The view-adjustment utility is not asked to fit the bar, not even around an expansion's prompt: it would lay the
    // ribbon out again by its row's rules and undo the tops that each widget keeps there. The bar is sized below.
    SizeToView(filled);
}

void ContextBarHUDPanelMgr::SizeToView(ZqReal filled)
{
    const auto panel = window_ ? window_->GetPanel() : InterfacePtr<IPanelControlData>{};
    const auto main = Find(panel.get(), Widgets::kMainPanel);
    const auto ribbon = Find(panel.get(), Widgets::kRibbon);
    if (!main || !ribbon)
        return;
    // The widgets are in layout units; the window's pixels are those times the interface scale.
    const ZqReal scale = window_->GetScale();
    const RibbonFit fit = FitRibbonToView(*ribbon, filled, scale);
    const ZqReal x = fit.width + kTrailingSpace;
    window_->Resize(TruncateZqRealToInt32(std::ceil(x * scale)), TruncateZqRealToInt32(std::ceil(kBarHeight * scale)));
    const ZqRect mainFrame = InParent(*main);
    SetFrame(*main, mainFrame.left, mainFrame.top, x, kBarHeight);
    const ZqRect ribbonFrame = InParent(*ribbon);
    SetFrame(*ribbon, ribbonFrame.left, kRibbonTop, x, kRibbonBottom - kRibbonTop);
    // Its row shares the width out again, changed or not, where a group gives up room or takes it back.
    if (auto* row = dynamic_cast<lumoui::controls::Box*>(NodeOf(*ribbon)); row && fit.shareAgain)
        row->Layout();
}

ZqReal ContextBarHUDPanelMgr::FillRibbon(const std::vector<std::uint32_t>& widgets)
{
    const auto panel = window_->GetPanel();
    const InterfacePtr<IPanelControlData> ribbon(Find(panel.get(), Widgets::kRibbon).get());
    const InterfacePtr<IContextBarCache> cache(window_);
    if (!ribbon || !cache)
        return 0;
    for (int32_t i = ribbon->Length() - 1; i >= 0; --i)
        ribbon->RemoveWidget(i);
    ZqReal x = 0;
    for (const std::uint32_t id : widgets) {
        const WidgetID widget{id};
        if (id == 0 || (widget == Widgets::kAssistantSelected && !IsCreativeAssistantEnabled()))
            continue;
        bool fromCache = false;
        const auto view = cache->QueryWidgetView(widget, &fromCache);
        if (!view)
            continue;
        if (const InterfacePtr<IContextBarActiveKit> kit{view.get()}; kit && !kit->IsKitActive())
            continue;
        ribbon->AddWidget(view, -1);
        const InterfacePtr<IPanelControlData> children(view.get());
        if (widget == Widgets::kTextFormatting && !fromCache) {
            ConfigureTextFormatControls(children.get());
            FitToContent(*view);
        }
        if (widget == Widgets::kNoSelectionGroup && !IsCreativeAssistantEnabled()) {
            if (const auto assistant = Find(children.get(), Widgets::kAssistantUnselected)) {
                assistant->Show(false);
                FitToContent(*view);
            }
        }
        if (widget == Widgets::kVariationsGroup && children) {
            const std::uint32_t variants = VariantCount();
            const bool few = variants >= 2 && variants <= 4;
            if (const auto c1 = Find(children.get(), Widgets::kTextToCopy))
                c1->Show(few);
            if (const auto c2 = Find(children.get(), Widgets::kOpenGenerativePanel))
                c2->Show(!few);
            FitToContent(*view);
        }
        const ZqRect frame = InParent(*view);
        // Each keeps its own top and its own height, so that a view taken from the cache keeps its size.
        SetFrame(*view, x, frame.top, frame.Width(), frame.Height());
        x += frame.Width();
    }
    return x;
}

ZqRect ContextBarHUDPanelMgr::GetAnchorRect(const UIDList& items) const
{
    ZqRect anchor;
    if (!items.IsEmpty()) {
        if (const InterfacePtr<IPageItemGeometry> geometry{items.GetRef(0)})
            anchor = FrontLayoutView::PasteboardToScreen(geometry->GetBoundingBox()).value_or(kEmptyRect);
    }
    const auto context = ActiveContext();
    const auto kind = context ? ContextKind(context->GetContextKind()) : kNothing;
    if (kind == kNoSelection) {
        const auto view = FrontLayoutView::GetScreenBounds();
        if (!view)
            return anchor;
        const ZqReal inset = kNoSelectionInset * FrontLayoutView::GetScale();
        return {view->left, view->top + inset, view->right, view->bottom - inset};
    }
    return kind == kNothing ? kEmptyRect : anchor;
}

void ContextBarHUDPanelMgr::UpdateOptionsMenu(bool full)
{
    auto* application = ApplicationMenus::Current();
    const auto context = ActiveContext();
    if (!application || !context)
        return;
    auto& menus = application->menus;
    for (const OptionsItem& item : kOptionsItems)
        menus.RemoveMenuItem(kContextBarOptionsMenu, item.action);
    const auto add = [&](ActionID action) {
        const auto item = std::ranges::find(kOptionsItems, action, &OptionsItem::action);
        menus.AddMenuItem(action, kContextBarOptionsMenu, item->position);
    };
    add(Actions::kPin);
    switch (ContextKind(context->GetContextKind())) {
    case kNoSelection:
        add(Actions::kProperties);
        add(Actions::kTemplates);
        add(Actions::kHide);
        break;
    case kGraphic:
    case kOtherSelection:
    case kGeneratedImage:
    case kGraphicUnsettled:
    case kGeneratedImageAlternate:
    case kGenExpand:
    case kGenFill: {
        UIDList items;
        GetLayoutSelection(items);
        // Several items (or none) have these steps only when they make a target for generated text.
        const Utils<IZekGenAIUtils> generative;
        if (items.Length() != 1 && !(generative && generative->GetTextEffectTarget(nullptr)))
            break;
        if (!genAIOff_)
            add(Actions::kOpenGenAIPanel);
        add(Actions::kHide);
        if (!full || genAIOff_)
            break;
        add(Actions::kGuidelines);
        // A generated image that the user is choosing among its variations may be rated.
        const UIDRef item = items.Length() == 1 ? items.GetRef(0) : kInvalidUIDRef;
        if (items.Length() == 1
            && (ContextBarItemTests::IsPictureFrame(item) || ContextBarItemTests::IsPlacedPicture(item)) && generative
            && generative->IsGenAIPageItem(item) && GetWidgetState() == 3) {
            add(Actions::kLikeVariation);
            add(Actions::kDislikeVariation);
            add(Actions::kReportVariation);
        }
        break;
    }
    case kTextFrame:
    case kText:
    case kTextEffect:
    case kGenerateText: {
        add(Actions::kProperties);
        const auto selection = FrontSelection();
        const auto options =
            selection ? InterfacePtr<ITextFrameOptionsAvailability>::Adopt(static_cast<ITextFrameOptionsAvailability*>(
                selection->QuerySuite(ITextFrameOptionsAvailability::kIID, false)))
                      : InterfacePtr<ITextFrameOptionsAvailability>{};
        if (options && options->IsTextFrameOptionsAvailable())
            add(Actions::kTextFrameOptions);
        add(Actions::kHide);
        break;
    }
    default:
        break;
    }
}

bool ContextBarHUDPanelMgr::GetLayoutSelection(UIDList& items) const
{
    const auto manager = FrontSelection();
    const auto csb = manager ? manager->QueryCSB(kLayoutCSBBoss) : nullptr;
    const InterfacePtr<ISelectionDataSuitePrivate> data{csb.get()};
    if (!data)
        return false;
    data->GetItems(items);
    return true;
}

void ContextBarHUDPanelMgr::UpdateContextBar()
{
    previousKind_ = currentKind_;
    const auto context = ActiveContext();
    if (!context) {
        ASSERT_FAIL("NULL != contextBarActiveContext");
        return;
    }
    const UIDList items = context->GetContextItems();
    const UID first = items.IsEmpty() ? kInvalidUID : items.At(0);
    const auto kind = ContextKind(context->GetContextKind());
    if (kind == kText) {
        currentKind_ = kTextFrame;
    } else {
        currentKind_ = kind;
        if (kind == kGeneratedImage && widgetState_ == kDefaultWidgetState && CanExpandSelection(GatherFacts(items))) {
            context->SetContextKind(std::int32_t(kGenExpand));
            currentKind_ = kGenExpand;
        }
    }
    bool changed = previousKind_ != currentKind_ || !window_;
    if (widgetState_ != lastWidgetState_) {
        lastWidgetState_ = widgetState_;
        changed = true;
    } else if (lastFirstItem_ != first) {
        changed = true;
    }
    lastFirstItem_ = first;
    if (currentKind_ == kGenerateText) {
        if (const std::uint32_t count = VariantCount(); count != lastVariantCount_) {
            lastVariantCount_ = count;
            changed = true;
        }
    }
    if (!IsContextBarEnabled() || currentKind_ == kNothing) {
        HideContextBar();
        return;
    }
    if (changed)
        BuildContextBarWidgets(currentKind_);
    const ZqRect anchor = GetAnchorRect(items);
    if (anchor != anchor_ || changed || needsPlacement_) {
        anchor_ = anchor;
        ZqRect placed = anchor;
        PlaceContextBar(placed);
        needsPlacement_ = false;
    }
}

ContextKindFacts ContextBarHUDPanelMgr::GatherFacts(const UIDList& items) const
{
    ContextKindFacts facts;
    facts.hasActiveContext = ActiveContext() != nullptr;
    facts.hasFrontDocument = HasFrontDocument();
    facts.activeTool = ActiveLayoutTool();
    // The front view full screen without the interface is the layout's presentation mode, which shows no bar.
    const Utils<IPrivateTarnUtils> tarn;
    facts.presentationMode = tarn && tarn->IsTargetFullScreenWithoutUI();
    const UIDRef first = items.IsEmpty() ? kInvalidUIDRef : items.GetRef(0);
    facts.itemTest2 = ContextBarItemTests::IsPlacedPicture(first);
    facts.itemTest3 = facts.itemTest4 = ContextBarItemTests::IsExcluded(first);
    facts.storedGenerationPrompt = ContextBarItemTests::HasStoredGenerationPrompt(first);
    const Utils<IZekGenAIUtils> generative;
    if (!generative)
        return facts;
    // A generated image whose source is gone can no longer be told from its variations.
    const Utils<IItemLinkUtils> links;
    const bool linkRefused = first && links && links->IsLinkSourceMissing(first);
    facts.genAIUnavailable = generative->IsGenAIRegionRestricted();
    facts.selectionCategory = generative->GetGenerativeEffectTarget(nullptr);
    facts.generatedAsset = generative->IsGenAIPageItem(first) && !linkRefused;
    facts.hasExpandArea = generative->FrameHasAreaToExpand(first, true);
    facts.expandableImage = generative->IsImageEligibleForGenAI(first);
    facts.effectApplicable = generative->IsGenerativeEffectAsset(kInvalidUIDRef);
    facts.generativeTextAvailable = generative->IsGenerativeTextAvailable();
    return facts;
}

ContextKind ContextBarHUDPanelMgr::RefreshContextKind(const UIDList& items)
{
    const auto context = ActiveContext();
    const ContextKindFacts facts = GatherFacts(items);
    const auto written = context ? ContextKind(context->GetContextKind()) : kNothing;
    const SettledContextKind settled = SettleContextKind(written, facts);
    if (settled.write && context)
        context->SetContextKind(std::int32_t(settled.kind));
    if (settled.widgetState)
        SetWidgetState(*settled.widgetState);
    if (settled.effectOffered)
        if (const Utils<IGenerativeFeatureUtils> feedback; feedback)
            feedback->NoteEffectOffered();
    return settled.kind;
}
