#include "host/app/Tessary.h"

#include "host/app/MainLoop.h"
#include "host/app/driver/Driver.h"
#include "host/app/menus/DocumentMenus.h"
#include "host/app/menus/FrameMenuBar.h"
#include "host/app/menus/HostMenus.h"
#include "host/app/menus/SelectionMenus.h"
#include "host/app/menus/StyleMenus.h"
#include "host/app/menus/ViewMenus.h"
#include "host/app/menus/WorkflowMenus.h"
#include "host/app/session/FrameAlerts.h"
#include "host/app/session/HostEnvironment.h"
#include "host/app/session/HostSession.h"
#include "host/app/session/PlugInModule.h"
#include "host/app/session/RunOperation.h"
#include "host/app/session/SessionUsage.h"
#include "host/app/startup/AppRestart.h"
#include "host/app/startup/CommandLine.h"
#include "host/app/startup/FirstPaint.h"
#include "host/app/startup/MainWindow.h"
#include "host/app/startup/SecondLaunch.h"
#include "host/app/startup/StartupError.h"
#include "host/app/startup/StartupScale.h"
#include "host/app/startup/Version.h"
#include "host/scripting/MainScriptEngine.h"
#include "host/scripting/ScriptMenus.h"
#include "host/tools/HostTools.h"
#include "hostlib/base/DamagedResources.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/diagnostics/PerformanceLogger.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/selection/ISelectionSessionService.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IApplicationDelegate.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/alerts/WriteFailureAlert.h"
#include "platform/display/DesktopDisplay.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/app/TouchInput.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/sharing/SharedDesktop.h"
#include "platform/windows/sharing/SharedMemory.h"
#include "platform/windows/system/Shell.h"
#include "platform/windows/window/Windows.h"

#include <cstdlib>
#include <functional>
#include <iostream>

namespace {

/// The observer that tells the style-packs panel of changed styles follows the documents in front while the
/// program runs; the program starts and stops it itself.
void RunStylePackObserver(bool run)
{
    const InterfacePtr<ISelectionSessionService> observer{GetExecutionContextSession(),
                                                          kSmartStylesPanelSelectionObserverIID};
    if (!observer)
        return;
    run ? observer->Start() : observer->Stop();
}

/// A tablet: a touch screen, and no keyboard attached until a step of the driver attaches one.
void StartAsTouchMachine()
{
    lumoui::touch::TouchInputManager::GetInstance().SetInterfaceAvailable(
        lumoui::touch::TouchInputManager::kTouchScreen, true);
    lumoui::touch::OS_TouchKeyboardManager::GetInstance().SetPhysicalKeyboardAttached(false);
}

std::unique_ptr<display::Display> OpenDisplay(const CommandLine& line, std::optional<double> scale)
{
    const char* desktop = std::getenv("DISPLAY");
    if (line.headless || !desktop || !*desktop)
        return std::make_unique<display::OffscreenDisplay>(scale.value_or(1));
    try {
        return display::OpenDesktopDisplay(scale);
    } catch (const std::runtime_error& error) {
        throw StartupError(std::string(error.what()) + " (tessary --headless draws offscreen)");
    }
}

void ReportColdStart(const SessionDataBase& dataBase)
{
    if (const auto& setAside = dataBase.GetSetAsideFile())
        std::cerr << "tessary: the session file was damaged; it is kept as " << setAside->GetPath().string()
                  << " and Tessary starts afresh" << std::endl;
}

/// Once the loop runs, the user is told of what the start could not read: a session file set aside, in one alert;
/// installed files whose texts the built-in ones replace, in another; installed icons that cannot be drawn, in a third.
void TellOfStartProblemsLater(const SessionDataBase& dataBase)
{
    lumocore::threads::AsyncCallFromMainThread([setAside = dataBase.GetSetAsideFile()] {
        if (setAside)
            CAlert::WarningAlert(StringUtils::WithParameters(ZqString::Key("$$$/Session/Damaged"),
                                                             {ZqString::Literal(setAside->GetPath().string())}));
        // Texts have built-in ones to take their place, icons none: each kind is told what became of it.
        std::string texts;
        std::string icons;
        for (const TyFile& file : DamagedResources::Take()) {
            std::string& files = file.GetPath().extension() == ".svg" ? icons : texts;
            files += (files.empty() ? "" : ", ") + file.GetPath().string();
        }
        if (!texts.empty())
            CAlert::WarningAlert(
                StringUtils::WithParameters(ZqString::Key("$$$/Resources/Damaged"), {ZqString::Literal(texts)}));
        if (!icons.empty())
            CAlert::WarningAlert(
                StringUtils::WithParameters(ZqString::Key("$$$/Resources/DamagedIcons"), {ZqString::Literal(icons)}));
    });
}

// Once the loop runs, so that an alert about a file that cannot be opened is answered as any other.
void OpenLater(std::optional<DocumentMenus>& documents, const std::filesystem::path& document)
{
    lumocore::threads::AsyncCallFromMainThread([&documents, file = TyFile(document)] {
        // The program may be on its way out before the loop gets to it.
        if (documents)
            documents->Open(file);
    });
}

void OpenUriLater(const std::string& uri)
{
    lumocore::threads::AsyncCallFromMainThread([uri] { OpenApplicationUrl(uri); });
}

/// While it lives, what the plug-in is asked to open, a later launch's files among them, opens as documents.
class DocumentOpening {
public:
    DocumentOpening(std::optional<DocumentMenus>& documents, const CommandLine& line)
    {
        for (const auto& document : line.documents) {
            if (IsApplicationUrl(document))
                OpenUriLater(document);
            else
                OpenLater(documents, document);
        }
        SetDocumentOpener([&documents](const std::filesystem::path& document) { OpenLater(documents, document); });
    }
    ~DocumentOpening() { SetDocumentOpener(nullptr); }

    DocumentOpening(const DocumentOpening&) = delete;
    DocumentOpening& operator=(const DocumentOpening&) = delete;
};

// The running program keeps the session; this launch loads the plug-in only to learn the names that it reads.
int HandOverToFirst(HostSession& session, PlugInModule& module, const CommandLine& line)
{
    session.LoadPlugIn(module);
    const auto delegate = FromApplication<IApplicationDelegate>();
    const std::u16string openFilesBase = delegate ? delegate->GetOpenFilesMappingBase() : std::u16string();
    const int exitCode = second_launch::HandOver(line.documents, openFilesBase);
    session.EndWithoutSaving();
    return exitCode;
}

// The session is saved as the last thing the program does. When that fails the user is told, with the frame gone, and
// may try again or quit, keeping the session as it was last saved.
ErrorCode EndSession(HostSession& session)
{
    const FrameAlerts alerts;
    return session.End(
        [](ErrorCode error) { return AskToTryWriteAgainAtQuit(ZqString::Key("$$$/Session/NotSaved"), error); });
}

struct RunResult {
    int exitCode = 0;
    bool driverFailed = false;
};

// The host's run operation: the delegate makes the frame, starts the interface, shows it and runs its own event loop;
// the driver plays the script from inside that loop, and answers what the program asks on its way out. `started`
// runs once the interface is up, just before the loop.
RunResult RunDelegate(IApplicationDelegate& delegate, HostSession& session, DocumentMenus& documents,
                      display::Display& display, const HostState& state, std::optional<DriverScript> script,
                      std::optional<Driver>& driver, const std::function<void()>& started)
{
    RunResult result;
    const RunOperation run([&] {
        if (!delegate.CreateMainFrame()) {
            std::cerr << "tessary: the main frame cannot be opened" << std::endl;
            result.exitCode = 1;
            return;
        }
        std::optional<FrameAlerts> alerts;
        if (OpenedFrame())
            alerts.emplace();
        delegate.StartupUserInterface();
        session.StartServices(kLazyStartupShutdownService);
        delegate.BringApplicationToFront();
        std::optional<FrameMenuBar> menuBar;
        if (OpenedFrame() && ApplicationMenus::Current())
            menuBar.emplace(OpenedFrame(), *ApplicationMenus::Current());
        if (menuBar)
            documents.ShowIn(OpenedFrame(), *menuBar);
        if (script)
            driver.emplace(std::move(*script), display, state, OpenedFrame());
        if (driver)
            driver->SetExporter(
                [&documents](const std::filesystem::path& target) { documents.ExportFrontPdf(target); });

        // A driver takes every wait of the loop for its own.
        std::optional<FirstPaintReport> firstPaint;
        if (!driver)
            firstPaint.emplace();

        session_usage::LogLaunch();
        session.SetApplicationState(ApplicationState::kRunning);
        TellOfStartProblemsLater(session.DataBase());
        started();
        delegate.RunEventLoop();
        if (driver)
            driver->LoopEnded();
        firstPaint.reset();
        session.SetApplicationState(ApplicationState::kQuitting);
        session_usage::LogExit();
        if (driver)
            driver->CheckAtExit();
        result.driverFailed = driver && driver->Failed();
        documents.LeaveFrame();
        menuBar.reset();

        // The arrangement kept as the interface shuts down may fail to be written: that is asked about over the frame.
        delegate.ShutdownUserInterface();
        alerts.reset();
        delegate.TerminateFramework();
    });
    delegate.RunApplication();
    return result;
}

RunResult RunOwnWindow(HostSession& session, display::Display& display, const HostState& state,
                       std::optional<DriverScript> script, std::optional<Driver>& driver,
                       const std::function<void()>& started)
{
    const MainWindow window;
    session.StartServices(kLazyStartupShutdownService);
    if (script)
        driver.emplace(std::move(*script), display, state, window.Handle());

    session.SetApplicationState(ApplicationState::kRunning);
    RunResult result;
    started();
    result.exitCode = MainLoop::Run();
    if (driver)
        driver->LoopEnded();
    result.driverFailed = driver && driver->Failed();
    return result;
}

int Run(const CommandLine& line)
{
    // Read first, so that a broken script changes nothing.
    std::optional<DriverScript> script;
    if (line.drive)
        script = DriverScript::ReadFile(*line.drive);

    const Profile profile(line.profile.value_or(Profile::DefaultFolder()));
    // One program runs on a profile; a later launch meets it here and hands it what it was asked to open.
    const windows::SharedDesktop desktop(profile.Folder());
    // The fonts are read while the plug-in loads and the interface is made, rather than as its first text is drawn.
    if (desktop.IsFirst())
        lumoui::scrivet::StartFontSetup();
    windows::ScopeMappingNames(profile.Folder().string());
    PlugInModule module(PlugInModule::DefaultFile());
    // Gone after the plug-in is unloaded, before its module is: its actions hold the plug-in's code.
    ApplicationMenus menus;
    HostState state;
    HostSession session(profile);
    std::optional<DocumentMenus> documents;
    // With no document open the history in front is the session's own.
    const HostMenus hostMenus(
        menus, [] { return OpenedFrame(); },
        [&session, &documents] {
            const UIDRef sessionTarget(&session.DataBase().GetDataBase(), kInvalidUID);
            return documents ? documents->UndoTarget(sessionTarget) : sessionTarget;
        });
    const SelectionMenus selectionMenus(menus);
    const StyleMenus styleMenus(menus);
    const ViewMenus viewMenus(menus);
    const host_tools::ToolActions toolActions(menus);
    const ScriptMenus scriptMenus(menus, [] { return OpenedFrame(); });
    const WorkflowMenus workflowMenus(menus);
    if (!desktop.IsFirst())
        return HandOverToFirst(session, module, line);
    ReportColdStart(session.DataBase());
    if (line.touch)
        StartAsTouchMachine();
    session.LoadPlugIn(module);
    session.StartServices(kStartupShutdownService);
    RunStylePackObserver(true);
    documents.emplace(menus, [] { return OpenedFrame(); });
    std::optional<MainScriptEngineKeeper> scripts(std::in_place, [] { return OpenedFrame(); });
    std::optional<DocumentOpening> opening(std::in_place, documents, line);
    // After the documents that it was asked to open, which are opened the same way, and after what the interface's
    // start left to do in the loop: placing the panels of the first workspace among it. A script runs as one step
    // that its failure takes back whole, and its alerts run the loop; work of the start run from there would be taken
    // back with it, and the palettes would be left without their panels.
    const auto runScript = [&line] {
        if (line.script)
            lumocore::threads::AsyncCallFromMainThread([file = *line.script] {
                if (MainScriptEngine* engine = MainScriptEngineKeeper::Obtain())
                    engine->RunFile(file);
            });
    };

    const auto display = OpenDisplay(line, ChooseStartupScale(line.scale));
    // A restart for a new interface scale quits as the user does; offscreen it is only counted.
    const app_restart::Restarter restarter(
        display::Clock::IsVirtual(), [&documents] { return !documents || documents->CloseAllAsking(); },
        [] {
            if (const HWND frame = OpenedFrame(); frame && IsWindow(frame))
                PostMessageW(frame, WM_CLOSE, 0, 0);
            else
                PostQuitMessage(0);
        });
    // Offscreen, web addresses are only noted: there is no desktop to show them.
    windows::SetShellOpensAddresses(!display::Clock::IsVirtual());
    // Offscreen nobody else can quit, so an absent script is one that quits at once.
    if (!script && display::Clock::IsVirtual())
        script = DriverScript{"(no script)"};

    // The plug-in's delegate runs the user interface; without one the program shows a window of its own. It goes
    // before the session ends.
    RunResult result;
    // It outlives the interface, to answer an alert about the session that cannot be saved.
    std::optional<Driver> driver;
    if (auto delegate = FromApplication<IApplicationDelegate>()) {
        result = RunDelegate(*delegate, session, *documents, *display, state, std::move(script), driver, runScript);
    } else {
        result = RunOwnWindow(session, *display, state, std::move(script), driver, runScript);
    }
    session.SetApplicationState(ApplicationState::kQuitting);
    RunStylePackObserver(false);
    // Whatever is still open was let go of unsaved by the user or the script.
    opening.reset();
    scripts.reset();
    documents.reset();
    const ErrorCode saved = EndSession(session);
    driver.reset();
    if (saved != kSuccess) {
        std::cerr << "tessary: cannot save the session in " << profile.SessionFile().GetPath().string() << std::endl;
        return 1;
    }
    return result.driverFailed ? 1 : result.exitCode;
}

} // namespace

int RunTessary(int argc, char** argv)
{
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        const CommandLine line = ParseCommandLine(arguments);
        if (line.help) {
            std::cout << kUsage;
            return 0;
        }
        if (line.version) {
            std::cout << "tessary " << kTessaryVersion << std::endl;
            return 0;
        }
        PerformanceLogger::SetStartTimeForKey("kLaunchStart");
        PerformanceLogger::SetStartTimeForKey("kPerceivedLaunchStart");
        const int exitCode = Run(line);
        if (exitCode != 0 || !app_restart::IsRestartPending())
            return exitCode;
        return app_restart::ExecAgain(argv[0], app_restart::RestartArguments({arguments.begin(), arguments.end()}));
    } catch (const ScriptError& error) {
        std::cerr << error.what() << std::endl;
        return error.ExitCode();
    } catch (const StartupError& error) {
        std::cerr << "tessary: " << error.what() << std::endl;
        return error.ExitCode();
    }
}
