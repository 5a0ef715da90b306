// scripts/bench rhm_download [--benchmark_filter=...]; RHM_DOWNLOAD_BYTES sets the size of the big download.
// Small files are fetched by the program http_get against the program curl, each started afresh.
#include "libs/rhm/core/HTTPRequest.h"
#include "libs/rhm/core/HTTPResponse.h"
#include "libs/rhm/transport/Win32HTTPSession.h"
#include "tests/platform/windows/winhttp/server/LoopbackServer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <future>
#include <vector>

namespace {

// Reads the variable as a decimal number of bytes, or takes 1 GiB (1,073,741,824) when it is
// unset. The server's handler and the benchmarks' checks both call this, so they agree as long as
// the environment stays the same during the run.
std::uint64_t bigSize()
{
    const char* size = std::getenv("RHM_DOWNLOAD_BYTES");
    return size ? std::strtoull(size, nullptr, 10) : 1ull << 30;
}

// Starts the server at the first call and adds its routes once. Callers ask it for a URL before
// their timed loops, which keeps its start out of the figures.
LoopbackServer& server()
{
    static LoopbackServer instance;
    static const bool routed = [] {
        instance.on("/big", [](const ServerRequest&) {
            ServerResponse response;
            response.generatedBody = bigSize();
            return response;
        });
        instance.on("/small", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "small"}; });
        return true;
    }();
    (void)routed;
    return instance;
}

// On Linux ru_maxrss is in KiB. It is a high-water mark of the whole process that never falls, so
// a difference between two readings shows only what went beyond every earlier peak.
long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One transfer through the transport, its body counted and dropped as it arrives.
std::uint64_t transportGet(CorvaneRHM::HTTPSession& session, const std::string& path)
{
    auto request = session.request("GET", path);
    std::uint64_t received = 0;
    // The big body is counted piece by piece in this handler. Other paths set no handler and take
    // the size from the finished response instead.
    if (path == "/big")
        request->setDataHandler([&](const char*, std::size_t count, CorvaneRHM::ErrorSlot) { received += count; });
    std::promise<void> done;
    request->invoke(
        [&](const std::shared_ptr<CorvaneRHM::HTTPResponse>& response, const std::shared_ptr<CorvaneRHM::Error>&) {
            if (response && path != "/big")
                received = response->getData().size();
            done.set_value();
        },
        {});
    // Both callbacks hold locals by reference, so the wait keeps them alive until the request is
    // done. It also orders the threads: what was written to `received` before set_value is visible
    // here.
    done.get_future().wait();
    return received;
}

// libcurl takes any result other than the number of bytes it passed as a write error and ends the
// transfer, so this claims them all.
size_t discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

void TransportDownload(benchmark::State& state)
{
    auto session = CorvaneRHM::createWin32HTTPSession(server().url(""), "", "bench");
    // Read after the session is made, so that the growth leaves out what making it cost.
    const long before = peakResidentKiB();
    for (auto _ : state) {
        // Compares the bytes that came with the size the server was told to send, so a transfer
        // cut off midway counts as a failure.
        if (transportGet(*session, "/big") != bigSize())
            state.SkipWithError("short download");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bigSize()));
    state.counters["peak_rss_growth_KiB"] = static_cast<double>(peakResidentKiB() - before);
}

void CurlProgramDownload(benchmark::State& state)
{
    const std::string command = "curl -s -o /dev/null " + server().url("/big");
    for (auto _ : state) {
        // std::system goes through a shell, whose start is part of the time measured.
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("curl failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bigSize()));
}

// Starts a program, its output dropped, and waits for it; whether it ended with 0. No shell stands between, so that
// the two programs compared pay only for their own start.
bool runProgram(std::vector<std::string> arguments)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Carried out in the child only, before the program starts; this process keeps its own
    // standard output for the report.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // The pointers lead into `arguments`, which is taken by value so that the strings are writable
    // and outlive the spawn. The list must not change after this.
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // Looks the program up in PATH. Failure comes back as an error number, not through errno.
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The order matters: with no child started there is nothing to wait for, and the exit status
    // means something only after a normal exit. An exit with 0 gives true; an exit with 1 or death
    // by a signal gives false.
    return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One iteration starts this many programs, so a reported time of 200 ms means 10 ms for each
// fetch.
constexpr int kSmallFileFetches = 20;

// http_get, a program of its own on the enhanced session, fetching a small file: each start of it counts.
void HttpGetProgramSmallFile(benchmark::State& state)
{
    const std::string url = server().url("/small");
    for (auto _ : state) {
        for (int i = 0; i < kSmallFileFetches; ++i)
            if (!runProgram({HTTP_GET_PROGRAM, url}))
                state.SkipWithError("http_get failed");
    }
}

void CurlProgramSmallFile(benchmark::State& state)
{
    const std::string url = server().url("/small");
    for (auto _ : state) {
        for (int i = 0; i < kSmallFileFetches; ++i)
            if (!runProgram({"curl", "-s", "-o", "/dev/null", url}))
                state.SkipWithError("curl failed");
    }
}

// One session serves all 2,000 requests of an iteration, the same number as the libcurl
// counterpart makes, so the two times compare directly.
void TransportSmallRequests(benchmark::State& state)
{
    auto session = CorvaneRHM::createWin32HTTPSession(server().url(""), "", "bench");
    for (auto _ : state) {
        for (int i = 0; i < 2000; ++i)
            transportGet(*session, "/small");
    }
}

void LibcurlSmallRequests(benchmark::State& state)
{
    // One handle for all the requests, since libcurl keeps connections in the handle and can use
    // them again.
    CURL* easy = curl_easy_init();
    const std::string url = server().url("/small");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Without a write function libcurl would print each body to standard output, in the middle of
    // the report.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &discard);
    for (auto _ : state) {
        for (int i = 0; i < 2000; ++i)
            curl_easy_perform(easy);
    }
    curl_easy_cleanup(easy);
}

// Real time, as much of the work happens in other processes or while this thread waits. The fixed
// count bounds the data: three iterations of the default size move 3 GiB.
BENCHMARK(TransportDownload)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(CurlProgramDownload)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(HttpGetProgramSmallFile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(CurlProgramSmallFile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(TransportSmallRequests)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(LibcurlSmallRequests)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
