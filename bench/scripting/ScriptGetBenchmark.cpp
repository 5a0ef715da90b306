// What a script pays to read a live object's bounds: the member lookup by name, the object's get, and the value
// object made for the script, measured over a loop of reads in one evaluation.

#include "libs/scripting_ui/Bounds.h"

#include "platform/jq/Array.h"
#include "platform/jq/Engine.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/LivePropertyManager.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using JqCore::Variant;

constexpr std::uint32_t kBounds = JqCore::FourCC("bnds");
const JqCore::LivePropertyInfo kTable[] = {
    {"geometricBounds", kBounds, 0xFF0042, "Bounds"},
    {nullptr, 0, 0, nullptr},
};

/// An item whose bounds a script reads: each read makes a new Bounds, as an element's geometry does.
class Item : public JqCore::LiveObject {
public:
    Item()
        : LiveObject(u"PageItem")
    {
        setPropertyManager(&registry);
    }
    int get(std::uint32_t id, Variant& out, JqCore::Error* error) override
    {
        if (id != kBounds)
            return LiveObject::get(id, out, error);
        auto bounds = JqCore::RefPtr<Velt::Bounds>::make(10, 20, 110, 70);
        bounds->setAutostore(this, kBounds);
        out = Variant(bounds.get());
        return 0;
    }
    using LiveObject::get;

    static inline JqCore::LivePropertyManager registry{kTable};
};

void ScriptGetOfBounds(benchmark::State& state)
{
    JqScript::Engine engine(u"bench");
    auto item = JqCore::RefPtr<Item>::make();
    engine.setGlobal(u"item", Variant(item.get()));
    constexpr int kReads = 10000;
    Variant read;
    engine.evaluate(u"(function (n) { var w = 0; for (var i = 0; i < n; ++i) if (item.geometricBounds) ++w; "
                    u"return w; })",
                    read);
    double microseconds = 0;
    for (auto _ : state) {
        Variant result;
        const auto start = std::chrono::steady_clock::now();
        const int code = engine.callFunction(read, nullptr, JqCore::Array{Variant(kReads)}, result);
        microseconds += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        if (code != 0 || result.getNumber() != kReads)
            state.SkipWithError("the script failed");
    }
    state.counters["us_per_get"] = microseconds / (double(kReads) * double(state.iterations()));
}
BENCHMARK(ScriptGetOfBounds)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
