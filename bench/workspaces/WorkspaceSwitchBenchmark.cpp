// What switching between the two supplied workspaces costs, with the panels they name: each switch keeps the running
// state of the workspace left and applies the other with the layout suspended, so that the frame is laid out, and so
// repainted whole, at most three times a switch. The counters give the frame's layouts per switch, and the paints
// that the frame's window gets once the messages that a switch leaves are dispatched, as a user's would be. A run
// in which anything is reported as wrong gives no figures: they would not be those of the program.

#include "hostlib/base/FileUtils.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/IPanelProvider.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/api/TarnDocks.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/PaletteWorkspaceXML.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/panels/hosting/PanelIconProvider.h"
#include "plugin/panels/manager/PanelMgr.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr auto kBenchPanelBoss = IdFromName<ClassID>("WorkspaceBenchPanelBoss");
const BossClass kBenchPanel{
    kBenchPanelBoss,
    {kControlViewImpl, kHostedWidgetNodeImpl, kWidgetParentImpl, kPanelControlDataImpl, kPanelIconProviderImpl}};

/// The panels that the supplied workspaces arrange, under their widget ids.
struct Panel {
    std::uint32_t widget;
    PaletteRefType kind;
};
constexpr Panel kPanels[] = {
    {1447324837, PaletteRefType::kTabPanelContainer}, {2023060041, PaletteRefType::kTabPanelContainer},
    {1147586495, PaletteRefType::kTabPanelContainer}, {1378941397, PaletteRefType::kControlBar},
    {1577347622, PaletteRefType::kToolbar},
};

/// Brings the panels to the manager as it starts.
class BenchPanelProvider final : public CZqUnknown<IPanelProvider> {
public:
    using CZqUnknown::CZqUnknown;

    void RegisterPanels() override
    {
        const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss);
        IDataBase* dataBase = GetDataBase(manager.get());
        for (const Panel& each : kPanels) {
            const InterfacePtr<IControlView> panel(dataBase->Instantiate(dataBase->NewUID(kBenchPanelBoss)).get());
            panel->SetWidgetID(WidgetID{each.widget});
            lumoui::IntrusivePtr<lumoui::ui::UI_Node> node(new lumoui::ui::UI_Node);
            node->SetBounds({0, 0, 256, 300});
            InterfacePtr<IHostedWidgetNode>(panel)->SetNode(node);
            manager->AdoptPanel(each.kind, panel, each.kind == PaletteRefType::kTabPanelContainer,
                                ZqString::Literal("Panel"), ActionID{each.widget + 1}, {}, 0, 0, {}, {});
        }
    }
    void UnregisterPanels() override { }
};

const BossClass kBenchPanelProvider{IdFromName<ClassID>("WorkspaceBenchPanelProviderBoss"),
                                    {Implementation<BenchPanelProvider>(), Provides<kPanelProviderService>()}};

int layouts = 0;
int paints = 0;

void CountLayout(void*)
{
    ++layouts;
}

LRESULT FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    ++paints;
    EndPaint(window, &paint);
    return 0;
}

/// The application's frame, whose paints are counted.
HWND CreateFrame()
{
    static constexpr char16_t kClass[] = u"WorkspaceBenchFrame";
    WNDCLASSW frameClass{.lpfnWndProc = FrameProcedure, .lpszClassName = kClass};
    RegisterClassW(&frameClass);
    const HWND frame =
        CreateWindowExW(0, kClass, u"Frame", WS_OVERLAPPEDWINDOW, 0, 0, 1600, 1000, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(frame, SW_SHOW);
    return frame;
}

void DispatchPending()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void SwitchSuppliedWorkspaces(benchmark::State& state)
{
    const auto profile = std::filesystem::temp_directory_path() / ("workspace-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(profile);
    FileUtils::SetProfileFolder(TyFile(profile));
    const CAlert::Presenter alerts = CAlert::SetPresenter([](const ZqString&) { return 1; });
    std::string firstAssertion;
    const lumocore::debug::AssertionListener assertions([&](const lumocore::debug::Assertion& assertion) {
        if (firstAssertion.empty())
            firstAssertion = assertion.text;
    });
    display::OffscreenDisplay display;
    ExecutionContext context;
    const auto dataBase = DBUtils::CreateDataBase({"BENCHWKS"});
    const HWND frame = CreateFrame();
    TarnInitParameters parameters;
    parameters.applicationFrame = frame;
    TarnInitialize(&parameters);
    TarnThemeInstallVorelleTheme();
    context.SetSingletonSource([&](ClassID bossClass) { return dataBase->Instantiate(dataBase->NewUID(bossClass)); });
    {
        // The panels come as the program's do: from a provider, while the manager starts.
        const auto manager = FromSingleton<IPrivatePanelMgr>(kPanelMgrBoss);
        manager->Startup();
        InstallTarnWorkspacePersistence();
        const auto workspaces = FromSingleton<IPaletteWorkspace>(kPanelMgrBoss);
        const ZqString names[] = {ZqString::Literal("Essentials"), ZqString::Literal("Typography")};
        if (!workspaces->LoadWorkspace(names[0], IPaletteWorkspace::kSupplied, true)) {
            state.SkipWithError("the supplied workspaces are missing");
        } else if (!firstAssertion.empty()) {
            state.SkipWithError(("the set-up reported: " + firstAssertion).c_str());
        } else {
            DispatchPending();
            TarnWorkspaceSetLayoutListener(&CountLayout, nullptr);
            layouts = 0;
            paints = 0;
            std::int64_t switches = 0;
            bool switched = true;
            for (auto _ : state) {
                switched = workspaces->LoadWorkspace(names[(switches + 1) % 2], IPaletteWorkspace::kSupplied, false)
                           && switched;
                DispatchPending();
                ++switches;
            }
            TarnWorkspaceSetLayoutListener(nullptr, nullptr);
            const auto perSwitch = [&](int count) {
                return switches > 0 ? static_cast<double>(count) / static_cast<double>(switches) : 0;
            };
            state.counters["frame_layouts_per_switch"] = perSwitch(layouts);
            state.counters["frame_paints_per_switch"] = perSwitch(paints);
            if (!switched)
                state.SkipWithError("a switch failed");
            else if (!firstAssertion.empty())
                state.SkipWithError(("a switch reported: " + firstAssertion).c_str());
        }
    }
    if (const auto manager = FromSingleton<IPrivatePanelMgr>(kPanelMgrBoss))
        manager->Shutdown();
    context.ReleaseObjects();
    RemoveAllTarnEventHandlers();
    TarnTerminate();
    DestroyWindow(frame);
    CAlert::SetPresenter(alerts);
    std::filesystem::remove_all(profile);
}

BENCHMARK(SwitchSuppliedWorkspaces)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
