// How long a request URL takes to parse and to resolve against a session's base, the work every request does once.

#include "libs/rhm/core/UrlReference.h"

#include <benchmark/benchmark.h>

using namespace CorvaneRHM;

namespace {

const char* const kBase = "https://api.example.test/v1/assets/collections/";
// A plain relative reference, one that climbs and has a fragment, an absolute one and one full of
// dot segments. Benchmarks pick them by index, so DenseRange(0, 3) must follow the array's length.
const char* const kReferences[] = {
    "items?page=2&limit=50",
    "../../users/1b4e28ba-2fa1-11d2-883f-0016d3cca427/profile#top",
    "https://blocks.example.test/container/blob?sv=2020-08-04&sig=abc%2Fdef",
    "./a/b/../../c/./d/e/../f?x=1",
};

void parseReference(benchmark::State& state)
{
    const std::string text = kReferences[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(parseUrl(text));
}
BENCHMARK(parseReference)->DenseRange(0, 3);

void resolveReference(benchmark::State& state)
{
    // Both are parsed before the loop, so that only the resolving is timed.
    const UrlReference base = parseUrl(kBase);
    const UrlReference reference = parseUrl(kReferences[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(resolveUrl(base, reference));
}
BENCHMARK(resolveReference)->DenseRange(0, 3);

void resolveLongPath(benchmark::State& state)
{
    std::string path;
    // Every third piece steps back over the one before it. Eight pieces are six names and two
    // "../", which leaves four names.
    for (int i = 0; i < state.range(0); ++i)
        path += i % 3 == 2 ? "../" : "segment/";
    const UrlReference base = parseUrl(kBase);
    const UrlReference reference = parseUrl(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(resolveUrl(base, reference));
    state.SetComplexityN(state.range(0));
}
// Runs with 8, 64, 512 and 4,096 pieces and fits a growth curve to the times.
BENCHMARK(resolveLongPath)->RangeMultiplier(8)->Range(8, 4096)->Complexity();

} // namespace
