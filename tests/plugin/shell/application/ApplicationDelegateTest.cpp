/*
 * Takes the application delegate through whole runs of the program inside the test process.
 * RunApplication starts the framework and hands over to a host double, which calls the test's own
 * code in RecordingRun::onRun; that code then plays the host and creates the frame, runs the loop,
 * shuts the interface down and ends the framework, in that order. The interface locale, the debug
 * database and the host doubles are shared by the process, so tests set them first and put back
 * what later tests would trip over.
 */
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/events/IEvent.h"
#include "hostlib/events/IEventHandler.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/tips/IToolTipService.h"
#include "hostlib/window/IFrameShowState.h"
#include "hostlib/window/IWindow.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/app/DocParserFactory.h"
#include "platform/lumo/app/Locale.h"
#include "platform/lumo/app/ProcessBeginEndNotificationRegistry.h"
#include "platform/lumo/controls/popups/Popup.h"
#include "platform/lumo/core/Configuration.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/UI_MessageBox.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/system/System.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Windows.h"
#include "plugin/shell/application/LmErrorManager.h"
#include "plugin/shell/application/TyOstrelApp.h"
#include "plugin/shell/application/TyOstrelUI_IApplicationDelegate.h"
#include "plugin/shell/application/api/ProductSettings.h"
#include "plugin/shell/frame/api/FrameMessageHandler.h"
#include "tests/plugin/shell/application/HostDoubles.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using nalu::app::AppBase;
using nalu::app::ProcessBeginEndNotificationRegistry;

// Ignores what it is told, because the tests only ask whether a parser can be created at all.
struct NoHandler : lumocore::xml::AbstractParseHandler {
    void StartElement(const std::u16string&, const lumocore::xml::AttributeMap&) override { }
    void EndElement(const std::u16string&) override { }
    void CharacterData(const std::u16string&) override { }
};

/// The entries of each process end, since the registry keeps its listeners for the life of the process.
std::vector<ProcessBeginEndNotificationRegistry::Entries>& ProcessEnds()
{
    static std::vector<ProcessBeginEndNotificationRegistry::Entries> ends;
    // The initialiser of a static runs once, so the listener is added a single time however often
    // the function is called. The first call has to come before the run whose end is to be noted,
    // since earlier ends are not kept here.
    static const bool listening = [] {
        ProcessBeginEndNotificationRegistry::Instance().AddEndListener(
            [](const auto& entries) { ends.push_back(entries); });
        return true;
    }();
    (void)listening;
    return ends;
}

class ApplicationDelegateTest : public testing::Test {
protected:
    // The body runs after the members are built, so whatever they recorded while being set up is
    // dropped as well. The destructor clears before the members go, which also releases an onRun
    // that refers to a finished test's variables.
    ApplicationDelegateTest() { ClearHostDoubles(); }
    ~ApplicationDelegateTest() override { ClearHostDoubles(); }

    ExecutionContext context_;
    display::OffscreenDisplay display_;
    // Declared before the delegate, which gets the bare pointer; members are destroyed in reverse,
    // so this reference outlasts the delegate.
    InterfacePtr<IHostApplication> application_ = FromApplication<IHostApplication>();
    TyOstrelUI_IApplicationDelegate delegate_{application_.get()};
};

TEST_F(ApplicationDelegateTest, TheApplicationObjectKnowsTheHostAndItsHandOverMessages)
{
    const TyOstrelApp* app = delegate_.GetApp();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->GetHostApp(), application_.get());
    EXPECT_EQ(app->GetOpenFilesMessage(), RecordingEnvironment::kOpenFiles);
    EXPECT_EQ(app->GetURIInvocationMessage(), RecordingEnvironment::kUriInvocation);
    EXPECT_EQ(app->GetAppName(), u"Tessary");
    EXPECT_EQ(app->GetCompanyName(), u"Corvane");
}

// Checks three moments: inside the run, where the framework is up; after RunApplication returns,
// when the process end has been announced; and after TerminateFramework, when the application
// object and the parser factory are gone.
TEST_F(ApplicationDelegateTest, RunningStartsTheFrameworkAndHandsTheRunToTheHost)
{
    // Ends from earlier tests stay in the list, so only the growth by one is checked. This call
    // also makes sure that the listener is there before the run starts.
    const auto endsBefore = ProcessEnds().size();
    // Without this flag the checks inside onRun would pass unnoticed if the host were never asked
    // to run.
    bool ran = false;
    RecordingRun::onRun = [&] {
        ran = true;
        EXPECT_EQ(AppBase::Get(), delegate_.GetApp());
        const auto& configuration = lumocore::config::GetConfiguration();
        EXPECT_EQ(configuration.GetEntry<std::u16string>(nalu::app::kAppShortName), u"Tessary");
        EXPECT_EQ(configuration.GetEntry<std::int32_t>(nalu::app::kSuiteBrandingVersion), 2027);
        EXPECT_EQ(lumocore::Locale::GetName(), u"en_US") << "the default locale";
        EXPECT_NE(dynamic_cast<lumocore::config::LmErrorManager*>(&lumocore::config::GetErrorManager()), nullptr);
        EXPECT_TRUE(lumocore::xml::CreateDocParser(std::make_shared<NoHandler>()));
        const auto* localizer = delegate_.GetApp()->GetLocalizer();
        ASSERT_NE(localizer, nullptr);
        // The text after the equals sign is what a key falls back to when no dictionary has it.
        // Getting "Tessary" instead of "Untitled" therefore proves that the lookup found an entry.
        EXPECT_EQ(localizer->Localize("$$$/Frontis/Application/Title=Untitled"), u"Tessary")
            << "the framework's dictionary is loaded";

        const auto* workspace = delegate_.GetApp()->GetWorkspace();
        ASSERT_NE(workspace, nullptr);
        const auto* mainWindow = workspace->GetMainWindow();
        ASSERT_NE(mainWindow, nullptr);
        EXPECT_EQ(mainWindow->GetNodeId(), "MainWindow");
        EXPECT_TRUE(mainWindow->DelaysWindowVisibility());
    };
    delegate_.RunApplication();

    EXPECT_TRUE(ran);
    ASSERT_EQ(ProcessEnds().size(), endsBefore + 1);
    EXPECT_THAT(ProcessEnds().back(), testing::ElementsAre(ProcessBeginEndNotificationRegistry::Entry{
                                          nalu::app::kProcessExitStatus, std::int32_t{0}}));

    // Done here after the run has returned; the tests below that run the application do it inside
    // onRun instead.
    delegate_.TerminateFramework();
    EXPECT_EQ(AppBase::Get(), nullptr);
    EXPECT_FALSE(lumocore::xml::CreateDocParser(std::make_shared<NoHandler>()));
}

TEST_F(ApplicationDelegateTest, StartingTheFrameworkSetsItsSwitchesAndTheLanguageOfTheInterface)
{
    const ZqLocaleId before = WLocaleSetting::GetLocale();
    auto& debug = lumocore::debug::DebugDatabase::Get();
    const struct {
        ZqLocaleId locale;
        std::u16string frameworkLocale;
        // An empty value leaves the debug entry as it is, so the start-up decides; a given value
        // is written before the run and has to survive it.
        std::optional<lumocore::config::Settings::Value> accessibilityBefore;
        bool accessibilityAfter;
    } cases[] = {
        {ZqLocaleId{}, u"en_US", std::nullopt, true},
        {ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kGerman), u"de_DE", std::nullopt, true},
        // A developer's own setting stays.
        {ZqLocaleId::Of(ProductFeatureSet::kQuirel, UILanguage::kFrench), u"fr_FR", false, false},
    };
    for (const auto& [locale, frameworkLocale, accessibilityBefore, accessibilityAfter] : cases) {
        WLocaleSetting::SetLocale(locale);
        // Set to the opposite of what the start-up must leave, so that a start-up that didn't
        // touch the switch would fail the check.
        debug.SetEntry("UseCorvaneInterfaceFont", true);
        if (accessibilityBefore)
            debug.SetEntry("lumoui.accessibility_support_enabled", *accessibilityBefore);
        RecordingRun::onRun = [&] {
            EXPECT_EQ(lumocore::Locale::GetName(), frameworkLocale);
            EXPECT_FALSE(debug.GetEntry<bool>("UseCorvaneInterfaceFont", true));
            // The fallback is the opposite of the expected value, so an entry that was never
            // written fails too. When true is expected, an absent entry would read as false.
            EXPECT_EQ(debug.GetEntry<bool>("lumoui.accessibility_support_enabled", !accessibilityAfter),
                      accessibilityAfter);
            EXPECT_FALSE(lumocore::config::AppIsHeadless());
            // Ending the framework inside the run lets the next case start it afresh and take up
            // the locale set for that case.
            delegate_.TerminateFramework();
        };
        delegate_.RunApplication();
    }
    // The locale belongs to the process, so it goes back to what it was before the first case.
    WLocaleSetting::SetLocale(before);
}

TEST_F(ApplicationDelegateTest, TheApplicationNamesItselfByTheProductOfTheInterfaceLocale)
{
    const ZqLocaleId before = WLocaleSetting::GetLocale();
    // The set of all products shares the name of the first product here, whereas the open-files
    // mapping at the end of these tests gives it the other one.
    const struct {
        ProductFeatureSet product;
        std::u16string name;
    } cases[] = {
        {ProductFeatureSet::kTessary, u"Tessary"},
        {ProductFeatureSet::kAllProducts, u"Tessary"},
        {ProductFeatureSet::kQuirel, u"Quirel"},
        {ProductFeatureSet::kTessaryServer, u"TessaryServer"},
    };
    for (const auto& [product, name] : cases) {
        WLocaleSetting::SetLocale(ZqLocaleId::Of(product, UILanguage::kEnglishUS));
        // The delegate and its application were built before the locale changed, so the name has
        // to be worked out at each call and not kept from the start.
        EXPECT_EQ(delegate_.GetApp()->GetAppName(), name) << static_cast<int>(product);
    }
    WLocaleSetting::SetLocale(before);
    // The project's version, as the program's --version gives it.
    const std::string major = std::to_string(ProductSettings::kMajorVersion);
    const std::string minor = std::to_string(ProductSettings::kMinorVersion);
    EXPECT_EQ(lumocore::ToUTF8(delegate_.GetApp()->GetAppVersionString()), major + "." + minor);
    // The major version string always ends in ".0", whatever the minor version is.
    EXPECT_EQ(lumocore::ToUTF8(delegate_.GetApp()->GetAppMajorVersionString()), major + ".0");
    // Ties the three constants to the version that the build passes in; raising one without the
    // other breaks this check.
    EXPECT_EQ(major + "." + minor + "." + std::to_string(ProductSettings::kPatchVersion), FRONTIS_PROJECT_VERSION);
}

// Closing goes in two steps. WM_CLOSE only ends the loop and leaves the window standing;
// ShutdownUserInterface then destroys it, tells the host that there is no frame any more and
// empties the tool tips.
TEST_F(ApplicationDelegateTest, ClosingTheFrameQuitsTheLoopAndShuttingDownClosesIt)
{
    RecordingRun::onRun = [&] {
        ASSERT_TRUE(delegate_.CreateMainFrame());
        const HWND frame = delegate_.GetApp()->GetContainer();
        ASSERT_TRUE(IsWindow(frame));
        EXPECT_FALSE(IsWindowVisible(frame)) << "shown only when the application comes to the front";
        EXPECT_THAT(RecordingEnvironment::frames, testing::ElementsAre(frame));

        delegate_.BringApplicationToFront();
        EXPECT_TRUE(IsWindowVisible(frame));

        // Posted before the loop starts, because RunEventLoop blocks until something ends it. A
        // sent message would be handled here at once, outside the loop.
        PostMessageW(frame, WM_CLOSE, 0, 0);
        delegate_.RunEventLoop();
        EXPECT_TRUE(IsWindow(frame)) << "the loop ended; the frame stays until the interface shuts down";
        // Held across the shutdown so that the service can still be asked afterwards whether the
        // tip is gone.
        const auto tips = FromSession<IToolTipService>();
        ASSERT_TRUE(tips);
        tips->RegisterTip(WidgetID{91301}, ZqString::Literal(u"Fits the frame to its content"));

        delegate_.ShutdownUserInterface();
        EXPECT_FALSE(IsWindow(frame));
        EXPECT_TRUE(tips->GetRegisteredTip(WidgetID{91301}).IsEmpty()) << "the tool tips are shut down with it";
        // The host is told twice: the handle when the frame is created, and nullptr when it is
        // closed.
        EXPECT_THAT(RecordingEnvironment::frames, testing::ElementsAre(frame, nullptr));
        EXPECT_EQ(delegate_.GetApp()->GetWorkspace()->GetMainWindow(), nullptr);
        delegate_.TerminateFramework();
    };
    delegate_.RunApplication();
}

/// Notes the changes announced with one protocol.
class Changes : public CObserver {
public:
    Changes(IZqUnknown* boss, ZqIID protocol)
        : CObserver(boss)
        , protocol_(protocol)
    {
    }
    // One subject can announce changes under several protocols; those of the others are left out,
    // so the lists compared below hold one protocol's changes in the order they came.
    void Update(ClassID change, ISubject*, ZqIID protocol, void*) override
    {
        if (protocol == protocol_)
            heard.push_back(ToNumber(change));
    }
    std::vector<std::uint32_t> heard;

private:
    ZqIID protocol_;
};

TEST_F(ApplicationDelegateTest, TheRealFrameReportsItsPlacementAndShowStateAndAnnouncesItsCloseOnce)
{
    // The frame's own classes, which the other tests here go without.
    GetPlugIn()->LoadFactories(PluginID{0x101}, &context_.Session());
    RecordingRun::onRun = [&] {
        ASSERT_TRUE(delegate_.CreateMainFrame());
        const HWND frame = delegate_.GetApp()->GetContainer();
        const auto window = FromApplication<IWindow>();
        ASSERT_TRUE(window);
        // Asks the boss behind the application for its ISubject, the interface that observers
        // attach to.
        const InterfacePtr<ISubject> applicationSubject(application_);
        const InterfacePtr<ISubject> windowSubject(window);
        ASSERT_TRUE(applicationSubject);
        ASSERT_TRUE(windowSubject);
        // Both observers are local to the run, so they have to be detached before it ends;
        // otherwise the subjects would be left with pointers to destroyed objects.
        Changes placed(application_.get(), IHostApplication::kIID);
        Changes closed(window.get(), IWindow::kIID);
        applicationSubject->AttachObserver(&placed, IHostApplication::kIID);
        windowSubject->AttachObserver(&closed, IWindow::kIID);

        ShowWindow(frame, SW_SHOW);
        EXPECT_EQ(window->GetShowState(), SW_SHOW);
        // Drops whatever showing the frame announced, so that the list holds only what the move
        // causes.
        placed.heard.clear();
        // SWP_NOSIZE makes the two zeros for width and height count for nothing: the frame moves
        // to 40, 50 and keeps its size.
        SetWindowPos(frame, nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        // The frame's window tells of its placement, the palette library's container of its new bounds.
        EXPECT_THAT(placed.heard, testing::ElementsAre(91262u, 91277u));
        ShowWindow(frame, SW_HIDE);
        EXPECT_EQ(window->GetShowState(), SW_HIDE);

        delegate_.ShutdownUserInterface();
        // Each number appears once, so the window announces its close a single time, even though
        // shutting down also destroys the window.
        EXPECT_THAT(closed.heard, testing::ElementsAre(281u, 282u));
        applicationSubject->DetachObserver(&placed, IHostApplication::kIID);
        windowSubject->DetachObserver(&closed, IWindow::kIID);
        delegate_.TerminateFramework();
    };
    delegate_.RunApplication();
}

// Only a saved SW_MAXIMIZE brings the frame up maximised. A saved SW_SHOWMINIMIZED must not be
// followed either: the frame still comes up visible, not iconic and in the foreground.
TEST_F(ApplicationDelegateTest, TheFrameComesToTheFrontMaximisedOnlyWhenItWasLastMaximised)
{
    GetPlugIn()->LoadFactories(PluginID{0x101}, &context_.Session());
    const struct {
        int32_t savedShowCommand;
        bool maximised;
    } cases[] = {{SW_MAXIMIZE, true}, {SW_RESTORE, false}, {SW_SHOWNORMAL, false}, {SW_SHOWMINIMIZED, false}};
    for (const auto& [savedShowCommand, maximised] : cases) {
        RecordingRun::onRun = [&] {
            const auto state = FromApplication<IFrameShowState>();
            ASSERT_TRUE(state);
            // Saved before the frame exists, as a state left by an earlier session would be.
            state->SetShowCommand(savedShowCommand);
            ASSERT_TRUE(delegate_.CreateMainFrame());
            const HWND frame = delegate_.GetApp()->GetContainer();

            delegate_.BringApplicationToFront();
            EXPECT_TRUE(IsWindowVisible(frame)) << savedShowCommand;
            // IsZoomed answers a BOOL, where any value but 0 means yes, so it is compared with
            // FALSE before it meets a bool.
            EXPECT_EQ(IsZoomed(frame) != FALSE, maximised) << savedShowCommand;
            EXPECT_FALSE(IsIconic(frame)) << savedShowCommand;
            EXPECT_EQ(GetForegroundWindow(), frame) << savedShowCommand;

            delegate_.ShutdownUserInterface();
            delegate_.TerminateFramework();
        };
        delegate_.RunApplication();
    }
}

// The dispatcher is initialised by StartupUserInterface and not by the start of the framework: the
// count is still 0 when the run begins and 1 after the call.
TEST_F(ApplicationDelegateTest, StartingTheUserInterfacePutsTheHostsHandlersInFrontOfTheFrameworksInput)
{
    // The counter is static and the checks below compare exact values, so it starts from a known
    // 0.
    RecordingDispatcher::initialized = 0;
    RecordingRun::onRun = [&] {
        EXPECT_EQ(RecordingDispatcher::initialized, 0);
        delegate_.StartupUserInterface();
        EXPECT_EQ(RecordingDispatcher::initialized, 1);
        delegate_.TerminateFramework();
    };
    delegate_.RunApplication();
}

TEST_F(ApplicationDelegateTest, StartingTheFrameworkSetsUpWhatItNeedsAndTearingItDownEndsTheColourTheme)
{
    using lumoui::theme::ThemeManager;
    auto& themes = ThemeManager::Get();
    auto& debug = lumocore::debug::DebugDatabase::Get();
    // This and the next three settings are the opposite of what the start-up has to produce, so
    // each later check can only pass if the run changed them.
    lumocore::debug::SetDisableFileWrites(false);
    debug.SetFileWritesDisabled(false);
    SetDisplayAutoRotationPreferences(ORIENTATION_PREFERENCE_NONE);
    lumoui::ui::UI_MessageBox::SetTextButtonHeightV5(20);
    // A colour theme left over from an earlier test would make the check inside the run
    // meaningless. It holds only as long as tests that start the framework also end it.
    ASSERT_FALSE(themes.IsColorThemeInitialized());

    RecordingRun::onRun = [&] {
        EXPECT_TRUE(lumocore::debug::AreFileWritesDisabled());
        EXPECT_TRUE(debug.AreFileWritesDisabled());
        ORIENTATION_PREFERENCE rotation = ORIENTATION_PREFERENCE_NONE;
        ASSERT_TRUE(GetDisplayAutoRotationPreferences(&rotation));
        // The two landscape flags of the Windows enumeration are 1 and 4, which together make 5.
        EXPECT_EQ(rotation, 5u) << "either landscape";
        EXPECT_THAT(lumoui::ui::UI_NodeManager::Get(true)->GetInitializedModules(),
                    testing::ElementsAre("lumoworkspace", "nalu"));
        EXPECT_TRUE(themes.IsColorThemeInitialized());
        // Leaves the default on purpose, so that the return to the dark theme after
        // TerminateFramework is a real change.
        themes.SetTheme(lumoui::theme::ThemeKind::kLight);
        EXPECT_EQ(lumoui::ui::UI_MessageBox::GetTextButtonHeight(), 20.f) << "set as the run ends";

        delegate_.TerminateFramework();
        EXPECT_FALSE(themes.IsColorThemeInitialized());
        EXPECT_EQ(lumoui::theme::CurrentTheme().Kind(), lumoui::theme::ThemeKind::kDark);
    };
    delegate_.RunApplication();
    // Still 20 inside onRun and 26 here: the height is set after the host's part of the run has
    // returned.
    EXPECT_EQ(lumoui::ui::UI_MessageBox::GetTextButtonHeight(), 26.f);
}

TEST_F(ApplicationDelegateTest, ShuttingTheInterfaceDownClosesThePopUpsThatAreStillOpen)
{
    RecordingRun::onRun = [&] {
        ASSERT_TRUE(delegate_.CreateMainFrame());
        // The pop-up hangs on a root of its own and not on the frame's content, so closing the
        // frame's nodes alone would not reach it.
        const auto root = lumocore::MakeRef<lumoui::ui::UI_RootNode>();
        root->SetBounds({0, 0, 400, 300});
        const auto anchor = lumocore::MakeRef<lumoui::ui::UI_Node>();
        root->AddChild(anchor);
        anchor->SetBounds({10, 10, 80, 20});
        // Counts the calls, because a pop-up closed both by the shutdown and by its own
        // destruction could report twice.
        int closed = 0;
        const auto popup = lumocore::MakeRef<lumoui::controls::Popup>(lumocore::MakeRef<lumoui::ui::UI_Node>());
        popup->SetOnClose([&] { ++closed; });
        ASSERT_TRUE(popup->Open(*anchor));

        delegate_.ShutdownUserInterface();
        EXPECT_FALSE(popup->IsOpen());
        EXPECT_EQ(closed, 1);
        delegate_.TerminateFramework();
    };
    delegate_.RunApplication();
}

TEST_F(ApplicationDelegateTest, TheApplicationsDataFolderIsTheProfileThatTheHostWasGiven)
{
    const TempFolder profile;
    FileUtils::SetProfileFolder(TyFile(profile.Path()));
    EXPECT_EQ(delegate_.GetApp()->GetAppDataFolder(), profile.Path().u16string());
    // Asked through the base class, so the call reaches the override that the framework itself
    // would get and not merely a function of the same name in the derived class.
    const AppBase& framework = *delegate_.GetApp();
    EXPECT_EQ(framework.GetAppDataFolder(), profile.Path().u16string()) << "as the framework asks for it";
}

/// Notes the events offered to it, and leaves them to the others.
class NotingHandler final : public IEventHandler {
public:
    explicit NotingHandler(std::vector<std::string>& log)
        : log_(log)
    {
    }
    IZqUnknown* QueryInterface(ZqIID iid) const override
    {
        // The interface method is const but has to give out a pointer that can be changed, hence
        // the cast. Any other interface is answered with null.
        return iid == kIID ? const_cast<NotingHandler*>(this) : nullptr;
    }
    // Reference counting does nothing because the handler lives on the test's stack. Whoever
    // pushes it must also remove it before the test ends.
    void AddRef() const override { }
    void Release() const override { }
    bool HandleEvent(IEvent*) override
    {
        log_.push_back("host handler");
        // False means not handled, so the event travels on and can still reach the view.
        return false;
    }

private:
    std::vector<std::string>& log_;
};

/// A framework view that notes the presses that reach it.
class PressedView final : public lumoui::ui::UI_Node {
public:
    explicit PressedView(std::vector<std::string>& log)
        : log_(log)
    {
        SetBounds({0, 0, 50, 50});
    }
    bool UI_DoMouseDown(UI_Node&, const lumoui::ui::MouseEvent&) override
    {
        log_.push_back("view");
        return true;
    }

private:
    std::vector<std::string>& log_;
};

// Handler and view write to the same log, so its order is the order in which the press reached
// them. The handler declines the event, which is why the view gets it as well.
TEST_F(ApplicationDelegateTest, AClickInAFrameworkViewOfTheRunningApplicationReachesAPushedHostHandlerFirst)
{
    // The plug-in's own dispatcher, in place of the recording one.
    GetPlugIn()->LoadFactories(PluginID{0x101}, &context_.Session());
    std::vector<std::string> log;
    NotingHandler handler(log);
    RecordingRun::onRun = [&] {
        const auto dispatcher = FromApplication<IEventDispatcher>();
        ASSERT_TRUE(dispatcher);
        dispatcher->Push(&handler);
        delegate_.StartupUserInterface();

        const auto root = lumocore::MakeRef<lumoui::ui::UI_RootNode>();
        root->SetBounds({0, 0, 100, 100});
        root->AddChild(lumocore::MakeRef<PressedView>(log));
        lumoui::ui::MouseEvent press;
        press.type = lumoui::ui::MouseEvent::Type::kPress;
        press.button = lumoui::ui::MouseButton::kLeft;
        // Inside the view's 50 by 50 area; a point further out would miss the view and leave only
        // the handler's line in the log.
        press.position = {10, 10};
        root->DispatchMouseEvent(press);
        EXPECT_THAT(log, testing::ElementsAre("host handler", "view"));

        // The handler is about to go out of scope and keeps no reference count, so the dispatcher
        // must let go of it here.
        dispatcher->Remove(&handler);
        dispatcher->CleanUp();
        delegate_.TerminateFramework();
    };
    delegate_.RunApplication();
}

TEST_F(ApplicationDelegateTest, CallsThatAnotherThreadHandsTheMainOneRunInItsLoop)
{
    std::vector<std::string> calls;
    RecordingRun::onRun = [&] {
        ASSERT_TRUE(delegate_.CreateMainFrame());
        const HWND frame = delegate_.GetApp()->GetContainer();
        // Joined before the loop starts, so the list is never touched by two threads at once and
        // both calls are already waiting. The close is posted after them, so they have to run
        // before the loop ends.
        std::thread([&] {
            lumocore::threads::AsyncCallFromMainThread([&] { calls.emplace_back("first"); });
            lumocore::threads::AsyncCallFromMainThread([&] { calls.emplace_back("second"); });
            PostMessageW(frame, WM_CLOSE, 0, 0);
        }).join();
        EXPECT_THAT(calls, testing::IsEmpty()) << "they wait for the loop";
        delegate_.RunEventLoop();
        delegate_.ShutdownUserInterface();
        delegate_.TerminateFramework();
    };
    delegate_.RunApplication();
    EXPECT_THAT(calls, testing::ElementsAre("first", "second"));
}

// Simulates a quiet minute. The hook moves the clock on by each wait the loop asks for instead of
// sleeping, so the number of passes shows how often an idle loop would wake.
TEST_F(ApplicationDelegateTest, AnIdleFrameRepaintsNothingAndItsLoopPassesAHandfulOfTimesIn60Seconds)
{
    using namespace std::chrono_literals;
    int passes = 0;
    bool repaintSeen = false;
    display::Region presented;
    RecordingRun::onRun = [&] {
        ASSERT_TRUE(delegate_.CreateMainFrame());
        const HWND frame = delegate_.GetApp()->GetContainer();
        delegate_.BringApplicationToFront();
        const auto start = display::Clock::now();
        // Called each time the loop is about to sleep, just after what was painted has been shown. The first pass
        // asks for a repaint, to show that one would be seen.
        const windows::IdleHook hook([&](std::optional<display::Clock::duration> timeout) {
            // Pass 0 asks for the repaint, pass 1 finds what it painted, and later passes gather
            // anything painted since, which must stay empty. This comes before the time check, so
            // pass 1 is judged even when the clock has already reached the end.
            if (passes == 0)
                InvalidateRect(frame, nullptr, TRUE);
            else if (passes == 1)
                repaintSeen = !display_.LastPresented().IsEmpty();
            else
                presented |= display_.LastPresented();
            if (display::Clock::now() - start >= 60s) {
                // Once the minute is over the close ends the loop. This pass returns early and is
                // not counted.
                PostMessageW(frame, WM_CLOSE, 0, 0);
                return windows::IdleHook::Answer::LookAgain;
            }
            ++passes;
            // A wait without an end is taken as 60 seconds, which is enough to finish the test at
            // the next pass.
            display::Clock::Advance(timeout.value_or(60s));
            return windows::IdleHook::Answer::LookAgain;
        });
        delegate_.RunEventLoop();
        delegate_.ShutdownUserInterface();
        delegate_.TerminateFramework();
    };
    delegate_.RunApplication();
    EXPECT_TRUE(repaintSeen);
    EXPECT_TRUE(presented.IsEmpty()) << "nothing changed after it, so nothing is painted";
    // Only the start-up and the repaint wake the loop; then it sleeps until something happens.
    EXPECT_LE(passes, 5);
}

} // namespace

// Host and frame each build the name on their own, and they only meet in the same mapping if both
// build it alike. The host's part stops before the number, here 4711, that the frame's side
// appends.
TEST_F(ApplicationDelegateTest, TellsTheHostTheOpenFilesMappingNameThatTheFrameReads)
{
    const ZqLocaleId before = WLocaleSetting::GetLocale();
    const std::u16string version = delegate_.GetAppMajorVersionString();
    // These names differ from the application's own: all products together go by the second
    // product's name, and the server goes by the first's.
    const struct {
        ProductFeatureSet product;
        std::u16string name;
    } cases[] = {
        {ProductFeatureSet::kTessary, u"Tessary"},
        {ProductFeatureSet::kQuirel, u"Quirel"},
        {ProductFeatureSet::kAllProducts, u"Quirel"},
        {ProductFeatureSet::kTessaryServer, u"Tessary"},
    };
    for (const auto& [product, name] : cases) {
        WLocaleSetting::SetLocale(ZqLocaleId::Of(product, UILanguage::kEnglishUS));
        const std::u16string base = delegate_.GetOpenFilesMappingBase();
        EXPECT_EQ(base, name + version + u"_ZqOPENFILES") << static_cast<int>(product);
        // Given only the version and the number, the frame's side has to find the product in the
        // locale too, so this holds only while both read it the same way.
        EXPECT_EQ(base + u"4711", FrameMessageHandler::OpenFilesMappingName(version, 4711))
            << static_cast<int>(product);
    }
    WLocaleSetting::SetLocale(before);
}
