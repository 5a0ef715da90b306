// What a panel script pays to reach the host: one host call from a script and back, and promises that the host
// settles in a row, which should cost in proportion to their number.

#include "platform/js/Context.h"
#include "platform/js/NativeFunction.h"
#include "platform/js/ScriptThread.h"
#include "platform/zek/host/ClientHostAPI.h"
#include "platform/zek/host/HostObject.h"
#include "platform/zek/seal/Context.h"
#include "platform/zek/seal/Promise.h"

#include <benchmark/benchmark.h>

#include <future>

namespace {

namespace tessary = lumozekhost::tessary;
using selk::seal_napi::Promise;

/// A panel context with the host object, and a host whose promise kind hands out fresh promises.
class Panel {
public:
    Panel()
    {
        tessary::ClientHostAPIInfo info;
        info.integerReturn = [](tessary::IntegerReturnCallbackType value) { return static_cast<int>(value); };
        info.promiseReturn = [this](tessary::PromiseReturnCallbackType) {
            auto promise = std::make_shared<Promise>();
            made_.push_back(promise);
            return promise;
        };
        tessary::SetClientHostAPIObject(info);
        context_ = thread_
                       .Call([this] {
                           auto context =
                               selk::seal_napi::Context::Create(thread_.MakeContext("bench"), thread_.Poster());
                           zek::InstallHostObject(context);
                           return context;
                       })
                       .get();
    }

    ~Panel()
    {
        thread_
            .Call([this] {
                made_.clear();
                context_.reset();
            })
            .get();
        tessary::SetClientHostAPIObject({});
    }

    void Run(const std::string& source)
    {
        thread_.Call([&] { context_->Script().Evaluate(source, "bench.js"); }).get();
    }

    /// Takes `count` promises in the script, settles them all from this thread, and waits until the script has
    /// seen every one resolved.
    void SettleInARow(int count)
    {
        std::promise<void> allSeen;
        thread_
            .Call([&] {
                made_.clear();
                const js::Context& script = context_->Script();
                script.Global().SetProperty("allSeen",
                                            js::MakeFunction(script.Get(), "allSeen", [&](const js::CallInfo&) {
                                                allSeen.set_value();
                                                return js::Value();
                                            }));
                script.Evaluate("globalThis.seen = 0; for (let i = 0; i < " + std::to_string(count)
                                + "; i++) host.promise(1).then(() => { if (++seen === " + std::to_string(count)
                                + ") allSeen(); });");
            })
            .get();
        const auto promises = thread_.Call([this] { return made_; }).get();
        for (const auto& promise : promises) {
            {
                const std::lock_guard lock(promise->mutex);
                promise->settled = true;
                promise->fulfilled = true;
                promise->resolver = [](const std::shared_ptr<selk::seal_napi::Context>&) { return nullptr; };
                promise->invokeAllContexts();
            }
            promise->condition.notify_all();
        }
        allSeen.get_future().wait();
    }

private:
    js::ScriptThread thread_{"bench"};
    std::shared_ptr<selk::seal_napi::Context> context_;
    std::vector<std::shared_ptr<Promise>> made_;
};

void HostCallAndBack(benchmark::State& state)
{
    Panel panel;
    constexpr int kCalls = 10'000;
    for (auto _ : state)
        panel.Run("{ let sum = 0; for (let i = 0; i < " + std::to_string(kCalls)
                  + "; i++) sum += host.integer(i & 7); }");
    state.counters["microseconds_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCalls * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(HostCallAndBack)->Unit(benchmark::kMillisecond)->UseRealTime();

void PromisesSettledInARow(benchmark::State& state)
{
    Panel panel;
    // The first round grows the engine's heap to the round's size and compiles the script: once for the panel, not
    // for each promise.
    panel.SettleInARow(static_cast<int>(state.range(0)));
    for (auto _ : state)
        panel.SettleInARow(static_cast<int>(state.range(0)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["microseconds_per_promise"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PromisesSettledInARow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
