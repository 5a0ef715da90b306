#include "plugin/shell/application/TyOstrelUI_IApplicationDelegate.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IApplicationRun.h"
#include "hostlib/session/application/IEnvironment.h"
#include "hostlib/widgets/tips/IToolTipService.h"
#include "platform/lumo/app/DocParserFactory.h"
#include "platform/lumo/app/Locale.h"
#include "platform/lumo/app/ProcessBeginEndNotificationRegistry.h"
#include "platform/lumo/controls/popups/Popup.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/ui/UI_MessageBox.h"
#include "platform/lumo/ui/window/UI_MainThreadLoop.h"
#include "plugin/shell/application/DebugSwitches.h"
#include "plugin/shell/application/TyOstrelApp.h"
#include "plugin/shell/application/api/ProductSettings.h"
#include "plugin/shell/frame/api/FrameMessageHandler.h"
#include "plugin/shell/hang_monitor/api/IHangMonitor.h"

#include <new>
#include <string>

namespace {

using nalu::app::ProcessBeginEndNotificationRegistry;

REGISTER_IMPLEMENTATION(TyOstrelUI_IApplicationDelegate, kApplicationDelegateImpl);
const AddIn kOnApplication{kApplicationBoss, {kApplicationDelegateImpl}};
constexpr float kMessageBoxTextButtonHeight = 26.0f;

/// The leading number of the branding text, a year with an optional suffix in parentheses.
std::int32_t BrandingVersion()
{
    try {
        return std::stoi(ProductSettings::kBrandingText);
    } catch (const std::logic_error&) {
        return 0;
    }
}

ProcessBeginEndNotificationRegistry::Entries ProcessBeginEntries()
{
    using namespace nalu::app;
    return {
        {kAppShortName, std::u16string(ProductSettings::kShortName)},
        {kAppMajorVersion, ProductSettings::kMajorVersion},
        {kAppMinorVersion, ProductSettings::kMinorVersion},
        {kAppPatchVersion, ProductSettings::kPatchVersion},
        {kSuiteVersion, ProductSettings::kMajorVersion},
        {kSuiteBrandingVersion, BrandingVersion()},
        {kSuiteBrandingMinorVersion, 0},
        {kAppBuildNumber, 1},
        {kAppIsHeadless, false},
    };
}

std::u16string FrameworkAppName()
{
    const ZqLocaleId locale = WLocaleSetting::GetLocale();
    if (locale.IsProductFS(ProductFeatureSet::kQuirel))
        return u"quirel";
    if (locale.IsProductFS(ProductFeatureSet::kTessaryServer))
        return u"tessaryserver";
    return u"tessary";
}

void InitializeFrameworkLocale()
{
    const ZqLocaleId locale = WLocaleSetting::GetLocale();
    if (locale == ZqLocaleId{})
        lumocore::Locale::Initialize(u"en_US", u"");
    else
        lumocore::Locale::Initialize(lumocore::ToUTF16(locale.GetUserInterfaceLocaleName()), u"");
}

nalu::app::AppInitArgs MakeInitArgs()
{
    nalu::app::AppInitArgs args;
    args.registerFrameworkCommands = true;
    if (const auto environment = FromSession<IEnvironment>())
        args.instance = args.classInstance = environment->GetModuleInstance();
    args.appName = FrameworkAppName();
    return args;
}

} // namespace

TyOstrelUI_IApplicationDelegate::TyOstrelUI_IApplicationDelegate(IZqUnknown* boss)
    : CZqUnknown(boss)
    // The application is this object's own boss: held without a reference, it outlives the application object.
    , app_(new (std::nothrow) TyOstrelApp(InterfacePtr<IHostApplication>(this).get()))
{
}

TyOstrelUI_IApplicationDelegate::~TyOstrelUI_IApplicationDelegate() = default;

void TyOstrelUI_IApplicationDelegate::RunApplication()
{
    if (!app_)
        return;
    auto& notifications = ProcessBeginEndNotificationRegistry::Instance();
    notifications.NotifyProcessBegin(ProcessBeginEntries());
    lumocore::config::SetAppIsHeadless(false);
    lumocore::debug::DebugDatabase::Get().SetEntry("UseCorvaneInterfaceFont", kDebugSwitchOff);

    // What other threads hand the main one, the hang monitor's renewals among them, runs in the main loop; the loop
    // lives until the framework has ended and the monitor's thread with it.
    const lumoui::ui::UI_MainThreadLoop mainThreadLoop;
    nalu::app::AppInitArgs args = MakeInitArgs();
    InitializeFrameworkLocale();
    app_->Initialize(args, u"", false);

    if (const auto run = FromApplication<IApplicationRun>())
        run->Run();

    notifications.NotifyProcessEnd({{nalu::app::kProcessExitStatus, 0}});
    lumoui::ui::UI_MessageBox::SetTextButtonHeightV5(kMessageBoxTextButtonHeight);
}

bool TyOstrelUI_IApplicationDelegate::CreateMainFrame()
{
    return app_ && app_->CreateMainFrame();
}

void TyOstrelUI_IApplicationDelegate::StartupUserInterface()
{
    if (app_)
        app_->StartupUserInterface();
}

void TyOstrelUI_IApplicationDelegate::BringApplicationToFront()
{
    if (app_)
        app_->BringFrameToFront();
}

void TyOstrelUI_IApplicationDelegate::ShutdownUserInterface()
{
    // A pop-up left open would outlive the window it belongs to.
    lumoui::controls::DismissPopupWindows();
    // Neither a tip nor a registered text may outlive the widgets it was for.
    if (const auto tips = FromSession<IToolTipService>(); tips)
        tips->Shutdown();
    if (app_)
        app_->CloseMainFrame();
}

void TyOstrelUI_IApplicationDelegate::TerminateFramework()
{
    // Its thread must end before the module does.
    tessary::GetHangMonitor().Stop();
    if (app_)
        app_->Terminate();
    lumocore::xml::ResetParserFactory();
}

void TyOstrelUI_IApplicationDelegate::RunEventLoop()
{
    if (!app_)
        return;
    // The application is up: from now on the main thread is watched, and its stack is sent if the system recovers
    // the process.
    tessary::GetHangMonitor().Start();
    tessary::RegisterWindowsErrorRecovery(nullptr);
    app_->RunMainLoop();
}

void TyOstrelUI_IApplicationDelegate::EndEventLoop()
{
    if (app_)
        app_->EndEventLoop();
}

std::u16string TyOstrelUI_IApplicationDelegate::GetAppMajorVersionString() const
{
    return app_ ? app_->GetAppMajorVersionString() : std::u16string();
}

std::u16string TyOstrelUI_IApplicationDelegate::GetOpenFilesMappingBase() const
{
    return FrameMessageHandler::OpenFilesMappingBase(GetAppMajorVersionString());
}
