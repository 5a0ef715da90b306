/*
 * Fits the framework's application to the host: creation hooks supply its services, and the name,
 * version and folder queries answer from host settings. InitApplication lets the framework start
 * first, then installs the callbacks and the theme; TerminateApplication takes them out again
 * before the framework stops. One of those callbacks holds a plain pointer to this object, so the
 * two methods must be kept in step. Most host services are looked up at the time of use, and a
 * missing one turns that step into a no-op.
 */
#include "plugin/shell/application/TyOstrelApp.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/Resources.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IEnvironment.h"
#include "hostlib/session/application/ITouchWSSwitcher.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "libs/svgterse/SVGHandler.h"
#include "platform/lumo/app/ModuleInfo.h"
#include "platform/lumo/app/TouchInput.h"
#include "platform/lumo/core/Configuration.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/windows/system/System.h"
#include "plugin/shell/application/DebugSwitches.h"
#include "plugin/shell/application/LmErrorManager.h"
#include "plugin/shell/application/TarnTestWorkspace.h"
#include "plugin/shell/application/Ty_YLTDocParser.h"
#include "plugin/shell/application/WorkspaceBorderPanelCreator.h"
#include "plugin/shell/application/api/ProductSettings.h"
#include "plugin/shell/frame/api/FrameMessageHandler.h"
#include "plugin/shell/localization/api/FrontisLocalizer.h"
#include "plugin/workspaces/preferences/api/ITouchWorkspacePrefs.h"

#include <new>

namespace {

// The framework's debug database is searched by this exact text.
constexpr char kAccessibilitySupportEntry[] = "lumoui.accessibility_support_enabled";

// Decimal digits and the minus sign are ASCII, so each char widens to the same UTF-16 unit: 12
// becomes u"12".
std::u16string Number(std::int32_t number)
{
    const std::string text = std::to_string(number);
    return {text.begin(), text.end()};
}

} // namespace

TyOstrelApp::TyOstrelApp(IHostApplication* hostApp)
    : hostApp_(hostApp)
{
    ReadHandOverMessages();
}

TyOstrelApp::~TyOstrelApp()
{
    // Called here and not left to the base destructor, since virtual calls reach this class's
    // overrides only until this body ends.
    Terminate();
}

void TyOstrelApp::ReadHandOverMessages()
{
    const auto environment = FromSession<IEnvironment>();
    // Without an environment both message numbers stay 0.
    if (!environment)
        return;
    openFilesMessage_ = environment->GetOpenFilesMessage();
    uriInvocationMessage_ = environment->GetURIInvocationMessage();
}

std::unique_ptr<lumocore::config::ErrorManager> TyOstrelApp::CreateErrorManager()
{
    // When memory runs out, the non-throwing new yields null, and the caller gets an empty pointer
    // and no exception. The parser factory and the workspace are made the same way.
    return std::unique_ptr<lumocore::config::ErrorManager>(new (std::nothrow) lumocore::config::LmErrorManager);
}

std::unique_ptr<lumocore::config::Localizer> TyOstrelApp::CreateLocalizer()
{
    // A missing dictionary does not stop the start: the localizer is then returned without the
    // framework's texts.
    auto localizer = CreateFrontisLocalizer();
    // The framework's texts come from its dictionary, in the interface language when there is one for it.
    if (const auto dictionary = Resources::Find("localization", "Framework.dict"); localizer && dictionary)
        localizer->LoadDictionary(dictionary->GetPath().u16string());
    return localizer;
}

void TyOstrelApp::CreateParserFactory(std::unique_ptr<lumocore::xml::DocParserFactory>& factory)
{
    // Whatever factory the caller already held is destroyed and replaced.
    factory.reset(new (std::nothrow) Ty_YLTDocParser);
}

lumocore::IntrusivePtr<nalu::workspace::Workspace> TyOstrelApp::CreateWorkspace()
{
    return new (std::nothrow) TarnTestWorkspace;
}

void TyOstrelApp::RegisterTabCreators(nalu::workspace::Workspace& workspace)
{
    workspace.RegisterTabCreator(lumocore::MakeRef<Ty::workspace::WorkspaceBorderPanelCreator>());
}

void TyOstrelApp::RegisterUIModules()
{
    // The property-model layout and metadata libraries come before and after these once the framework has them.
    auto* nodes = lumoui::ui::UI_NodeManager::Get(true);
    nodes->InitializeModule(nalu::workspace::ModuleInfo::Get());
    nodes->InitializeModule(nalu::ModuleInfo::Get());
}

bool TyOstrelApp::InitApplication(nalu::app::AppInitArgs& args)
{
    // Must come before the base call, which receives these arguments.
    args.showSplashScreen = false;
    // The result is only kept for the return; the steps below run whatever it is.
    const bool initialized = OS_AppBase::InitApplication(args);
    lumocore::debug::SetDisableFileWrites(true);
    auto& debug = lumocore::debug::DebugDatabase::Get();
    debug.SetFileWritesDisabled(true);

    auto* nodes = lumoui::ui::UI_NodeManager::Get(true);
    // The callback captures this object, while the node manager lives longer, so
    // TerminateApplication has to remove it.
    nodes->InstallApplicationActivationChangedFunction([this](bool active) { DoAppActiveStateChanged(active); });
    nodes->SetSVGHandler(svgterse::SVGHandler::Create());

    // Only a missing entry is filled in. A value set earlier wins, even one that switches the
    // support off.
    if (!debug.FindEntry(kAccessibilitySupportEntry))
        debug.SetEntry(kAccessibilitySupportEntry, kDebugSwitchOn);

    // The handler is static and captures nothing, as it finds the services it needs on each call.
    lumoui::touch::OS_TouchKeyboardManager::GetInstance().InstallPhysicalKeyboardChangeFunction(
        [](bool attached) { return PhysicalKeyboardChanged(attached); });
    // Holds for the whole process: the display may turn between the two landscape positions, but
    // not to portrait on its own.
    SetDisplayAutoRotationPreferences(
        ORIENTATION_PREFERENCE(ORIENTATION_PREFERENCE_LANDSCAPE | ORIENTATION_PREFERENCE_LANDSCAPE_FLIPPED));
    lumoui::theme::InitializeColorTheme();
    return initialized;
}

bool TyOstrelApp::PhysicalKeyboardChanged(bool attached)
{
    // Taking the keyboard off a tablet brings the touch workspace, and putting it back the classic one, unless the
    // user has turned that off or is answering a dialog.
    if (const auto prefs = FromWorkspace<ITouchWorkspacePrefs>(); prefs && !prefs->GetAutoSwitch())
        return true;
    // A keyboard change during a modal dialog is dropped, not put off: the workspace stays as it
    // is when the dialog closes.
    if (const auto dialogs = FromApplication<IDialogManager>(); dialogs && dialogs->IsModalDialogUp())
        return true;
    const auto switcher = FromSession<ITouchWSSwitcher>();
    if (!switcher)
        return true;
    // The mode is compared with the target, so a repeated notice does nothing: a detach in touch
    // mode matches neither branch. A mode that is neither touch nor classic would be left by
    // either change.
    const std::int32_t mode = switcher->GetWorkspaceMode();
    const Utils<ITouchWSUtils> touch;
    // The outcome of the switch is not looked at, so the event is logged even if loading failed.
    if (!attached && mode != ITouchWSSwitcher::kWorkspaceModeTouch) {
        (void)switcher->LoadTouchWorkspace(false);
        if (touch)
            touch->LogTouchEvent("TWSSwitchWS", "SwitchToTouchAutoKB");
    } else if (attached && mode != ITouchWSSwitcher::kWorkspaceModeClassic) {
        (void)switcher->LoadClassicWorkspace({});
        if (touch)
            touch->LogTouchEvent("TWSSwitchWS", "SwitchToClassicAutoKB");
    }
    return true;
}

void TyOstrelApp::TerminateApplication()
{
    // Removed first, so that a keyboard change during the teardown cannot start a workspace
    // switch.
    lumoui::touch::OS_TouchKeyboardManager::GetInstance().InstallPhysicalKeyboardChangeFunction(nullptr);
    lumoui::theme::UninitializeColorTheme();
    // The node manager outlives this object.
    if (auto* nodes = lumoui::ui::UI_NodeManager::Get(false))
        nodes->InstallApplicationActivationChangedFunction(nullptr);
    svgterse::SVGHandler::ClearDocuments();
    // The base goes last, the reverse of InitApplication, so that the framework is still up while
    // the steps above use it.
    OS_AppBase::TerminateApplication();
}

bool TyOstrelApp::DoMyCommand(std::uint32_t /*command*/)
{
    // The framework here sends no commands of its own to the application object: the host's actions run through
    // its menus and shortcuts, so there is no command number to map to one.
    return false;
}

bool TyOstrelApp::DoMyEnablement(std::uint32_t /*command*/, bool enabled)
{
    // Keeps the state that the framework proposes, in line with DoMyCommand, which handles no
    // command.
    return enabled;
}

std::u16string TyOstrelApp::GetAppName() const
{
    // The feature set is read on each call; a set without a case of its own gets the server's
    // name.
    switch (WLocaleSetting::GetLocale().GetProductFS()) {
    case ProductFeatureSet::kTessary:
    case ProductFeatureSet::kAllProducts:
        return u"Tessary";
    case ProductFeatureSet::kQuirel:
        return u"Quirel";
    default:
        return u"TessaryServer";
    }
}

std::u16string TyOstrelApp::GetAppVersionString() const
{
    // The parts are joined without padding: major 3 and minor 2 would give "3.2".
    return Number(ProductSettings::kMajorVersion) + u"." + Number(ProductSettings::kMinorVersion);
}

std::u16string TyOstrelApp::GetAppMajorVersionString() const
{
    // The minor version is left out on purpose of the format: 3.2 would give "3.0" here.
    return Number(ProductSettings::kMajorVersion) + u".0";
}

std::u16string TyOstrelApp::GetCompanyName() const
{
    return u"Corvane";
}

std::u16string TyOstrelApp::GetAppBuildString() const
{
    return Number(ProductSettings::kBuildNumber);
}

std::u16string TyOstrelApp::GetAppDataFolder() const
{
    // Taken from the host, so that the framework's files follow the host's profile.
    return FileUtils::GetAppRoamingDataFolder().GetPath().u16string();
}
