// The bar's panel observer: the generative modes and the Back and Done buttons that leave them, the next steps of an
// empty selection and of a text frame, the assistant buttons, and the bar kept over the selection while the front view
// scrolls or zooms.
#include "hostlib/document/LayoutActionIds.h"

#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/extensions/ILegacyExtensionServices.h"
#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/generative/IAssistantHostUtils.h"
#include "hostlib/generative/IEditImageFeedback.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "hostlib/widgets/control_data/IDropDownStrings.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "plugin/context_bar/hud/ActiveContextKind.h"
#include "plugin/context_bar/hud/CBNavigationSelectionObserver.h"
#include "plugin/context_bar/hud/api/ContextBarHUDHelperDecls.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"
#include "plugin/context_bar/hud/api/ContextBarUsage.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPanelMgr.h"
#include "plugin/generative/api/ICreativeAssistantUtils.h"
#include "plugin/generative/api/IZekGenAIUtils.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/ui/UI_RootNode.h"

#include <string>
#include <vector>

namespace {

using namespace ContextKinds;
namespace Widgets = ContextBarWidgets;
using ContextBarUsage::LogContextBarClick;

/// The host imports a file by placing it.
constexpr ActionID kImportFileAction = kPlaceFileAction;
constexpr ActionID kDocumentSettingsAction{6146};
constexpr ClassID kLayoutToolType{118800};
constexpr ClassID kFrameTool{2309};
constexpr ClassID kTypeTool{119555};

constexpr char kViewType[] = "Context Bar HUD";
constexpr char kTextToImage[] = "Text To Image";
constexpr char kGenFillName[] = "Gen Fill";

/// The generation-options drop-down's entries.
constexpr int32_t kImageEntry = 0;
constexpr int32_t kExpandEntry = 1;
constexpr int32_t kFillEntry = 2;

/// The empty-selection drop-down's entries.
constexpr int32_t kImportEntry = 0;
constexpr int32_t kTextToImageEntry = 1;

/// The buttons' icons: Gen Expand's, Gen Fill's plain one and the one it shows while a fill was asked for, the
/// assistant's before and after it was first opened, and the online editor's before and after its first use.
constexpr ResourceID kGenExpandIcon{7030};
constexpr ResourceID kGenFillIcon{7065};
constexpr ResourceID kGenFillAskedIcon{7066};
constexpr ResourceID kAssistantIcon{7113};
constexpr ResourceID kAssistantOpenedIcon{7116};
constexpr ResourceID kEditOnlineNewIcon{3530};
constexpr ResourceID kEditOnlineIcon{7109};

constexpr WidgetState kGenerationWidgetState = 2;
constexpr WidgetState kApplicableFillWidgetState = 3;

/// The buttons that this observer hears, and the change each answers: a click, except for Gen Fill, which answers
/// its button being turned off. The host's buttons all tell of their clicks as a button's control data does.
struct Observed {
    WidgetID widget;
    ClassID change;
};
constexpr Observed kButtons[] = {
    {Widgets::kTextToImage, kTrueStateMessage},
    {Widgets::kGenExpand, kTrueStateMessage},
    {Widgets::kGenFill, kFalseStateMessage},
    {Widgets::kBack, kTrueStateMessage},
    {Widgets::kDone, kTrueStateMessage},
    {Widgets::kImportFile, kTrueStateMessage},
    {Widgets::kRelinkFile, kTrueStateMessage},
    {Widgets::kOpenGenerativePanel, kTrueStateMessage},
    {Widgets::kAddFrame, kTrueStateMessage},
    {Widgets::kTypeTool, kTrueStateMessage},
    {Widgets::kDocumentSettings, kTrueStateMessage},
    {Widgets::kAddPage, kTrueStateMessage},
    {Widgets::kAlign, kTrueStateMessage},
    {Widgets::kStyles, kTrueStateMessage},
};

/// The assistant's buttons, over a selection and with nothing selected; only with the assistant feature.
constexpr Observed kAssistantButtons[] = {
    {Widgets::kAssistantSelected, kTrueStateMessage},
    {Widgets::kAssistantUnselected, kTrueStateMessage},
};

bool IsAssistantEnabled()
{
    return FeatureFlagStatus::IsCreativeAssistantEnabled();
}

/// The buttons that the observer hears now.
std::vector<Observed> ObservedButtons()
{
    std::vector<Observed> buttons(std::begin(kButtons), std::end(kButtons));
    if (IsAssistantEnabled())
        buttons.insert(buttons.end(), std::begin(kAssistantButtons), std::end(kAssistantButtons));
    return buttons;
}

/// Where the widget stands on the screen, in pixels; empty when it is in no window.
ZqRect ScreenFrameOf(const IControlView& view)
{
    const InterfacePtr<IHostedWidgetNode> hosted(&view);
    const auto* node = hosted ? hosted->GetNode() : nullptr;
    const auto* root = node ? node->GetRootNode() : nullptr;
    const Utils<IContextBarHUDPanelMgr> manager;
    const auto bar = manager ? manager->GetBarFrame() : std::nullopt;
    if (!root || !bar)
        return kEmptyRect;
    const ZqReal scale = root->GetScale() > 0 ? root->GetScale() : 1;
    const auto topLeft = node->ConvertToRoot({0, 0});
    const auto size = node->GetBounds();
    const ZqReal left = bar->left + topLeft.x * scale;
    const ZqReal top = bar->top + topLeft.y * scale;
    return {left, top, left + size.width * scale, top + size.height * scale};
}

TySDMEvent Event(const std::string& feature, const char* detail, bool withViewType = true)
{
    TySDMEvent event("Creation", feature, "click", detail);
    if (withViewType)
        event.AddSDMData("ui.view_type", kViewType);
    return event;
}

/// Reported through the generated-variations service; without it, nowhere.
void Log(TySDMEvent event)
{
    if (const Utils<IGeneratedAssetUtils> service; service)
        service->LogAnalyticsEvent(std::move(event));
}

/// Whether the one selected item shows a generated effect.
bool IsEffectApplicable()
{
    const Utils<IZekGenAIUtils> generative;
    return generative && generative->IsGenerativeEffectAsset(kInvalidUIDRef);
}

/// The generative-effect category of the selection: "Shape", "TextFrame" or "TextSelection"; none when it can take
/// no effect.
std::optional<std::string> SelectionCategory()
{
    const Utils<IZekGenAIUtils> generative;
    std::string category;
    if (!generative || !generative->GetGenerativeEffectTarget(&category))
        return std::nullopt;
    return category;
}

void Perform(ActionID action)
{
    // An action that the host does not offer is not performed; the click is reported all the same.
    if (auto* application = ApplicationMenus::Current())
        application->actions.PerformAction(action);
}

/// The layout's tool becomes the tool of `toolClass`, unless it is already.
void TakeUpTool(ClassID toolClass)
{
    const Utils<IToolBoxUtils> tools;
    if (!tools)
        return;
    const InterfacePtr<ITool> active = tools->QueryCurrentTool(IToolBoxUtils::kLayoutToolType);
    const InterfacePtr<ITool> tool = tools->QueryToolByClass(toolClass);
    if (active && active.get() == tool.get())
        return;
    if (!tool) {
        ASSERT_FAIL("tool != nil");
        return;
    }
    tools->SetActiveToolAndNotify(tool.get(), kLayoutToolType);
}

void UpdateBar(WidgetState state, std::optional<bool> fullOptionsMenu)
{
    const Utils<IContextBarHUDPanelMgr> manager;
    if (!manager)
        return;
    manager->SetWidgetState(state);
    manager->UpdateContextBar();
    if (fullOptionsMenu)
        manager->UpdateOptionsMenu(*fullOptionsMenu);
}

class ContextBarHUDPanelObserver final : public CObserver {
public:
    using CObserver::CObserver;

    void AutoAttach() override
    {
        for (const Observed& button : ObservedButtons()) {
            if (const auto view = Find(button.widget))
                AttachTo(view.get(), IBooleanControlData::kIID);
        }
        if (const auto options = Find(Widgets::kEmptyOptions))
            AttachTo(options.get(), IDropDownStrings::kIID);
        SelectGenerationEntry(EntryForKind(CurrentContextKind()));
        LogRenderEvent();
        if (!attachedToSession_) {
            AttachTo(GetExecutionContextSession(), IActiveContext::kContextViewProtocol);
            attachedToSession_ = true;
        }
        if (const auto prompt = Find(NavigationWidgets::kPrompt))
            prompt->Show();
        if (IsAssistantEnabled()) {
            for (const WidgetID widget : {Widgets::kAssistantUnselected, Widgets::kAssistantSelected})
                if (const auto button = Find(widget))
                    button->Show();
        }
        RefreshButtonIcons();
    }

    void AutoDetach() override
    {
        for (const Observed& button : ObservedButtons()) {
            if (const auto view = Find(button.widget))
                DetachFrom(view.get(), IBooleanControlData::kIID);
        }
        if (const auto options = Find(Widgets::kEmptyOptions))
            DetachFrom(options.get(), IDropDownStrings::kIID);
        if (attachedToSession_) {
            DetachFrom(GetExecutionContextSession(), IActiveContext::kContextViewProtocol);
            attachedToSession_ = false;
        }
        if (const auto prompt = Find(NavigationWidgets::kPrompt))
            prompt->Hide();
    }

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void*) override
    {
        if (protocol == IActiveContext::kContextViewProtocol)
            return FollowView(change);
        const InterfacePtr<IControlView> view(subject);
        if (!view)
            return;
        const WidgetID widget = view->GetWidgetID();
        if (protocol == IDropDownStrings::kIID) {
            if (widget == Widgets::kEmptyOptions)
                EmptyOptionChosen(*view);
            return;
        }
        if (protocol != IBooleanControlData::kIID || !Answers(widget, change))
            return;
        if (widget == Widgets::kAssistantSelected || widget == Widgets::kAssistantUnselected)
            return OpenAssistant(*view);
        Clicked(widget);
    }

private:
    static bool Answers(WidgetID widget, ClassID change)
    {
        for (const Observed& button : ObservedButtons()) {
            if (button.widget == widget)
                return button.change == change;
        }
        return false;
    }

    void Clicked(WidgetID widget)
    {
        const ContextKind kind = CurrentContextKind();
        if (widget == Widgets::kTextToImage)
            TextToImage();
        else if (widget == Widgets::kGenExpand)
            GenExpand();
        else if (widget == Widgets::kGenFill)
            GenFill();
        else if (widget == Widgets::kBack)
            Back(kind);
        else if (widget == Widgets::kDone)
            Done(kind);
        else if (widget == Widgets::kImportFile)
            ImportFile();
        else if (widget == Widgets::kRelinkFile)
            RelinkFile();
        else if (widget == Widgets::kOpenGenerativePanel)
            OpenGenerativePanel();
        else if (widget == Widgets::kAddFrame)
            NextStep([] { TakeUpTool(kFrameTool); }, "add-a-frame", "no-selection");
        else if (widget == Widgets::kTypeTool)
            NextStep([] { TakeUpTool(kTypeTool); }, "type-tool", "no-selection");
        else if (widget == Widgets::kDocumentSettings)
            NextStep([] { Perform(kDocumentSettingsAction); }, "doc-settings", "no-selection");
        else if (widget == Widgets::kAddPage)
            NextStep([] { Perform(kAddPageAction); }, "add-page", "no-selection");
        else if (widget == Widgets::kAlign)
            LogContextBarClick("align", "text-frame");
        else if (widget == Widgets::kStyles)
            LogContextBarClick("char-para-styles", "text-frame");
    }

    void RefreshButtonIcons() const
    {
        if (const auto fill = Find(Widgets::kGenFill)) {
            if (const auto flag = FromSession<IGenFillFlag>(); flag && flag->Get())
                fill->SetRsrcID(kGenFillAskedIcon);
        }
        if (IsAssistantEnabled()) {
            if (const Utils<IAssistantHostUtils> assistant; assistant && assistant->WasAssistantOpened())
                SetAssistantIcons(kAssistantOpenedIcon);
        }
        if (const auto editOnline = EditOnlineButton()) {
            const auto firstUse = FromSession<IEditImageFirstUseFlag>();
            editOnline->SetRsrcID(firstUse && !firstUse->Get() ? kEditOnlineNewIcon : kEditOnlineIcon);
        }
    }

    void SetAssistantIcons(ResourceID icon) const
    {
        for (const WidgetID widget : {Widgets::kAssistantSelected, Widgets::kAssistantUnselected})
            if (const auto button = Find(widget))
                button->SetRsrcID(icon);
    }

    /// The online editor's button stands alone in its group, which the bar shows while the editor can be used.
    [[nodiscard]] InterfacePtr<IControlView> EditOnlineButton() const
    {
        const auto group = Find(Widgets::kEditOnline);
        const InterfacePtr<IPanelControlData> panel(group.get());
        if (!panel)
            return group;
        return panel->Length() > 0 ? panel->GetWidget(0) : InterfacePtr<IControlView>{};
    }

    /// The assistant opens next to the button that asked for it, and hears which one that was. Where its extension is
    /// installed, its panel comes forward too, and the launch is reported with the button's place.
    void OpenAssistant(const IControlView& button) const
    {
        const bool selected = button.GetWidgetID() == Widgets::kAssistantSelected;
        const Utils<IAssistantHostUtils> assistant;
        if (assistant)
            assistant->PrepareAssistant();
        SetAssistantIcons(kAssistantIcon);
        if (assistant) {
            assistant->OpenAssistant(selected ? IAssistantHostUtils::Source::kContextBarSelected
                                              : IAssistantHostUtils::Source::kContextBarUnselected,
                                     ScreenFrameOf(button));
        }
        const auto extensions = FromSession<ILegacyExtensionServices>();
        const auto panel = extensions ? extensions->QueryExtensionPanel(ZqString::Literal(kCreativeAssistantExtension))
                                      : InterfacePtr<IExtensionPanel>{};
        if (!panel)
            return;
        if (const Utils<ICreativeAssistantUtils> usage; usage)
            usage->LogAssistantLaunch(selected ? "Context Bar Selected" : "Context Bar Unselected");
        if (const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss))
            panels->ShowPanel(panel->GetPanelIds().action, true);
    }

    template <class Step>
    static void NextStep(const Step& step, const char* name, const char* viewType)
    {
        step();
        LogContextBarClick(name, viewType);
    }

    static void TextToImage()
    {
        Log(Event(kTextToImage, "text-to-image", false));
        if (const Utils<IZekGenAIUtils> generative; generative)
            generative->InvokeTextToImageModal();
    }

    void GenExpand() const
    {
        if (const auto flag = FromSession<IGenExpandFlag>(); flag && flag->Get()) {
            flag->Set(false);
            if (const auto button = Find(Widgets::kGenExpand))
                button->SetRsrcID(kGenExpandIcon);
        }
        UpdateBar(kGenerationWidgetState, std::nullopt);
        SelectGenerationEntry(kExpandEntry);
        if (const Utils<IContextBarHUDPanelMgr> manager; manager)
            manager->UpdateOptionsMenu(true);
        Log(Event("Gen Expand", "gen-expand", false));
    }

    void GenFill() const
    {
        // The button shows its plain icon again once the fill that it asked for is under way.
        if (const auto flag = FromSession<IGenFillFlag>()) {
            flag->Set(false);
            if (const auto button = Find(Widgets::kGenFill))
                button->SetRsrcID(kGenFillIcon);
        }
        SetCurrentContextKind(kGenFill);
        UpdateBar(IsEffectApplicable() ? kApplicableFillWidgetState : kGenerationWidgetState, std::nullopt);
        SelectGenerationEntry(kFillEntry);
        TySDMEvent event = Event(kGenFillName, "gen-fill", false);
        event.AddSDMData("content.category", SelectionCategory().value_or(std::string()));
        Log(std::move(event));
    }

    static void Back(ContextKind kind)
    {
        if (kind == kGenerateText)
            return UpdateBar(kDefaultWidgetState, false);
        const Utils<IZekGenAIUtils> generative;
        // A fill left on a text frame or text offers its text effect again, or generated text where that is on.
        if (kind == kGenFill && generative && generative->GetTextEffectTarget(nullptr)) {
            SetCurrentContextKind(kTextEffect);
            if (generative->IsGenerativeTextAvailable())
                SetCurrentContextKind(kGenerateText);
        }
        UpdateBar(kDefaultWidgetState, false);
        Log(Event(KindFeatureName(kind), "back"));
    }

    static void Done(ContextKind kind)
    {
        if (!(kind == kGenFill && IsEffectApplicable()))
            SetCurrentContextKind(kGeneratedImage);
        UpdateBar(kDefaultWidgetState, true);
        Log(Event(IsEffectApplicable() ? kGenFillName : KindFeatureName(kind), "done"));
    }

    static void ImportFile()
    {
        Perform(kImportFileAction);
        Log(Event(kTextToImage, "import-file"));
    }

    static void RelinkFile()
    {
        Log(Event(kTextToImage, "relink-file"));
        Perform(kImportFileAction);
    }

    static void OpenGenerativePanel()
    {
        if (const Utils<IZekGenAIUtils> generative; generative)
            generative->ShowGenAIPanel();
    }

    void EmptyOptionChosen(const IControlView& view) const
    {
        const InterfacePtr<IDropDownSelection> selection(&view);
        const int32_t index = selection ? selection->GetSelected() : -1;
        // Its entries are actions: it shows its title again, so that the same one can be chosen next time.
        if (selection && index != -1)
            selection->Select(-1, true, false);
        if (index == kImportEntry) {
            NextStep([] { Perform(kImportFileAction); }, "import-file", "no-selection");
        } else if (index == kTextToImageEntry) {
            NextStep(
                [] {
                    if (const Utils<IZekGenAIUtils> generative; generative)
                        generative->InvokeTextToImageModal();
                },
                "text-to-image", "no-selection");
        }
    }

    static int32_t EntryForKind(ContextKind kind)
    {
        if (kind == kGenExpand)
            return kExpandEntry;
        if (kind == kGenFill)
            return kFillEntry;
        return kImageEntry;
    }

    void SelectGenerationEntry(int32_t entry) const
    {
        const auto view = Find(NavigationWidgets::kOptions);
        if (const InterfacePtr<IDropDownSelection> options(view.get()); options)
            options->Select(entry, true, true);
    }

    /// The bar tells what it offers each time it is filled.
    static void LogRenderEvent()
    {
        const ContextKind kind = CurrentContextKind();
        const auto category = SelectionCategory();
        const char* name = kind == kGenerateText ? "Generate Text" : category ? kGenFillName : kTextToImage;
        TySDMEvent event("Creation", name, "render", "context-bar");
        if (category)
            event.AddSDMData("content.category", *category);
        if (kind == kGenerateText)
            event.AddSDMData("event.value", "Generative Text");
        Log(std::move(event));
    }

    void FollowView(ClassID change)
    {
        // What a drag moves is drawn in the view, below the bar's window: the bar makes way until it ends, also
        // while the view scrolls under the drag.
        if (change == IActiveContext::kContextViewDragShown || change == IActiveContext::kContextViewDragEnded)
            makingWay_ = change == IActiveContext::kContextViewDragShown;
        if (makingWay_)
            MakeWay();
        else
            Replace();
    }

    /// A drag in the view shows where what it moves goes: the bar is out of its way until it ends.
    static void MakeWay()
    {
        if (const Utils<IContextBarHUDPanelMgr> manager; manager && manager->HasWindow())
            manager->HideContextBar();
    }

    /// The selection's place on the screen moved with the view.
    static void Replace()
    {
        const Utils<IContextBarHUDPanelMgr> manager;
        if (!manager || !manager->IsContextBarEnabled() || !manager->HasWindow())
            return;
        manager->UpdateContextBar();
    }

    [[nodiscard]] InterfacePtr<IControlView> Find(WidgetID widget) const
    {
        const InterfacePtr<IPanelControlData> panel(this);
        return panel ? panel->FindWidget(widget, kSearchAllLevels) : InterfacePtr<IControlView>{};
    }

    bool attachedToSession_ = false;
    bool makingWay_ = false;
};

constexpr ImplementationOf<IObserver> kContextBarHUDPanelObserverImpl{137397};

} // namespace

REGISTER_IMPLEMENTATION(ContextBarHUDPanelObserver, kContextBarHUDPanelObserverImpl);
/// The boss of the bar's main panel (widget 148993), named by its view resource.
const BossClass kContextBarHUDPanelBoss{
    IdFromName<ClassID>("ContextBarHUDPanelBoss"), kPanelWidgetBoss, {kContextBarHUDPanelObserverImpl}};
