// What the enhanced session adds to a request: 2,000 small requests one after another on loopback, through the
// enhanced session and through the platform session alone.

#include "libs/rhm/core/HTTPRequest.h"
#include "libs/rhm/core/HTTPResponse.h"
#include "libs/rhm/session/HTTPSessionFactory.h"
#include "libs/rhm/transport/Win32HTTPSession.h"
#include "tests/platform/windows/winhttp/server/LoopbackServer.h"

#include <benchmark/benchmark.h>

#include <future>

using namespace CorvaneRHM;

namespace {

constexpr int kRequests = 2000;

// Both benchmarks share this one server. The initializer of `routed` runs once, after `instance`
// is made, so the route is in place before a caller gets the server.
LoopbackServer& server()
{
    static LoopbackServer instance;
    static const bool routed = [] {
        instance.on("/small", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "small"}; });
        return true;
    }();
    (void)routed;
    return instance;
}

// Sends one request and blocks until its callback has run, so requests never overlap. The callback
// holds `done` by reference, so this function must not return before it is called.
void get(HTTPSession& session)
{
    std::promise<void> done;
    session.request("GET", "small")
        ->invoke([&done](const std::shared_ptr<HTTPResponse>&, const std::shared_ptr<Error>&) { done.set_value(); },
                 {});
    done.get_future().wait();
}

void runSmallRequests(benchmark::State& state, HTTPSession& session)
{
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i)
            get(session);
    }
    // The library multiplies this by the iterations and divides by the time: three iterations
    // count as 6,000 requests.
    state.counters["requests/s"] = benchmark::Counter(kRequests, benchmark::Counter::kIsIterationInvariantRate);
}

void EnhancedSmallRequests(benchmark::State& state)
{
    const auto session = createEnhancedHTTPSession(server().url("/"), "", "bench", EnhancedHTTPSessionSettings());
    runSmallRequests(state, *session);
}

void PlatformSmallRequests(benchmark::State& state)
{
    const auto session = createWin32HTTPSession(server().url("/"), "", "bench");
    runSmallRequests(state, *session);
}

// Real time, because this thread mostly waits and its processor time would leave the wait out.
BENCHMARK(EnhancedSmallRequests)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(PlatformSmallRequests)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
