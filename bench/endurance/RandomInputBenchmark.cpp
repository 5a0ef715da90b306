// What random input costs the program as a session goes on: the processor time of one run of the driver's `random`
// step over the endurance documents, with 5,000 events and with 20,000, on a fresh profile each. An event must cost
// about the same late in a session as early on, however many documents and windows the input has opened meanwhile, so
// that the longer run takes at most 4.5 times the shorter one (scripts/bench holds it to that).
//
// The time is the program's own processor time, not the time on the clock: offscreen, the program's clock is virtual,
// and what else the machine runs would move a measure of real time.
//
// Usage: endurance_bench --program TESSARY --documents FOLDER [benchmark options]

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kSeed = 1;

fs::path gProgram;
fs::path gDocuments;

/// A folder of its own for one run, removed with it.
class RunFolder {
public:
    RunFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "random-input-bench.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~RunFolder()
    {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    [[nodiscard]] const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

/// Writes the script that plays `events` random events over copies of the documents, and answers its path.
fs::path PrepareRun(const fs::path& folder, int events)
{
    fs::create_directories(folder / "profile");
    std::string names;
    for (const auto& entry : fs::directory_iterator(gDocuments)) {
        if (entry.path().extension() != ".tysd")
            continue;
        fs::copy_file(entry.path(), folder / entry.path().filename());
        names += " " + entry.path().filename().string();
    }
    const fs::path script = folder / "script.txt";
    std::ofstream(script) << "random " << kSeed << ' ' << events << names << '\n';
    return script;
}

struct Outcome {
    bool ended = false;
    double processorSeconds = 0;
};

/// Runs the program on the script from the folder, its output kept in the folder, and answers its processor time.
Outcome Play(const fs::path& folder, const fs::path& script)
{
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        setenv("XDG_DOCUMENTS_DIR", folder.c_str(), 1);
        (void)freopen("out", "w", stdout);
        (void)freopen("err", "w", stderr);
        execl(gProgram.c_str(), gProgram.c_str(), "--headless", "--profile", "profile", "--drive", script.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return {};
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

/// How many events the run played, from its standard error; 0 when it does not say.
int EventsPlayed(const fs::path& folder)
{
    std::ifstream err(folder / "err");
    const std::string said = "tessary: random input from seed " + std::to_string(kSeed) + ": ";
    for (std::string line; std::getline(err, line);)
        if (line.starts_with(said))
            return std::atoi(line.c_str() + said.size());
    return 0;
}

void PlayRandomInput(benchmark::State& state)
{
    const auto events = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const RunFolder folder;
        const fs::path script = PrepareRun(folder.Path(), events);
        const Outcome outcome = Play(folder.Path(), script);
        const int played = EventsPlayed(folder.Path());
        // A run that the input ended early (a click on the frame's close box) would not measure what it says.
        if (!outcome.ended || played != events) {
            state.SkipWithError(("the program played " + std::to_string(played) + " of " + std::to_string(events)
                                 + " events, or did not end well")
                                    .c_str());
            break;
        }
        state.SetIterationTime(outcome.processorSeconds);
        state.counters["processor_ms_per_event"] = 1000 * outcome.processorSeconds / events;
    }
}

BENCHMARK(PlayRandomInput)->Arg(5'000)->Arg(20'000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

/// Takes this program's own options out of the arguments before the benchmark library reads them.
bool TakeOptions(int& argc, char** argv)
{
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if ((option == "--program" || option == "--documents") && i + 1 < argc)
            (option == "--program" ? gProgram : gDocuments) = argv[++i];
        else
            rest.push_back(argv[i]);
    }
    argc = static_cast<int>(rest.size());
    std::copy(rest.begin(), rest.end(), argv);
    return !gProgram.empty() && !gDocuments.empty();
}

} // namespace

int main(int argc, char** argv)
{
    if (!TakeOptions(argc, argv)) {
        std::cerr << "usage: endurance_bench --program TESSARY --documents FOLDER [benchmark options]" << std::endl;
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
