#include "plugin/touch/TouchWSSwitcher.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/document/ITouchModePresentation.h"
#include "hostlib/extensions/ILegacyExtensionServices.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/IPrivateTarnUtils.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/app/TouchTopLevelWindow.h"
#include "platform/lumo/controls/popups/ToolTip.h"
#include "platform/windows/system/System.h"
#include "platform/windows/window/Windows.h"
#include "plugin/feedback/document/api/FindPresCriteria.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"
#include "plugin/touch/api/TouchIds.h"
#include "plugin/touch/api/TyTouchFrontisController.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr ImplementationOf<ITouchWSSwitcher> kTouchWSSwitcherImpl{137292};

/// The two landscape orientations, which the display keeps to while the touch workspace shows.
constexpr auto kLandscapeOnly =
    ORIENTATION_PREFERENCE(ORIENTATION_PREFERENCE_LANDSCAPE | ORIENTATION_PREFERENCE_LANDSCAPE_FLIPPED);

InterfacePtr<IPaletteWorkspace> Workspaces()
{
    return FromSingleton<IPaletteWorkspace>(kPanelMgrBoss);
}

void SetSwitching(bool switching)
{
    if (const Utils<ITouchWSUtils> touch; touch)
        touch->SetSwitchingFlag(switching);
}

/// Tells whoever listens on the session workspace that the mode is now `mode`.
void AnnounceMode(std::int32_t mode)
{
    if (const auto workspace = FromWorkspace<IZqUnknown>(IZqUnknown::kIID))
        BroadcastChange(workspace.get(), ITouchWSSwitcher::kModeChange, ITouchWSSwitcher::kIID, &mode);
}

/// The Japanese interface's own editions have their own classic workspace.
bool IsSpecialLocale()
{
    const ZqLocaleId locale = WLocaleSetting::GetLocale();
    const auto variant = std::uint8_t(locale.featureSet & 0xFF);
    return (variant == 0xFE || variant == 0x01) && WLocaleSetting::GetSystemScript() == ScriptCode::kRoman
           && locale.GetUIScript() == ScriptCode::kRoman;
}

/// Closes the extension's panel unless it stands in one of the states given.
void HideExtensionPanelUnless(const char* extension, std::initializer_list<IExtensionPanel::State> keep)
{
    const auto extensions = FromSession<ILegacyExtensionServices>();
    const auto panel = extensions ? extensions->QueryExtensionPanel(ZqString::Literal(extension)) : nullptr;
    if (panel && std::ranges::find(keep, panel->GetPanelState()) == keep.end())
        panel->HidePanel();
}

void SetPalettesVisible(bool show)
{
    if (const Utils<IPrivateTarnUtils> palettes; palettes)
        palettes->SetPalettesVisible(show);
}

/// The open documents, in the order they opened.
std::vector<IDocument*> OpenDocuments()
{
    std::vector<IDocument*> documents;
    if (const auto list = FromApplication<IOpenDocumentList>())
        for (std::int32_t index = 0; index < list->GetDocCount(); ++index)
            if (IDocument* document = list->GetNthDoc(index))
                documents.push_back(document);
    return documents;
}

/// The title of the frame that shows the touch window; empty without one.
std::u16string TouchWindowTitle(ITouchWSUtils* touch)
{
    auto* window = touch ? touch->GetTouchTopLevelWindow() : nullptr;
    const HWND frame = window ? window->GetNativeWindow() : nullptr;
    if (!frame)
        return {};
    std::u16string title(std::size_t(std::max(GetWindowTextLengthW(frame), 0)), u'\0');
    title.resize(std::size_t(std::max(GetWindowTextW(frame, title.data(), int(title.size()) + 1), 0)));
    return title;
}

bool IsHomeScreenWorkspace(const ZqString& name)
{
    const Utils<IHomeScreenUtils> home;
    return home && home->IsSpecialWorkspaceName(name);
}

} // namespace

REGISTER_IMPLEMENTATION(TouchWSSwitcher, kTouchWSSwitcherImpl);
const AddIn kTouchWSSwitcherOnSession{kSessionBoss, {kTouchWSSwitcherImpl}};

ZqString TouchWSSwitcher::GetTouchWorkspaceName(std::int32_t kind) const
{
    if (kind != kTouchNameKind)
        return {};
    return ZqString::Key("TouchDefWSName").Translated();
}

bool TouchWSSwitcher::IsTouchWorkspaceName(const ZqString& name) const
{
    return name.IsEqual(GetTouchWorkspaceName(kTouchNameKind));
}

bool TouchWSSwitcher::GetTouchWorkspaceNames(std::vector<ZqString>& names) const
{
    names.clear();
    names.push_back(GetTouchWorkspaceName(kTouchNameKind));
    return true;
}

bool TouchWSSwitcher::SetWorkspaceMode(std::int32_t mode)
{
    if (mode == currentMode_)
        return false;

    SetSwitching(true);
    currentMode_ = mode;
    if (mode == kWorkspaceModeTouch)
        SetDisplayAutoRotationPreferences(kLandscapeOnly);
    TyTouchFrontisController::Initialize();
    if (const Utils<ITouchWSUtils> touch; touch)
        touch->SetTouchDPISelection(mode == kWorkspaceModeTouch);
    // Extension panels are laid out at the one scale of the interface in either workspace here, so the switch has no
    // scale of its own to hand them.
    ApplyModeViewSettings(saved_, mode);
    if (mode == kWorkspaceModeTouch)
        EnterTouch();
    else
        LeaveTouch();
    TyTouchFrontisController::ShowTouchViews(mode == kWorkspaceModeTouch);
    // What the pointer rested on has gone with the workspace that showed it, and so goes its tool tip, or the wait
    // for one; the pointer has not moved, so nothing else tells the tip.
    lumoui::controls::ToolTip::HideAll();
    SetSwitching(false);
    return true;
}

void TouchWSSwitcher::EnterTouch()
{
    const Utils<ITouchWSUtils> touch;
    classicTitle_ = TouchWindowTitle(touch.get());
    if (touch)
        touch->MaximizeTouchWindow();
    if (const auto workspaces = Workspaces()) {
        const ZqString active = workspaces->GetActiveWorkspaceName();
        if (!IsTouchWorkspaceName(active))
            classicName_ = active;
    }
    // The palettes give way to the touch containers.
    SetPalettesVisible(false);
    AnnounceMode(kWorkspaceModeTouch);
    if (touch)
        touch->ShowAllTouchContainers(true, true);
    TyTouchFrontisController::SelectToolInToolBar(nullptr);
    if (const auto deleteButton = FromSession<IObserver>(kTouchWSDeleteButtonObserverIID))
        deleteButton->AutoAttach();
    HideExtensionPanelUnless("com.corvane.Plateshelf.touch", {IExtensionPanel::kClosed});
}

void TouchWSSwitcher::LeaveTouch()
{
    if (PaletteRefUtils::IsEntirePaletteSystemHidden())
        PaletteRefUtils::ShowHideEntirePaletteSystem(1);
    AnnounceMode(currentMode_);
    // The frame no longer names the touch workspace's document.
    if (const Utils<ITouchWSUtils> touch; touch && !classicTitle_.empty())
        touch->SetTouchWindowTitle(classicTitle_);
    if (const auto deleteButton = FromSession<IObserver>(kTouchWSDeleteButtonObserverIID))
        deleteButton->AutoDetach();
    TyTouchFrontisController::ShowTouchHelp(false);
    if (const Utils<ITouchWSUtils> touch; touch)
        touch->ShowAllTouchContainers(false, false);
    SetPalettesVisible(true);
    ActivateLayoutSelectionTool();
    HideExtensionPanelUnless("com.corvane.pellow.OnBoarding", {IExtensionPanel::kClosed, IExtensionPanel::kNotRunning});
}

void TouchWSSwitcher::ActivateLayoutSelectionTool()
{
    const Utils<IToolBoxUtils> tools;
    if (!tools)
        return;
    if (const auto tool = tools->QueryToolByClass(kLayoutToolClass))
        (void)tools->SetActiveToolAndNotify(tool.get(), kLayoutToolClass);
}

void TouchWSSwitcher::CaptureViewSettings(ClassicViewSettings& settings)
{
    const Utils<Facade::IUserInterfacePreferencesFacade> facade;
    if (!facade)
        return;
    settings.hostPref2110 = facade->GetHostChoicePreference();
    settings.showContentGrabber = facade->GetShowContentGrabber();
}

void TouchWSSwitcher::ApplyModeViewSettings(ClassicViewSettings& settings, std::int32_t mode)
{
    const Utils<Facade::IUserInterfacePreferencesFacade> facade;
    if (mode == kWorkspaceModeTouch) {
        CaptureViewSettings(settings);
        ApplyHostPref2110(0);
        if (facade)
            (void)facade->SetShowContentGrabber(false);
        // A view's preview mode here is only on or off, which entering touch leaves as it is; the bleed and slug
        // modes that it would bring back to the preview are the application's screen modes, not a view's.
        return;
    }
    ApplyHostPref2110(settings.hostPref2110);
    if (facade)
        (void)facade->SetShowContentGrabber(settings.showContentGrabber);
}

void TouchWSSwitcher::ApplyHostPref2110(std::int32_t value)
{
    const Utils<Facade::IUserInterfacePreferencesFacade> facade;
    if (!facade)
        return;
    // A step of the switch, not one of the user's: it goes into the history as no step of its own.
    const CmdUtils::AutoUndoSequencePtr sequence;
    (void)facade->SetHostChoicePreference(value);
}

void TouchWSSwitcher::RestoreClassicViewSettings()
{
    ApplyModeViewSettings(saved_, kWorkspaceModeClassic);
}

ZqString TouchWSSwitcher::GetClassicWorkspaceName() const
{
    // The home screen's own workspace is not one to go back to: the start-up workspace takes its place.
    if (!classicName_.IsEmpty() && !IsHomeScreenWorkspace(classicName_))
        return classicName_;
    // The workspace the application starts with, once the person has made a classic one the start.
    const Utils<IHomeScreenUtils> home;
    // It may be recorded by its key, which names it in the language of this start.
    ZqString name = home ? home->GetStartupWorkspaceName().Translated() : ZqString();
    if (name.IsEmpty() || IsTouchWorkspaceName(name))
        name = IsSpecialLocale() ? ZqString::Literal("Essentials J")
                                 : ZqString::Key("PW_StartupWorkspaceFileName").Translated();
    name.SetTranslatable(false);
    return name;
}

bool TouchWSSwitcher::LoadTouchWorkspace(bool showHelp)
{
    const auto workspaces = Workspaces();
    if (!workspaces)
        return false;
    const bool loaded =
        workspaces->LoadWorkspace(GetTouchWorkspaceName(kTouchNameKind), IPaletteWorkspace::kSupplied, false);
    if (loaded && showHelp)
        TyTouchFrontisController::ShowTouchHelp(true);
    return loaded;
}

bool TouchWSSwitcher::LoadClassicWorkspace(const ZqString& name)
{
    ASSERT(currentMode_ == kWorkspaceModeTouch);
    RestoreClassicLayoutWidgets();
    const ZqString wsName = name.IsEmpty() ? GetClassicWorkspaceName() : name;
    ASSERT(!wsName.IsEmpty());
    // The home screen shows when its own workspace is the one gone back to, and gives way otherwise.
    if (const Utils<IHomeScreenUtils> home; home)
        home->ShowHomeScreen(home->IsSpecialWorkspaceName(wsName));
    const auto workspaces = Workspaces();
    const bool loaded = workspaces && workspaces->LoadWorkspace(wsName, IPaletteWorkspace::kSupplied, false);
    SetDisplayAutoRotationPreferences(ORIENTATION_PREFERENCE_NONE);
    ResetClassicDocumentWindows();
    // The caller learns whether the classic workspace is there to return to.
    return loaded;
}

void TouchWSSwitcher::RestoreClassicLayoutWidgets()
{
    const Utils<IDocumentUIUtils> documents;
    if (!documents)
        return;
    for (IDocument* document : OpenDocuments()) {
        std::vector<IDocumentPresentation*> layouts;
        (void)documents->FindPresentationsForDocument(document, layouts, &FindPresCriteria::is_layout, {});
        for (IDocumentPresentation* presentation : layouts) {
            const InterfacePtr<ITouchModePresentation> window{presentation};
            if (!window) {
                ASSERT_FAIL("DocumentPresentation");
                continue;
            }
            // The window's own controls come back. Its layout view has no rulers or scroll bars beside it here: the
            // view takes the whole window again as it goes back into it.
            window->ShowClassicWorkspaceWidgets(true);
        }
    }
}

void TouchWSSwitcher::ResetClassicDocumentWindows()
{
    const Utils<IDocumentUIUtils> documents;
    if (!documents)
        return;
    for (IDocument* document : OpenDocuments())
        documents->ApplyToDocumentPresentations(document);
    if (IDocumentPresentation* active = documents->GetActiveDocumentPresentation()) {
        if (IZqUnknown* view = active->GetViewBoss())
            if (const Utils<IToolBoxUtils> tools; tools)
                tools->EnableToolsForViewClass(static_cast<std::int32_t>(GetClass(view)));
        active->WindowActivated();
    }
    ActivateLayoutSelectionTool();
}
