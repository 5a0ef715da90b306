// What one step of dragging a frame costs, the tracker's step and the repaint of what it asks to be painted again, in a
// document of 100 frames and in one of 10,000, with the same frames in view: the cost should not grow with the frames
// out of view.

#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/HostModule.h"
#include "host/layout/LayoutView.h"
#include "host/tools/ToolClassIds.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/trackers/ITrackerFactory.h"
#include "hostlib/trackers/ITrackerRegister.h"
#include "hostlib/trackers/TrackerIds.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/UI_RootNode.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <vector>

namespace {

constexpr int kViewWidth = 1200;
constexpr int kViewHeight = 800;
/// The frames in view: ten rows of ten at the page's top left; the rest lie at its foot, out of view.
constexpr int kInView = 100;

/// The application's mouse tracker is the plug-in's; a drag step does not reach it.
class IdleTimer final : public CZqUnknown<ITrackerTimer> {
public:
    using CZqUnknown::CZqUnknown;
    uint32_t RunTask(uint32_t, const IdleInterruption&) override { return kEndOfTime; }
    void InstallTask(uint32_t) override { }
    void UninstallTask() override { }
    [[nodiscard]] const char* TaskName() const override { return "IdleTimer"; }
    void StartTimer(ITracker*, uint32_t, uint32_t, uint32_t) override { }
    void StopTimer() override { }
};
REGISTER_IMPLEMENTATION(IdleTimer, kMouseTrackerImpl);

/// Finds the selection tool's tracker the way the registry would, from the host's own provider.
class FirstTracker final : public CZqUnknown<ITrackerFactory> {
public:
    using CZqUnknown::CZqUnknown;
    void RegisterTrackers() override { }
    void InstallTracker(ClassID tracked, ClassID tool, ClassID tracker) override
    {
        if (tracked == kLayoutViewBoss && tool == host_tools::kSelectionTool)
            selection = tracker;
    }
    void RemoveTracker(ClassID, ClassID) override { }
    [[nodiscard]] bool IsTrackerRegistered(ClassID, ClassID) const override { return false; }
    [[nodiscard]] InterfacePtr<ITracker> QueryTracker(ClassID, ClassID) const override
    {
        return CreateObject<ITracker>(selection);
    }
    ClassID selection{};
};

void Populate(IDataBase& dataBase, int count)
{
    const UIDRef layer = DocumentModel::TargetLayer(dataBase);
    for (int i = 0; i < count; ++i) {
        const bool inView = i < kInView;
        const int slot = inView ? i : i - kInView;
        const ZqPoint origin = inView ? ZqPoint{0, 0} : ZqPoint{0, 700};
        const ZqRect box = ZqRect::FromSize({origin.x + (slot % 10) * 30, origin.y + (slot / 10 % 10) * 30}, 20, 20);
        DocumentModel::CreateFrame(layer, box, IFrameContent::Kind::kEmpty, ZqString());
    }
}

void DragStep(benchmark::State& state)
{
    ExecutionContext context;
    context.Model().RegisterModule(kHostPluginID, HostModuleRecords());
    DocumentList& list = *DocumentList::Get();
    IDocument* document = list.New();
    IDataBase& dataBase = *DocumentList::DataBaseOf(*document);
    Populate(dataBase, static_cast<int>(state.range(0)));

    // The window's tree: the view fills it.
    const auto root = lumoui::MakeRef<lumoui::ui::UI_RootNode>();
    root->SetBounds({0, 0, kViewWidth, kViewHeight});
    const auto view = lumoui::MakeRef<LayoutView>();
    view->SetBounds({0, 0, kViewWidth, kViewHeight});
    root->AddChild(view);
    view->ShowDocument(document);
    // Zoomed in on the page's top left.
    view->ZoomBy(2);
    view->ScrollBy({-1e6, -1e6});
    FirstTracker trackers(nullptr);
    for (const auto& provider : QueryServices<ITrackerRegister>(kTrackerRegisterService))
        provider->Register(trackers);
    const auto tracker = trackers.QueryTracker(kLayoutViewBoss, host_tools::kSelectionTool);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kViewWidth, kViewHeight);
    cairo_t* cairo = cairo_create(surface);
    // Pressed on the first frame in view.
    const ZqPoint press = view->ToView({10, 10});
    tracker->BeginTracking(view->GetBoss(), {press, {}, 0});
    lumoui::scrivet::Scrivet port(cairo, 1);
    root->PaintDamage(port);
    double step = 0;
    for (auto _ : state) {
        step = step > 200 ? 0 : step + 1;
        tracker->ContinueTracking({press + ZqPoint{step, step / 2}, {}, 0});
        root->PaintDamage(port);
        cairo_surface_flush(surface);
    }
    tracker->AbortTracking();
    state.counters["frames"] = static_cast<double>(state.range(0));
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    list.CloseAll();
}

BENCHMARK(DragStep)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
