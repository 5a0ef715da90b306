// What a million progress updates cost, one for each step of an operation of a million steps, shown in a bar of the
// caller's own: the bar should be redrawn at most once for each per cent, however often the position is set. The
// counter gives the bar's redraws for each per cent of the operation.

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/IProgressBarControlData.h"
#include "hostlib/widgets/IProgressBarManager.h"
#include "platform/display/OffscreenDisplay.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kSteps = 1'000'000;

/// A bar that counts the times it is given a new value, each of which would redraw it.
class CountingBar final : public CZqUnknown<IProgressBarControlData> {
public:
    CountingBar()
        : CZqUnknown(nullptr)
    {
    }
    void AddRef() const override { }
    void Release() const override { }
    IZqUnknown* QueryInterface(ZqIID iid) const override
    {
        return iid == kIID ? const_cast<CountingBar*>(this) : nullptr;
    }

    void SetRange(int32_t, int32_t) override { }
    void SetValue(int32_t value) override
    {
        value_ = value;
        ++redraws;
    }
    [[nodiscard]] int32_t GetValue() const override { return value_; }
    void SetModeFlag(bool) override { }
    [[nodiscard]] bool GetModeFlag() const override { return false; }
    void SetTitle(const ZqString&, bool, bool) override { }
    [[nodiscard]] ZqString GetTitle() const override { return {}; }
    void SetFirstLine(const ZqString&, bool, bool) override { }
    [[nodiscard]] ZqString GetFirstLine() const override { return {}; }
    void SetSecondLine(const ZqString&, bool, bool) override { }
    [[nodiscard]] ZqString GetSecondLine() const override { return {}; }
    void SetDetailLine(const ZqString&, bool, bool) override { }
    [[nodiscard]] ZqString GetDetailLine() const override { return {}; }

    int redraws = 0;

private:
    int32_t value_ = 0;
};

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
        const int before = bar.redraws;
        for (int32_t position = 1; position <= kSteps; ++position)
            manager->SetPosition(position, false, id);
        redraws = bar.redraws - before;
        manager->UnregisterTaskSet(id);
    }
    state.counters["redraws_per_per_cent"] = static_cast<double>(redraws) / 100;
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(AMillionUpdates)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
