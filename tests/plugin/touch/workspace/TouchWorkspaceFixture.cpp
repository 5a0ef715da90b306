/*
 * Brings up an application whose main window is a touch window, gives it a real native window, and
 * records the modes that the workspace announces. The application builds its workspace through
 * CreateWorkspace; the fixture's constructor then attaches the native window, fetches the switcher
 * and hooks up the listener. The listener is made by class ID, so it reaches the fixture's list
 * through a static pointer. The destructor starts with the observer and ends with the window
 * class.
 */
#include "tests/plugin/touch/workspace/TouchWorkspaceFixture.h"

#include "hostlib/object_model/CreateObject.h"
#include "hostlib/observers/CObserver.h"
#include "platform/lumo/app/TouchTopLevelWindow.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/touch/api/TyTouchFrontisController.h"

namespace {

constexpr char16_t kFrameClass[] = u"TouchTestFrame";

class TouchWindowWorkspace final : public nalu::workspace::Workspace {
public:
    void CreateMainWindow() override
    {
        ChildPushBack(
            lumocore::MakeRef<nalu::workspace::TopLevelWindowT<lumoworkspace::workspace::TouchTopLevelWindow>>(
                *this, lumoworkspace::workspace::TopLevelWindowArgs{}, true, 0u));
    }
};

/// Notes each mode that a switch announces on the session workspace.
class ModeListener final : public CObserver {
public:
    using CObserver::CObserver;

    void Update(ClassID change, ISubject*, ZqIID protocol, void* changedBy) override
    {
        // The changed-by pointer is read as a 32-bit mode only for this change and protocol; other
        // notifications may carry something else or nothing. Without a list to write to, the mode
        // is dropped.
        if (change == ITouchWSSwitcher::kModeChange && protocol == ITouchWSSwitcher::kIID && changedBy && modes)
            modes->push_back(*static_cast<std::int32_t*>(changedBy));
    }

    static inline std::vector<std::int32_t>* modes = nullptr;
};

constexpr auto kModeListenerBoss = IdFromName<ClassID>("TouchTestModeListenerBoss");
const BossClass kModeListener{kModeListenerBoss, {Implementation<ModeListener>()}};
const AddIn kSessionUsage{kSessionBoss, {Implementation<NotedUsage>()}};

} // namespace

lumocore::IntrusivePtr<nalu::workspace::Workspace> TouchWorkspaceApp::CreateWorkspace()
{
    return lumocore::MakeRef<TouchWindowWorkspace>();
}

TouchWorkspaceTest::TouchWorkspaceTest()
{
    // Cleared and switched on before the application starts, so that entries noted during start-up
    // belong to this test.
    NotedUsage::events.clear();
    NotedUsage::enabled = true;
    nalu::app::AppInitArgs args;
    app_.Initialize(args, u"", true);
    WNDCLASSW frameClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = kFrameClass};
    RegisterClassW(&frameClass);
    mainWindow_ = CreateWindowExW(0, kFrameClass, u"Tessary", WS_OVERLAPPEDWINDOW, 20, 20, 1000, 700, nullptr, nullptr,
                                  nullptr, nullptr);
    ShowWindow(mainWindow_, SW_SHOWNORMAL);
    app_.GetWorkspace()->GetMainWindow()->SetNativeWindow(mainWindow_);
    app_.GetWorkspace()->GetMainWindow()->SetBounds({0, 0, 1000, 700});

    switcher_ = FromSession<ITouchWSSwitcher>();
    // The list is set before the observer is attached, so the first announced mode already has
    // somewhere to go.
    ModeListener::modes = &announced_;
    modeListener_ = CreateObject<IObserver>(kModeListenerBoss);
    if (const auto workspace = FromWorkspace<ISubject>())
        workspace->AttachObserver(modeListener_.get(), ITouchWSSwitcher::kIID, Attachment::kRegular);
}

TouchWorkspaceTest::~TouchWorkspaceTest()
{
    if (const auto workspace = FromWorkspace<ISubject>())
        workspace->DetachObserver(modeListener_.get(), ITouchWSSwitcher::kIID, Attachment::kRegular);
    ModeListener::modes = nullptr;
    TyTouchFrontisController::Terminate();
    lumoui::touch::TouchInputManager::GetInstance().SetInterfaceAvailable(
        lumoui::touch::TouchInputManager::kTouchScreen, false);
    // The switcher is let go while the application still runs, and the framework's window gives up
    // its native handle before that handle is destroyed.
    switcher_.reset();
    app_.GetWorkspace()->GetMainWindow()->SetNativeWindow(nullptr);
    app_.Terminate();
    DestroyWindow(mainWindow_);
    // Windows refuses to unregister a class that still has a window, so this follows
    // DestroyWindow.
    UnregisterClassW(kFrameClass, nullptr);
}

std::vector<std::string> TouchWorkspaceTest::Containers() const
{
    std::vector<std::string> names;
    const auto& window =
        dynamic_cast<const lumoworkspace::workspace::TouchTopLevelWindow&>(*app_.GetWorkspace()->GetMainWindow());
    for (const auto& container : window.GetTouchContainers())
        names.push_back((container->IsVisible() ? "+" : "") + lumocore::ToUTF8(container->GetContainerName()));
    return names;
}
