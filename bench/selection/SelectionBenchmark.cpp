// What selecting every frame of a spread and asking for the selection's bounds costs as the frames grow from 1,000
// to 10,000: the cost should grow with the frames, not faster.

#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/selection/ILayoutSelection.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/selection/ICSBProvider.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/services/IServiceRegistry.h"

#include <benchmark/benchmark.h>

namespace {

const BossClass kDefaultCSB{kDefaultCSBBoss, {}};

/// With `afterAnEdit`, every round follows an edit of the document, so that nothing is known of the items' geometry.
void SelectAllAndAskForBounds(benchmark::State& state, bool afterAnEdit)
{
    ExecutionContext context;
    context.Model().RegisterModule(kHostPluginID, HostModuleRecords());
    DocumentList* list = DocumentList::Get();
    IDataBase& dataBase = *DocumentList::DataBaseOf(*list->New());
    const UIDRef layer = DocumentModel::TargetLayer(dataBase);
    const auto count = static_cast<int>(state.range(0));
    UIDRef first;
    for (int i = 0; i < count; ++i) {
        const UIDRef frame =
            DocumentModel::CreateFrame(layer, ZqRect::FromSize({(i % 100) * 12.0, (i / 100) * 8.0}, 10, 6));
        first = first ? first : frame;
    }

    InterfacePtr<ICSBSelection> csb;
    for (const auto& provider : QueryServices<ICSBProvider>(kCSBProviderService))
        csb = csb ? csb : provider->CreateCSB(&dataBase, UIDRef::gNull, kLayoutSelectionBoss);
    const InterfacePtr<ISelectionDataSuitePrivate> data(csb.get());
    const InterfacePtr<ILayoutSelection> selection(csb.get());
    for (auto _ : state) {
        csb->SelectAll(nullptr);
        ZqRect bounds;
        benchmark::DoNotOptimize(data->GetBounds(bounds, nullptr));
        state.PauseTiming();
        selection->Clear();
        if (afterAnEdit)
            FrameCommands::MoveItems(UIDList(first), {0, 0});
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
    csb->Shutdown();
    list->CloseAll();
}

BENCHMARK_CAPTURE(SelectAllAndAskForBounds, Again, false)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SelectAllAndAskForBounds, AfterAnEdit, true)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
