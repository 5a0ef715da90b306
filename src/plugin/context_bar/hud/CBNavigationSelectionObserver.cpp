// The bar's navigation observer: the prompt and its Generate button, the generation options, the generated
// variations' counter and arrows, and the way into the generative panel's own dialog.
#include "plugin/context_bar/hud/CBNavigationSelectionObserver.h"

#include "plugin/context_bar/hud/ActiveContextKind.h"
#include "plugin/context_bar/hud/ContextBarItemTests.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ActiveSelectionObserver.h"
#include "hostlib/selection/ISelectionForwardingUtils.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/selection/SelectionMessage.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "hostlib/widgets/control_data/IDropDownStrings.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/controls/text/TextField.h"
#include "plugin/context_bar/hud/api/ContextBarHUDHelperDecls.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPanelMgr.h"
#include "plugin/generative/api/IZekGenAIUtils.h"

#include <string>

namespace {

using namespace ContextKinds;
namespace Widgets = NavigationWidgets;

constexpr char kViewType[] = "Context Bar HUD";
constexpr char kTextToImage[] = "Text To Image";
/// The widget state of a generation's prompt, to which the options return the bar.
constexpr WidgetState kPromptWidgetState = 2;

/// What each widget announces its changes under. The arrows are buttons here, and buttons tell of clicks as the
/// Generate button does.
struct Observed {
    WidgetID widget;
    ZqIID protocol;
};
constexpr Observed kObserved[] = {
    {Widgets::kGenerate, IBooleanControlData::kIID}, {Widgets::kPrompt, ITextControlData::kIID},
    {Widgets::kPrevious, IBooleanControlData::kIID}, {Widgets::kNext, IBooleanControlData::kIID},
    {Widgets::kOptions, IDropDownStrings::kIID},     {Widgets::kOpenPanel, IBooleanControlData::kIID},
};

/// Reported through the generated-variations service; without it, nowhere.
void Log(TySDMEvent event)
{
    if (const Utils<IGeneratedAssetUtils> service; service)
        service->LogAnalyticsEvent(std::move(event));
}

TySDMEvent Event(const std::string& feature, const char* action, const char* detail, bool withViewType = true)
{
    TySDMEvent event("Creation", feature, action, detail);
    if (withViewType)
        event.AddSDMData("ui.view_type", kViewType);
    return event;
}

/// The page items that the bar works on.
UIDList ContextItems()
{
    const auto context = FromSession<IContextBarActiveContext>();
    return context ? context->GetContextItems() : UIDList{};
}

/// The one page item that the bar works on, when it shows a generated image.
std::optional<UIDRef> SingleGenerativeImage()
{
    const UIDList items = ContextItems();
    const Utils<IZekGenAIUtils> generative;
    if (items.Length() != 1 || !generative)
        return std::nullopt;
    const UIDRef item = items.GetRef(0);
    // A frame that shows a picture, or the picture placed in one.
    if (!ContextBarItemTests::IsPictureFrame(item) && !ContextBarItemTests::IsPlacedPicture(item))
        return std::nullopt;
    if (!generative->IsGenAIPageItem(item))
        return std::nullopt;
    return item;
}

std::string LinkURI(const UIDRef& item)
{
    const Utils<IGeneratedAssetUtils> variations;
    return variations ? variations->GetLinkURI(item) : std::string();
}

const char* PlaceholderKey(ContextKind kind)
{
    switch (kind) {
    case kGenExpand:
        return "kGenerateExpandImagePlaceholderText";
    case kGenFill:
        return "kGenerateEffectPlaceholderText";
    case kGenerateText:
        return "kGenerateTextPlaceholderText";
    default:
        return "kGenerateImagePlaceholderText";
    }
}

class CBNavigationSelectionObserver final : public ActiveSelectionObserver {
public:
    using ActiveSelectionObserver::ActiveSelectionObserver;

    void AutoAttach() override
    {
        // The selection of the view in front, and of whichever view comes to the front later. The bar is filled
        // again when the selection changes, and this observer is attached afresh while the selection is still
        // telling its observers: the new link hears nothing of it, so attaching answers a selection not yet answered.
        attaching_ = true;
        ActiveSelectionObserver::AutoAttach();
        attaching_ = false;
        for (const Observed& observed : kObserved) {
            if (const auto widget = Find(observed.widget))
                AttachTo(widget.get(), observed.protocol);
        }
        FollowDocument(FrontDocument());
        if (const auto item = SingleGenerativeImage())
            RefreshVariationNavigation(LinkURI(*item));
        UpdateGenerateButton();
        UpdatePromptPlaceholder();
    }

    void AutoDetach() override
    {
        ActiveSelectionObserver::AutoDetach();
        for (const Observed& observed : kObserved) {
            if (const auto widget = Find(observed.widget))
                DetachFrom(widget.get(), observed.protocol);
        }
        FollowDocument(nullptr);
    }

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override
    {
        if (updating_)
            return;
        updating_ = true;
        if (protocol == kSelectionMessageProtocol || protocol == IActiveContext::kIID)
            ActiveSelectionObserver::Update(change, subject, protocol, changedBy);
        else
            Dispatch(change, subject);
        updating_ = false;
    }

    void LazyUpdate(ISubject*, ZqIID protocol, const LazyNotificationData*) override
    {
        if (protocol == kVariationChangeProtocol)
            HandleSelectionChanged(nullptr);
    }

protected:
    void HandleSelectionChanged(const SelectionMessage* message) override
    {
        if (attaching_) {
            if (ContextItems() != answeredItems_)
                AnswerSelection();
            return;
        }
        // The host's own followers of the selection hear of it first, also of a change that comes without a message
        // (another view in front, new variations).
        if (const Utils<ISelectionForwardingUtils> forwarding; forwarding)
            forwarding->ForwardSelectionChanged(message);
        AnswerSelection();
    }

    void HandleSelectionAttributeChanged(const SelectionMessage* message) override
    {
        if (const Utils<ISelectionForwardingUtils> forwarding; forwarding)
            forwarding->ForwardSelectionAttributeChanged(message);
        AnswerSelection();
    }

private:
    void Dispatch(ClassID change, ISubject* subject)
    {
        const InterfacePtr<IControlView> view(subject);
        const WidgetID widget = view ? view->GetWidgetID() : kInvalidWidgetID;
        const ContextKind kind = CurrentContextKind();
        if (widget == Widgets::kGenerate && change == kTrueStateMessage)
            Generate(kind);
        else if (widget == Widgets::kPrompt && change == kTextChangedMessage)
            PromptTyped();
        else if ((widget == Widgets::kPrevious || widget == Widgets::kNext) && change == kTrueStateMessage)
            StepVariation(widget == Widgets::kNext);
        else if (widget == Widgets::kOptions && change == kDropDownSelectionChangedMessage)
            OptionChosen(kind);
        else if (widget == Widgets::kOpenPanel && change == kTrueStateMessage)
            OpenPanel();
    }

    /// A change of the selection and one of what is selected are answered alike.
    void AnswerSelection()
    {
        answeredItems_ = ContextItems();
        UpdateGenerateButton();
        if (const auto item = SingleGenerativeImage()) {
            RefreshVariationNavigation(LinkURI(*item));
        } else {
            // The prompt is emptied quietly, so Generate follows it here.
            ShowPrompt(ZqString());
            UpdateGenerateButton();
        }
    }

    /// The generation request of the bar's kind, with the prompt typed.
    void Generate(ContextKind kind) const
    {
        const Utils<IZekGenAIUtils> generative;
        if (!generative)
            return;
        const std::string prompt = PromptText().GetUTF8String();
        const std::string feature = KindFeatureName(kind);
        TySDMEvent click = Event(feature, "click", "generate");
        if (kind == kGenExpand)
            click.AddSDMData("content.name", prompt.empty() ? "without_prompt" : "with_prompt");
        if (feature == "Gen Fill") {
            std::string category;
            generative->GetGenerativeEffectTarget(&category);
            click.AddSDMData("content.category", category);
        }
        // The panel shows what the request makes; it is brought forward whether it was open or not, and its
        // coming up is reported when it was not.
        const auto panels = FromSession<IZekPanelManager>();
        if (const auto panel = panels ? panels->QueryPanelByExtensionID(kGenAIPanelExtension) : nullptr) {
            if (const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss)) {
                if (!manager->IsPanelShown(panel->GetActionID()))
                    Log(Event(feature, "render", kind == kGenExpand ? "context-bar" : "text-to-image-panel"));
                manager->ShowPanel(panel->GetActionID(), true);
            }
        }
        const auto found = kContextBarHUDKindGenActionMap.find(kind);
        const bool known =
            kContextBarHUDKindFeatureNameMap.contains(kind) && found != kContextBarHUDKindGenActionMap.end();
        const std::string action = known ? found->second : std::string();
        if (kind == kGenerateText)
            generative->GenerateText(prompt);
        else if (action == "generateExpand")
            generative->ExpandImage(prompt);
        else if (action == "generateEffect")
            generative->GenerateEffect({{"prompt", prompt}});
        else
            generative->GenerateImage(prompt);
        Log(std::move(click));
    }

    /// The first letter typed into an empty prompt is reported, once for each time the prompt was empty.
    void PromptTyped() const
    {
        const ZqString text = PromptText();
        UpdateGenerateButton();
        if (text.GetWideString().size() == 1)
            Log(Event(kTextToImage, "type", "prompt"));
    }

    void StepVariation(bool next) const
    {
        const auto item = SingleGenerativeImage();
        if (!item)
            return;
        const std::string uri = LinkURI(*item);
        const Utils<IGeneratedAssetUtils> variations;
        if (!variations)
            return;
        const auto target = variations->GetAdjacentVariation(uri, next);
        Log(Event(kTextToImage, "click", next ? "next" : "previous"));
        if (!target)
            return;
        // The placed image is a new page item in the frame; the selection of the frame stays.
        if (const UIDRef placed = variations->PlaceVariation(*item, *target); placed.GetUID() != kInvalidUID)
            RefreshVariationNavigation(variations->GetLinkURI(placed));
    }

    void OptionChosen(ContextKind kind) const
    {
        const auto view = Find(Widgets::kOptions);
        const InterfacePtr<IDropDownSelection> options(view.get());
        const int32_t index = options ? options->GetSelected() : -1;
        Log(Event(KindFeatureName(kind), "click", "gen-drop-down"));
        const Utils<IContextBarHUDPanelMgr> manager;
        if (kind == kGraphic || kind == kGeneratedImage || kind == kGenExpand) {
            if (index == 1) {
                SetCurrentContextKind(kGenExpand);
            } else if (index == 2) {
                SetCurrentContextKind(kGenFill);
            } else {
                SetCurrentContextKind(kGeneratedImage);
                if (manager)
                    manager->SetWidgetState(kPromptWidgetState);
            }
        } else if (kind == kGenFill && index == 0) {
            SetCurrentContextKind(kGeneratedImage);
            if (manager)
                manager->SetWidgetState(kPromptWidgetState);
        }
        if (manager)
            manager->UpdateContextBar();
        UpdatePromptPlaceholder();
        UpdateGenerateButton();
    }

    static void OpenPanel()
    {
        Log(Event(kTextToImage, "click", "modal", false));
        if (const Utils<IZekGenAIUtils> generative; generative)
            generative->InvokeTextToImageModal();
    }

    /// The placeholder says what the kind's prompt asks for.
    void UpdatePromptPlaceholder() const
    {
        if (auto* field = PromptField())
            field->SetPlaceholder(ZqString::Key(PlaceholderKey(CurrentContextKind())).Translated().GetWideString());
    }

    void ShowPrompt(ZqString text) const
    {
        text.SetTranslatable(false);
        if (!text.IsEmpty()) {
            const UIDList items = ContextItems();
            const UIDRef first = items.IsEmpty() ? kInvalidUIDRef : items.GetRef(0);
            // A placed picture's prompt is kept with its frame.
            const UIDRef item = ContextBarItemTests::FrameOf(first);
            if (CurrentContextKind() == kGenExpand)
                text = ZqString();
            // What the picture was made from, as its frame keeps it, stands over what the service remembers.
            if (const auto stored = ContextBarItemTests::StoredGenerationPrompt(item, LinkURI(item))) {
                text = ZqString::Literal(*stored);
                text.SetTranslatable(false);
            }
        }
        const InterfacePtr<ITextControlData> prompt(Find(Widgets::kPrompt).get());
        if (prompt)
            prompt->SetString(text, true, false, false);
    }

    /// An empty prompt disables Generate, but an expansion needs none.
    void UpdateGenerateButton() const
    {
        const auto generate = Find(Widgets::kGenerate);
        if (!generate)
            return;
        const bool empty = CurrentContextKind() != kGenExpand && PromptText().IsEmpty();
        generate->Enable(!empty, true);
    }

    /// An image that is not among its variations has no position; a dash stands for it.
    void ShowVariationCounter(std::size_t position, std::size_t count) const
    {
        const InterfacePtr<ITextControlData> counter(Find(Widgets::kCounter).get());
        if (!counter)
            return;
        const std::string shown = position >= 1 && position <= count ? std::to_string(position) : "\u2013";
        ZqString text = ZqString::Literal("^1/^2");
        StringUtils::ReplaceStringParameters(&text, ZqString::Literal(shown), ZqString::Literal(std::to_string(count)));
        text.SetTranslatable(false);
        counter->SetString(text, true, false, false);
    }

    void RefreshVariationNavigation(const std::string& uri) const
    {
        const Utils<IGeneratedAssetUtils> service;
        const auto record = service && !uri.empty() ? service->GetVariations(uri) : std::nullopt;
        if (!record) {
            UpdateGenerateButton();
            return;
        }
        UpdatePromptPlaceholder();
        ShowPrompt(ZqString::Literal(record->prompt));
        const std::size_t count = record->variations.size();
        std::size_t position = count + 1;
        for (std::size_t i = 0; i < count; ++i) {
            if (record->variations[i].id == record->currentId) {
                position = i + 1;
                break;
            }
        }
        ShowVariationCounter(position, count);
        const bool valid = position >= 1 && position <= count;
        if (const auto previous = Find(Widgets::kPrevious))
            previous->Enable(valid && position != 1, true);
        if (const auto next = Find(Widgets::kNext))
            next->Enable(valid && position != count, true);
        UpdateGenerateButton();
    }

    [[nodiscard]] InterfacePtr<IControlView> Find(WidgetID widget) const
    {
        const InterfacePtr<IPanelControlData> panel(this);
        return panel ? panel->FindWidget(widget, kSearchAllLevels) : InterfacePtr<IControlView>{};
    }

    [[nodiscard]] ZqString PromptText() const
    {
        const InterfacePtr<ITextControlData> prompt(Find(Widgets::kPrompt).get());
        return prompt ? prompt->GetString() : ZqString();
    }

    [[nodiscard]] lumoui::controls::TextField* PromptField() const
    {
        const InterfacePtr<IHostedWidgetNode> hosted(Find(Widgets::kPrompt).get());
        return hosted ? hosted->GetControl<lumoui::controls::TextField>() : nullptr;
    }

    static IDocument* FrontDocument()
    {
        const auto context = FromSession<IActiveContext>();
        return context ? context->GetContextDocument() : nullptr;
    }

    /// Follows the front document's news of variations, which comes lazily.
    void FollowDocument(IDocument* document)
    {
        if (document == document_.get())
            return;
        if (document_)
            DetachFrom(document_.get(), kVariationChangeProtocol, Attachment::kLazy);
        document_ = InterfacePtr<IDocument>::Retain(document);
        if (document_)
            AttachTo(document_.get(), kVariationChangeProtocol, Attachment::kLazy);
    }

    InterfacePtr<IDocument> document_;
    /// The items of the last selection answered.
    UIDList answeredItems_;
    bool attaching_ = false;
    /// The observer's own changes to widgets and kind come back to it; they are not answered.
    bool updating_ = false;
};

constexpr ImplementationOf<IObserver> kCBNavigationSelectionObserverImpl{137410};

} // namespace

REGISTER_IMPLEMENTATION(CBNavigationSelectionObserver, kCBNavigationSelectionObserverImpl);
/// Beside the panel observer on the boss of the bar's main panel (widget 148993).
const AddIn kCBNavigationOnPanel{IdFromName<ClassID>("ContextBarHUDPanelBoss"),
                                 {kCBNavigationSelectionObserverImpl.As(kCBNavigationObserverIID)}};
