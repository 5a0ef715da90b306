// The event handlers of the bar's widgets: Enter in a prompt box launches the generation that fits the bar's kind,
// the bar's window keeps the keys that reach it, and the options drop-down rebuilds its menu before it opens.
#include "plugin/context_bar/hud/ContextBarHUDEventHandlers.h"

#include "hostlib/events/IEvent.h"
#include "hostlib/events/LmEvent.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/PopupMenuNode.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/views/LmControlEventHandler.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/window/Windows.h"
#include "plugin/context_bar/hud/ActiveContextKind.h"
#include "plugin/context_bar/hud/ContextBarHUDPanelWindow.h"
#include "plugin/context_bar/hud/api/ContextBarHUDHelperDecls.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPanelMgr.h"
#include "plugin/generative/api/IZekGenAIUtils.h"

namespace {

using namespace ContextKinds;

constexpr char kViewType[] = "Context Bar HUD";
constexpr int32_t kVirtualTabKey = 0x09;

template <class Map>
std::string NameOf(const Map& names, ContextKind kind, const std::string& fallback = {})
{
    const auto found = names.find(kind);
    return found != names.end() ? found->second : fallback;
}

/// Escape in the bar gives the keyboard back to the window that the bar stands over.
void ReturnKeyboardToDocument()
{
    ContextBarHUDPanelWindow::GiveUpKeyFocus();
}

/// Reported through the generative service, which is where the generative features' events go; without it, nowhere.
void LogGenerativeEvent(const TySDMEvent& event)
{
    if (const Utils<IGeneratedAssetUtils> service; service)
        service->LogAnalyticsEvent(event);
}

class ContextBarHUDPromptEditBoxEH final : public LmControlEventHandler {
public:
    using LmControlEventHandler::LmControlEventHandler;

    bool KeyDown(IEvent* event) override
    {
        const int32_t key = event->GetVirtualKey();
        if (key == kVirtualEscapeKey) {
            ReturnKeyboardToDocument();
            return true;
        }
        // Enter and Return share one key code, the numeric pad's only marking itself as extended.
        if (key != kVirtualReturnKey)
            return false;
        const InterfacePtr<ITextControlData> text(this);
        if (const Utils<IZekGenAIUtils> generative; generative)
            LogGenerativeEvent(ContextBarPromptLaunch(text ? text->GetString().GetUTF8String() : std::string(),
                                                      CurrentContextKind(), *generative));
        // The prompt is sent: the keyboard goes back to the document, as after Escape.
        ReturnKeyboardToDocument();
        return true;
    }
};

class ContextBarHUDWindowEH final : public LmControlEventHandler {
public:
    using LmControlEventHandler::LmControlEventHandler;

    /// Every key stays in the bar but Escape, which the bar passes on. Tab stays too: it moves the focus on within
    /// the bar, as it would had nothing taken it.
    bool KeyDown(IEvent* event) override
    {
        const int32_t key = event->GetVirtualKey();
        if (key == kVirtualEscapeKey)
            return false;
        if (key == kVirtualTabKey && !event->CmdKeyDown() && !event->OptionKeyDown())
            MoveFocusWithinBar(*event, !event->ShiftKeyDown());
        else
            OfferToBar(*event);
        return true;
    }

private:
    /// The key that the bar's widgets left, from the node that has the keyboard.
    void OfferToBar(const IEvent& event) const
    {
        const auto* lmEvent = dynamic_cast<const LmEvent*>(&event);
        const auto* keyboard = lmEvent ? lmEvent->GetOstrelKeyboardEvent() : nullptr;
        const InterfacePtr<IControlView> panel(this);
        if (!keyboard || !panel)
            return;
        const auto* node = lmEvent->GetNode();
        const auto* root = node ? node->GetRootNode() : nullptr;
        bool handled = false;
        ContextBarHUDPanelWindow::HandleDialogKeyEvent(*panel, root ? root->GetFocusedNode() : nullptr, *keyboard,
                                                       handled);
    }

    static void MoveFocusWithinBar(const IEvent& event, bool forward)
    {
        const auto* lmEvent = dynamic_cast<const LmEvent*>(&event);
        auto* node = lmEvent ? lmEvent->GetNode() : nullptr;
        if (auto* root = node ? node->GetRootNode() : nullptr)
            root->MoveFocus(forward);
    }
};

class ContextBarPopupMenuPopupEH final : public LmControlEventHandler {
public:
    using LmControlEventHandler::LmControlEventHandler;

    bool LButtonDn(IEvent* event) override
    {
        const std::string feature = NameOf(kContextBarHUDKindFeatureNameMap, CurrentContextKind(), "Text To Image");
        TySDMEvent click("Creation", feature, "click", "ellipse");
        click.AddSDMData("ui.view_type", kViewType);
        LogGenerativeEvent(click);
        if (const Utils<IContextBarHUDPanelMgr> manager; manager)
            manager->UpdateOptionsMenu(true);
        const auto* lmEvent = dynamic_cast<const LmEvent*>(event);
        if (auto* node = lmEvent ? lmEvent->GetNode() : nullptr)
            OpenBelow(*node);
        return true;
    }

private:
    /// One options menu is open at a time.
    static void OpenBelow(lumoui::ui::UI_Node& button)
    {
        static lumoui::IntrusivePtr<PopupMenuNode> open;
        ApplicationMenus* application = ApplicationMenus::Current();
        lumoui::ui::UI_RootNode* root = button.GetRootNode();
        if (!application || !root || !application->menus.HasMenu(kContextBarOptionsMenu))
            return;
        if (open)
            open->Close();
        const lumoui::PointF at = button.ConvertToRoot({0, button.GetBounds().height});
        open = PopupMenuNode::Open(
            *root, application->menus, kContextBarOptionsMenu, at, [](PopupMenuNode::Exit) { open = nullptr; }, nullptr,
            button.GetBounds().height);
    }
};

constexpr ImplementationOf<IEventHandler> kContextBarHUDPromptEditBoxEHImpl{137413};
constexpr ImplementationOf<IEventHandler> kContextBarHUDWindowEHImpl{137400};
constexpr ImplementationOf<IEventHandler> kContextBarPopupMenuPopupEHImpl{137414};

} // namespace

TySDMEvent ContextBarPromptLaunch(const std::string& prompt, ContextKind kind, IZekGenAIUtils& generative)
{
    const bool fill = (kind == kGeneratedImage || kind == kGeneratedImageAlternate)
                      && generative.IsGenerativeEffectAsset(kInvalidUIDRef);
    const std::string action = NameOf(kContextBarHUDKindGenActionMap, kind);
    const bool effect = action == "generateEffect" || fill;
    // Generated text is its own feature, as the Generate button names it.
    std::string feature = kind == kGenExpand ? "Gen Expand" : kind == kGenerateText ? "Generate Text" : "Text To Image";
    if (effect)
        feature = "Gen Fill";
    TySDMEvent event("Creation", feature, "enter", "generate");
    event.AddSDMData("ui.view_type", kViewType);
    if (kind == kGenExpand)
        event.AddSDMData("content.name", prompt.empty() ? "without_prompt" : "with_prompt");
    if (action == "generateExpand" && !fill) {
        generative.ExpandImage(prompt);
    } else if (effect) {
        std::string category;
        generative.GetGenerativeEffectTarget(&category);
        event.AddSDMData("content.category", category);
        generative.GenerateEffect({{"prompt", prompt}});
    } else if (kind == kGenerateText) {
        generative.GenerateText(prompt);
    } else {
        // An empty prompt is refused there, and nothing is sent.
        generative.GenerateImage(prompt);
    }
    generative.ShowGenAIPanel();
    return event;
}

REGISTER_IMPLEMENTATION(ContextBarHUDPromptEditBoxEH, kContextBarHUDPromptEditBoxEHImpl);
REGISTER_IMPLEMENTATION(ContextBarHUDWindowEH, kContextBarHUDWindowEHImpl);
REGISTER_IMPLEMENTATION(ContextBarPopupMenuPopupEH, kContextBarPopupMenuPopupEHImpl);

/// The bar's prompt boxes, its window's panel and its options button, named by their view resources.
const BossClass kContextBarHUDPromptEditBoxBoss{
    IdFromName<ClassID>("ContextBarHUDPromptEditBoxBoss"), kTextWidgetBoss, {kContextBarHUDPromptEditBoxEHImpl}};
const BossClass kContextBarHUDWindowPanelBoss{
    IdFromName<ClassID>("ContextBarHUDWindowPanelBoss"), kPanelWidgetBoss, {kContextBarHUDWindowEHImpl}};
const BossClass kContextBarPopupMenuButtonBoss{
    IdFromName<ClassID>("ContextBarPopupMenuButtonBoss"), kIconButtonWidgetBoss, {kContextBarPopupMenuPopupEHImpl}};
