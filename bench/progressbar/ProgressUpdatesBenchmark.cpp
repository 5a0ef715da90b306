// What a million progress updates cost, one for each step of an operation of a million steps, shown in a bar of the
// caller's own: the bar should be redrawn at most once for each per cent, however often the position is set. The
// counter gives the bar's redraws for each per cent of the operation.

#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/progress/IProgressBarManager.h"
#include "platform/display/OffscreenDisplay.h"
#include "tests/support/CountingProgressBar.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kSteps = 1'000'000;

void AMillionUpdates(benchmark::State& state)
{
    const ExecutionContext context;
    const display::OffscreenDisplay display;
    const auto manager = FromApplication<IProgressBarManager>();
    CountingBar bar;
    int redraws = 0;
    for (auto _ : state) {
        const int32_t id = manager->RegisterTaskSet(IProgressBarManager::kPrimaryKind, ZqString::Literal("Million"), 0,
                                                    kSteps, false, true, &bar, 0);
        const int before = bar.redraws_;
        for (int32_t position = 1; position <= kSteps; ++position)
            manager->SetPosition(position, false, id);
        redraws = bar.redraws_ - before;
        manager->UnregisterTaskSet(id);
    }
    state.counters["redraws_per_per_cent"] = static_cast<double>(redraws) / 100;
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(AMillionUpdates)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
