// What the program costs to start, to quit and to sit idle, against the least a program can do to show a window, and
// how opening more documents grows.
//
// Start-up: the time from launching the program on a fresh profile until it says that its first frame is painted with
// the default workspace, and its peak resident memory by then, against bare_window showing a window of the same size
// with one line of text. Start-to-quit: the time from launching the program on a fresh profile, with a script that
// quits as the user would, until it has ended, against bare_window, whose standard input is closed at once, until it
// has ended. Each is the median of several runs, the two taking turns. Idle: the processor time that the program takes
// over ten seconds with a document open, once it has settled. Documents: the time that opening N copies of the
// document given on the command line and closing them at the end takes, offscreen, beyond a start and quit with none;
// ten times as many may take at most twelve times as long. Layout: with the document open and all of it selected,
// the frame is resized forty times between its size and four fifths of it, as a window manager resizes it (by
// xdotool), and the program says what each layout of the frame took, the bars and docks in it included; the median
// may be at most 5 ms.
//
// Each figure is a line `NAME<TAB>MEASURED<TAB>LIMIT<TAB>WHAT`, met when MEASURED is at most LIMIT; the run ends 1 if
// one is missed, and 2 if it cannot measure. Both draw for real, on the display that DISPLAY names: offscreen, the
// program's time is virtual and, with no script to play, it has nothing to do.
//
// Usage: startup_bench --program TESSARY --reference BARE_WINDOW --document FILE [--runs N] [--idle SECONDS]
//                      [--documents N,N...]

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kFirstPaint = "first frame painted, ";
constexpr std::string_view kFrameLaidOut = "frame laid out at ";
constexpr auto kPatience = std::chrono::seconds(60);
constexpr double kTimeLimit = 1.5;
constexpr double kMemoryLimit = 1.6;
constexpr double kIdleLimitPercent = 1;
constexpr double kGrowthLimit = 12;
/// Milliseconds for one layout of the frame after a resize, the bars in it included.
constexpr double kLayoutLimitMs = 5;
/// Each from the larger size to the smaller or back.
constexpr int kResizes = 40;

struct Options {
    fs::path program;
    fs::path reference;
    fs::path document;
    int runs = 7;
    int idleSeconds = 10;
    /// Each against the one before it.
    std::vector<int> documents{20, 200, 2000};
};

[[noreturn]] void Fail(const std::string& why)
{
    std::cerr << "startup_bench: " << why << std::endl;
    std::exit(2);
}

std::vector<int> Counts(std::string_view text)
{
    std::vector<int> counts;
    std::istringstream list{std::string(text)};
    for (std::string count; std::getline(list, count, ',');)
        if (const int each = std::atoi(count.c_str()); each > 0)
            counts.push_back(each);
    return counts;
}

Options Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (i + 1 == argc)
            Fail(std::string(name) + " needs a value");
        const char* value = argv[++i];
        if (name == "--program")
            options.program = value;
        else if (name == "--reference")
            options.reference = value;
        else if (name == "--document")
            options.document = value;
        else if (name == "--runs")
            options.runs = std::max(1, std::atoi(value));
        else if (name == "--idle")
            options.idleSeconds = std::max(1, std::atoi(value));
        else if (name == "--documents")
            options.documents = Counts(value);
        else
            Fail("unknown option " + std::string(name));
    }
    if (options.program.empty() || options.reference.empty() || options.document.empty())
        Fail("usage: startup_bench --program TESSARY --reference BARE_WINDOW --document FILE [--runs N] [--idle S]");
    return options;
}

/// A launched program, its standard input held open and its standard error read.
class Child {
public:
    Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment)
    {
        int input[2], errors[2];
        if (pipe(input) != 0 || pipe(errors) != 0)
            Fail(std::strerror(errno));
        started_ = Clock::now();
        pid_ = fork();
        if (pid_ < 0)
            Fail(std::strerror(errno));
        if (pid_ == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(errors[1], STDERR_FILENO);
            if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0)
                dup2(quiet, STDOUT_FILENO);
            for (const int end : {input[0], input[1], errors[0], errors[1]})
                close(end);
            for (const auto& variable : environment)
                putenv(const_cast<char*>(variable.c_str()));
            std::vector<char*> argv;
            for (const auto& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(input[0]);
        close(errors[1]);
        input_ = input[1];
        errors_ = errors[0];
    }

    ~Child()
    {
        close(input_);
        close(errors_);
        if (!ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// The time from the launch to the line that says the first frame is painted, and the size given there.
    std::pair<Clock::duration, std::string> AwaitFirstPaint()
    {
        const auto deadline = started_ + kPatience;
        for (;;) {
            for (std::size_t end; (end = said_.find('\n')) != std::string::npos; said_.erase(0, end + 1)) {
                const std::string line = said_.substr(0, end);
                if (const auto at = line.find(kFirstPaint); at != std::string::npos)
                    return {Clock::now() - started_, line.substr(at + kFirstPaint.size())};
                others_ += line + '\n';
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd ready{errors_, POLLIN, 0};
            if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0)
                Fail("no first frame within a minute; it said:\n" + others_);
            char buffer[4096];
            const ssize_t got = read(errors_, buffer, sizeof buffer);
            if (got <= 0)
                Fail("it ended before its first frame; it said:\n" + others_ + said_);
            said_.append(buffer, static_cast<std::size_t>(got));
        }
    }

    /// The next `count` lines that hold the marker, each from the marker on; it fails after a minute without them.
    std::vector<std::string> AwaitLines(std::string_view marker, std::size_t count)
    {
        std::vector<std::string> lines;
        const auto deadline = Clock::now() + kPatience;
        while (lines.size() < count) {
            for (std::size_t end; lines.size() < count && (end = said_.find('\n')) != std::string::npos;
                 said_.erase(0, end + 1)) {
                const std::string line = said_.substr(0, end);
                if (const auto at = line.find(marker); at != std::string::npos)
                    lines.push_back(line.substr(at + marker.size()));
                else
                    others_ += line + '\n';
            }
            if (lines.size() == count)
                break;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd ready{errors_, POLLIN, 0};
            if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0)
                Fail("only " + std::to_string(lines.size()) + " lines of \"" + std::string(marker)
                     + "\" within a minute; it said:\n" + others_);
            char buffer[4096];
            const ssize_t got = read(errors_, buffer, sizeof buffer);
            if (got <= 0)
                Fail("it ended early; it said:\n" + others_ + said_);
            said_.append(buffer, static_cast<std::size_t>(got));
        }
        return lines;
    }

    /// Forgets what it has said so far.
    void Drain()
    {
        for (pollfd ready{errors_, POLLIN, 0}; poll(&ready, 1, 0) > 0;) {
            char buffer[4096];
            if (read(errors_, buffer, sizeof buffer) <= 0)
                break;
        }
        said_.clear();
    }

    [[nodiscard]] pid_t Pid() const { return pid_; }

    /// The peak resident memory so far, in KiB.
    [[nodiscard]] long PeakResident() const { return StatusField("VmHWM:"); }

    /// The processor time that all its threads have taken so far.
    [[nodiscard]] double ProcessorSeconds() const
    {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        // The name in parentheses may hold spaces; the fields after it are plain.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        long user = 0, system = 0;
        for (int number = 3; fields >> field && number <= 15; ++number) {
            if (number == 14)
                user = std::stol(field);
            else if (number == 15)
                system = std::stol(field);
        }
        return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    /// Waits for it to end by itself; the time from its launch.
    Clock::duration AwaitEnd(Clock::duration patience = kPatience)
    {
        close(input_);
        input_ = -1;
        const auto deadline = started_ + patience;
        int status = 0;
        for (;;) {
            const pid_t ended = waitpid(pid_, &status, WNOHANG);
            if (ended == pid_)
                break;
            if (ended < 0 || Clock::now() > deadline)
                Fail("it did not end in time; it said:\n" + others_);
            // Its standard error is drained, so that it never waits to write.
            pollfd ready{errors_, POLLIN, 0};
            if (poll(&ready, 1, 1) > 0) {
                char buffer[4096];
                if (const ssize_t got = read(errors_, buffer, sizeof buffer); got > 0)
                    others_.append(buffer, static_cast<std::size_t>(got));
            }
        }
        const auto time = Clock::now() - started_;
        ended_ = true;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            Fail("it ended with status " + std::to_string(status) + "; it said:\n" + others_);
        return time;
    }

    /// Closes its standard input, asks it to end, and waits.
    void End()
    {
        close(input_);
        input_ = -1;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        ended_ = true;
    }

private:
    [[nodiscard]] long StatusField(std::string_view name) const
    {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with(name))
                return std::stol(line.substr(name.size()));
        Fail("no " + std::string(name) + " in the process's status");
    }

    pid_t pid_ = -1;
    int input_ = -1;
    int errors_ = -1;
    bool ended_ = false;
    Clock::time_point started_;
    std::string said_;
    std::string others_;
};

/// A folder of its own for one run, gone with it.
class Scratch {
public:
    Scratch()
    {
        std::string name = (fs::temp_directory_path() / "startup-bench-XXXXXX").string();
        if (!mkdtemp(name.data()))
            Fail(std::strerror(errno));
        path_ = name;
    }
    ~Scratch() { fs::remove_all(path_); }

    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    [[nodiscard]] const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

struct Sample {
    double milliseconds;
    long peakKiB;
};

std::vector<std::string> ProgramArguments(const Options& options, const fs::path& profile)
{
    return {options.program.string(), "--profile", profile.string()};
}

const std::vector<std::string> kProgramEnvironment{"LUMO_TRACE=Tessary.FirstPaint=1"};

Sample MeasureProgram(const Options& options, std::string& size)
{
    const Scratch profile;
    Child child(ProgramArguments(options, profile.Path()), kProgramEnvironment);
    const auto [time, said] = child.AwaitFirstPaint();
    size = said;
    const Sample sample{std::chrono::duration<double, std::milli>(time).count(), child.PeakResident()};
    child.End();
    return sample;
}

std::vector<std::string> ReferenceArguments(const Options& options, const std::string& size)
{
    const auto by = size.find('x');
    if (by == std::string::npos)
        Fail("the program gave no frame size: '" + size + "'");
    return {options.reference.string(), size.substr(0, by), size.substr(by + 1)};
}

Sample MeasureReference(const Options& options, const std::string& size)
{
    Child child(ReferenceArguments(options, size), {});
    const auto time = child.AwaitFirstPaint().first;
    const Sample sample{std::chrono::duration<double, std::milli>(time).count(), child.PeakResident()};
    child.End();
    return sample;
}

double Milliseconds(Clock::duration time)
{
    return std::chrono::duration<double, std::milli>(time).count();
}

/// A script of one step, beside the profile.
fs::path QuitScript(const Scratch& scratch)
{
    const fs::path script = scratch.Path() / "quit.txt";
    std::ofstream(script) << "quit\n";
    return script;
}

/// From the launch of the program with a script that quits until it has ended.
double MeasureProgramQuit(const Options& options)
{
    const Scratch scratch;
    auto arguments = ProgramArguments(options, scratch.Path() / "profile");
    arguments.push_back("--drive");
    arguments.push_back(QuitScript(scratch).string());
    Child child(arguments, {});
    return Milliseconds(child.AwaitEnd());
}

/// From the launch of the bare window, its standard input closed at once, until it has ended.
double MeasureReferenceQuit(const Options& options, const std::string& size)
{
    Child child(ReferenceArguments(options, size), {});
    return Milliseconds(child.AwaitEnd());
}

/// Offscreen, from the launch with `count` copies of the document until the program has quit.
double MeasureDocuments(const Options& options, int count)
{
    const Scratch scratch;
    auto arguments = ProgramArguments(options, scratch.Path() / "profile");
    arguments.insert(arguments.end(), {"--headless", "--drive", QuitScript(scratch).string()});
    for (int each = 0; each < count; ++each) {
        const fs::path copy = scratch.Path() / ("document " + std::to_string(each) + ".tysd");
        fs::copy_file(options.document, copy);
        arguments.push_back(copy.string());
    }
    Child child(arguments, {});
    return Milliseconds(child.AwaitEnd(kPatience * (1 + count / 100)));
}

template <typename T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Report(std::string_view name, double measured, double limit, const std::string& what)
{
    std::printf("%s\t%.3f\t%g\t%s\n", std::string(name).c_str(), measured, limit, what.c_str());
    std::fflush(stdout);
}

/// The share of one core, in per cent, that the program takes over the idle time with the document open.
double IdlePercent(const Options& options)
{
    const Scratch profile;
    const fs::path document = profile.Path() / options.document.filename();
    fs::copy_file(options.document, document);
    auto arguments = ProgramArguments(options, profile.Path());
    arguments.push_back(document.string());
    Child child(arguments, kProgramEnvironment);
    child.AwaitFirstPaint();
    // The document opens once the loop runs, and what starts with it settles.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double before = child.ProcessorSeconds();
    const auto from = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(options.idleSeconds));
    const double used = child.ProcessorSeconds() - before;
    const double elapsed = std::chrono::duration<double>(Clock::now() - from).count();
    child.End();
    return 100 * used / elapsed;
}

/// The frame's layouts after it is resized, from the size it starts at to a smaller one and back, with the document
/// open and all of it selected, so that the context bar shows as well as the application bar, the tool bar and the
/// docks: the median and the longest, in milliseconds. The program says what each layout took, from the frame's
/// resize until everything that it lays out at once is done; the window is resized as a window manager resizes it.
std::pair<double, double> FrameLayoutTimes(const Options& options)
{
    const Scratch profile;
    const fs::path document = profile.Path() / options.document.filename();
    fs::copy_file(options.document, document);
    auto arguments = ProgramArguments(options, profile.Path());
    arguments.push_back(document.string());
    Child child(arguments, {"LUMO_TRACE=Tessary.FirstPaint=1,Tarn.FrameLayout=1"});
    const std::string size = child.AwaitFirstPaint().second;
    // The document opens once the loop runs; then a person's Ctrl+A selects all of it.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const std::string frame = "xdotool search --onlyvisible --pid " + std::to_string(child.Pid()) + " --name Tessary ";
    if (std::system((frame + "windowfocus --sync %@ key ctrl+a >/dev/null 2>&1").c_str()) != 0)
        Fail("xdotool could not find the frame");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto by = size.find('x');
    const int width = std::stoi(size.substr(0, by)), height = std::stoi(size.substr(by + 1));
    child.Drain();
    std::vector<double> times;
    for (int resize = 0; resize < kResizes; ++resize) {
        const bool smaller = resize % 2 == 0;
        const std::string to =
            std::to_string(smaller ? width * 4 / 5 : width) + " " + std::to_string(smaller ? height * 4 / 5 : height);
        if (std::system((frame + "windowsize %@ " + to + " >/dev/null 2>&1").c_str()) != 0)
            Fail("xdotool could not resize the frame");
        for (const std::string& line : child.AwaitLines(kFrameLaidOut, 1)) {
            const auto in = line.find(" in ");
            times.push_back(std::stod(line.substr(in + 4)));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    child.End();
    return {Median(times), *std::max_element(times.begin(), times.end())};
}

} // namespace

/// The time that the documents take beyond a start and quit with none, for each count: a median.
std::vector<double> DocumentTimes(const Options& options)
{
    std::vector<double> times;
    for (const int count : options.documents) {
        // Many documents take long enough to measure once.
        const int runs = count > 200 ? 1 : std::max(1, options.runs / 2);
        std::vector<double> spent;
        for (int run = 0; run < runs; ++run)
            spent.push_back(MeasureDocuments(options, count) - MeasureDocuments(options, 0));
        times.push_back(Median(spent));
    }
    return times;
}

int main(int argc, char** argv)
{
    const Options options = Parse(argc, argv);
    if (const char* display = std::getenv("DISPLAY"); !display || !*display)
        Fail("it needs a display: DISPLAY names none");
    std::vector<double> programTimes, referenceTimes, programQuits, referenceQuits;
    std::vector<long> programPeaks, referencePeaks;
    std::string size;
    // One start of each first, not counted: it brings the files into the page cache.
    MeasureProgram(options, size);
    MeasureReference(options, size);
    for (int run = 0; run < options.runs; ++run) {
        const Sample program = MeasureProgram(options, size);
        const Sample reference = MeasureReference(options, size);
        programTimes.push_back(program.milliseconds);
        programPeaks.push_back(program.peakKiB);
        referenceTimes.push_back(reference.milliseconds);
        referencePeaks.push_back(reference.peakKiB);
        programQuits.push_back(MeasureProgramQuit(options));
        referenceQuits.push_back(MeasureReferenceQuit(options, size));
    }
    const double programTime = Median(programTimes), referenceTime = Median(referenceTimes);
    const long programPeak = Median(programPeaks), referencePeak = Median(referencePeaks);
    const std::string runs = "median of " + std::to_string(options.runs) + ", " + size;

    int missed = 0;
    const auto check = [&](std::string_view name, double measured, double limit, const std::string& what) {
        Report(name, measured, limit, what);
        missed += measured > limit ? 1 : 0;
    };
    char line[200];
    std::snprintf(line, sizeof line, "%.0f ms against %.0f ms, %s", programTime, referenceTime, runs.c_str());
    check("start-up time, against a bare window", programTime / referenceTime, kTimeLimit, line);
    const double programQuit = Median(programQuits), referenceQuit = Median(referenceQuits);
    std::snprintf(line, sizeof line, "%.0f ms against %.0f ms, %s", programQuit, referenceQuit, runs.c_str());
    check("start-to-quit time, against a bare window", programQuit / referenceQuit, kTimeLimit, line);
    std::snprintf(line, sizeof line, "%.1f MiB against %.1f MiB, %s", programPeak / 1024.0, referencePeak / 1024.0,
                  runs.c_str());
    check("start-up peak memory, against a bare window", static_cast<double>(programPeak) / referencePeak, kMemoryLimit,
          line);
    std::snprintf(line, sizeof line, "per cent of a core over %d s with a document open", options.idleSeconds);
    check("idle processor time", IdlePercent(options), kIdleLimitPercent, line);
    const auto [layoutMedian, layoutLongest] = FrameLayoutTimes(options);
    std::snprintf(line, sizeof line, "median of %d resizes, the longest %.3f ms, %s", kResizes, layoutLongest,
                  size.c_str());
    check("the frame laid out again after a resize, the bars in it included, ms", layoutMedian, kLayoutLimitMs, line);
    const auto documentTimes = DocumentTimes(options);
    for (std::size_t i = 1; i < documentTimes.size(); ++i) {
        std::snprintf(line, sizeof line, "%.0f ms against %.0f ms, offscreen, beyond a start with none",
                      documentTimes[i], documentTimes[i - 1]);
        const std::string name = "documents opened and closed, " + std::to_string(options.documents[i]) + " against "
                                 + std::to_string(options.documents[i - 1]);
        // Twelve times the time for ten times the documents, in proportion for other steps.
        const double limit = kGrowthLimit / 10 * options.documents[i] / options.documents[i - 1];
        check(name, documentTimes[i] / documentTimes[i - 1], limit, line);
    }
    return missed ? 1 : 0;
}
