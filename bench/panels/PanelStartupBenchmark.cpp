// What a warm start of the panel manager costs with 50 and with 500 saved panels: bars are made at once and tab panels
// wait, so the cost should grow with the panels, not faster, and no hidden tab panel's view is made.

#include "hostlib/database/DBUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/panels/manager/PanelMgr.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

constexpr auto kBenchPanelBoss = IdFromName<ClassID>("BenchPanelBoss");
const BossClass kBenchPanel{kBenchPanelBoss,
                            {kControlViewImpl, kHostedWidgetNodeImpl, kWidgetParentImpl, kPanelControlDataImpl}};

// The reference returned is to the object that `holder` keeps, so the caller must hold on to
// `holder` for as long as it uses the manager.
PanelMgr& MakeManager(IDataBase& dataBase, InterfacePtr<IPrivatePanelMgr>& holder)
{
    holder = InterfacePtr<IPrivatePanelMgr>(dataBase.Instantiate(dataBase.NewUID(kPanelMgrBoss)).get());
    return *dynamic_cast<PanelMgr*>(holder.get());
}

// The library must be initialized before the theme is installed. Each warm start calls this again
// after TarnTerminate.
void StartLibrary()
{
    const TarnInitParameters parameters;
    TarnInitialize(&parameters);
    TarnThemeInstallVorelleTheme();
}

/// `count` panels, one in ten a toolbar, registered by a first run and saved with the database in `file`.
std::string SavedRegistry(int count, const TyFile& file)
{
    const auto first = DBUtils::CreateDataBase({"BENCHPNL"});
    IDataBase& dataBase = *first;
    std::vector<InterfacePtr<IControlView>> panels;
    InterfacePtr<IPrivatePanelMgr> holder;
    PanelMgr& cold = MakeManager(dataBase, holder);
    for (int i = 0; i < count; ++i) {
        InterfacePtr<IControlView> panel(dataBase.Instantiate(dataBase.NewUID(kBenchPanelBoss)).get());
        panel->SetWidgetID(WidgetID{std::uint32_t(100 + i)});
        lumoui::IntrusivePtr<lumoui::ui::UI_Node> node(new lumoui::ui::UI_Node);
        node->SetBounds({0, 0, 200, 300});
        InterfacePtr<IHostedWidgetNode>(panel)->SetNode(node);
        // Indexes 0, 10, 20 and so on are toolbars, so 50 panels make 5 toolbars and 45 tab
        // panels.
        const auto type = i % 10 == 0 ? PaletteRefType::kToolbar : PaletteRefType::kTabPanelContainer;
        cold.AdoptPanel(type, panel, false, ZqString::Literal("Panel " + std::to_string(i)),
                        ActionID{std::uint32_t(5000 + i)}, {}, 0, 0, {}, {});
        // These references keep the panels alive until the function returns, through the writing,
        // the shutdown and the saving below.
        panels.push_back(std::move(panel));
    }
    MemoryWriteStream stream;
    // ReadWrite goes in the direction of its stream: this write stream collects the registry, and
    // the warm start passes a read stream over the same bytes. It is called before Shutdown, while
    // the manager still has its panels.
    cold.ReadWrite(stream, kPanelMgrImpl);
    cold.Shutdown();
    // The default tab group is shared state outside the manager. Without this reset, the next
    // manager would begin with the group of the one that was just shut down.
    DefaultTabGroup() = {};
    if (dataBase.SaveACopy(file) != kSuccess)
        return {};
    return stream.GetBytes();
}

void BM_WarmStartup(benchmark::State& state)
{
    display::OffscreenDisplay display;
    ExecutionContext context;
    {
        // The next run opens the saved database, in which no panel has its view or wrapper yet.
        const TyFile file(std::filesystem::temp_directory_path()
                          / ("panels-" + std::to_string(getpid()) + "-" + std::to_string(state.range(0)) + ".tysd"));
        // SavedRegistry builds panels with a running manager, so the library has to be up before
        // it. The first iteration then ends this instance.
        StartLibrary();
        const std::string saved = SavedRegistry(int(state.range(0)), file);
        const auto dataBase = DBUtils::OpenDataBase(file, {"BENCHPNL"}).dataBase;
        // The file is removed before the result is tested, so it does not stay behind when the run
        // is skipped either.
        std::filesystem::remove(file.GetPath());
        if (!dataBase) {
            state.SkipWithError("the saved database cannot be opened");
            return;
        }

        std::int64_t hiddenViews = 0;
        for (auto _ : state) {
            state.PauseTiming();
            // Restarting the library with the timer paused gives each iteration a library that
            // holds nothing from the one before.
            TarnTerminate();
            StartLibrary();
            InterfacePtr<IPrivatePanelMgr> holder;
            // Each iteration makes a new manager object in the one opened database, so only the
            // registry's bytes tell it about the panels.
            PanelMgr& warm = MakeManager(*dataBase, holder);
            state.ResumeTiming();

            // The timed part is reading the registry back and starting up from it. Startup needs
            // the entries that ReadWrite restores, so the order is fixed.
            MemoryReadStream stream(saved);
            warm.ReadWrite(stream, kPanelMgrImpl);
            warm.Startup();

            state.PauseTiming();
            // A tab panel entry that has an instance after startup had its view made early. The
            // sum runs over all iterations, so the counter stays at 0 only if none of them made
            // one.
            for (const PanelEntry& entry : warm.GetEntries())
                hiddenViews += entry.paletteType == PaletteRefType::kTabPanelContainer && entry.instance ? 1 : 0;
            // The manager is shut down while the library still runs; the library itself ends at
            // the start of the next iteration or after the loop.
            warm.Shutdown();
            DefaultTabGroup() = {};
            state.ResumeTiming();
        }
        state.counters["hidden_views_made"] = double(hiddenViews);
        RemoveAllTarnEventHandlers();
        TarnTerminate();
    }
    // The inner scope has closed the database by now, so the context releases its objects after
    // the last user in this function is gone.
    context.ReleaseObjects();
}

BENCHMARK(BM_WarmStartup)->Arg(20)->Arg(200)->Arg(2000)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
