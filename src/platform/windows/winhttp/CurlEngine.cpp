#include "platform/windows/winhttp/CurlEngine.h"

#include "platform/curl/Library.h"
#include "platform/windows/winhttp/Strand.h"
#include "platform/windows/winhttp/ThreadReaper.h"
#include "platform/windows/winhttp/TransferThread.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace winhttp {
namespace {

constexpr int kLongestWaitMs = 100;
// How long an idle loop watches for the next command before it sleeps, and only while the commands before came
// quickly: the next request of a caller that sends one after another then starts without a wake-up from an idle core.
// On a busy machine the waits grow longer or the watching thread loses its core, and the loop sleeps at once.
constexpr auto kWatchForCommand = std::chrono::microseconds(60);
// Sleeps in a row that a command ended quickly (within twice that time, as they include the loop's own wake-up) before
// the loop watches; twice as many after each watch in vain, up to the most.
constexpr int kQuickWaitsToWatch = 2;
constexpr int kMostQuickWaitsToWatch = 64;
// A gap between two looks that means that another thread took the core.
constexpr auto kLostCore = std::chrono::microseconds(20);
// Handles kept for reuse: as many as a session usually has transfers at once.
constexpr size_t kIdleHandles = 8;

void stopEnginesAtExit();

// Tells the core that this thread only waits, for a few dozen cycles, so that its other thread runs the faster.
void easeOff()
{
    for (int i = 0; i < 16; ++i) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }
}

void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        curl::Library().curl_global_init(CURL_GLOBAL_DEFAULT);
        // Registered after curl and OpenSSL set up their clean-up at exit, so that it runs before theirs.
        std::atexit(&stopEnginesAtExit);
    });
}

} // namespace

struct CurlEngine::State {
    struct Deferred {
        std::function<void()> job;
        std::function<void(std::function<void()>)> elsewhere;
    };

    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<std::function<void()>> commands;
    std::atomic<bool> posted = false; // commands is not empty; read without the mutex while watching
    bool stopping = false;
    bool sleeping = false; // in a poll that only a wake-up ends early; between polls the loop sees commands itself
    bool ended = false;    // the loop has left and cleaned up the multi handle
    std::condition_variable endedChanged;
    std::vector<std::thread> threads; // taken, under the mutex, by the first caller of stopAndJoin, who joins them
    std::unordered_map<CURL*, EngineClient*> clients;
    std::vector<CURL*> idleHandles;
    int quickWaits = 0;                  // idle sleeps in a row that a command ended quickly
    int watchAfter = kQuickWaitsToWatch; // quick sleeps in a row before the loop watches

    // The jobs that notifications leave for the end of the turn, and the hand-over of the loop while they run. Under
    // the mutex.
    std::vector<Deferred> deferred;
    std::thread::id driver;   // the thread that runs the loop, if one does
    bool runningJobs = false; // the loop's thread runs such jobs; a command then needs another thread
    bool handingOver = false; // the loop waits for a thread to take it
    int waitingThreads = 0;   // threads that wait to take the loop over
    std::condition_variable takeOver;

    void stopAndJoin();
    void serve(bool driving);
    bool awaitLoop();
    bool runDeferred();
    bool runCommands();
    bool watchForCommand();
    void waitForWork();
    bool startSleeping();
    void stopSleeping();
    void finishTransfers();
    void tick();
};

namespace {

// The engine whose thread this is, if any.
thread_local CurlEngine::State* servedEngine = nullptr;

// The engines whose threads may still run. A session is often released on a worker thread just as the process
// exits; its transfer thread is then still cleaning up its connections while OpenSSL frees its locks at exit, so the
// exit handler stops and joins every thread listed here first.
class LiveEngines {
public:
    void add(const std::shared_ptr<CurlEngine::State>& state)
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_states, [](const auto& listed) { return listed.expired(); });
        m_states.push_back(state);
    }

    void remove(const std::shared_ptr<CurlEngine::State>& state)
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_states, [&](const auto& listed) { return listed.expired() || listed.lock() == state; });
    }

    [[nodiscard]] std::vector<std::shared_ptr<CurlEngine::State>> current()
    {
        std::lock_guard lock(m_mutex);
        std::vector<std::shared_ptr<CurlEngine::State>> states;
        for (const auto& listed : m_states) {
            if (auto state = listed.lock())
                states.push_back(std::move(state));
        }
        return states;
    }

private:
    std::mutex m_mutex;
    std::vector<std::weak_ptr<CurlEngine::State>> m_states;
};

// Never destroyed: engines may end during static destruction, after the exit handlers.
LiveEngines& liveEngines()
{
    static auto* engines = new LiveEngines;
    return *engines;
}

void stopEnginesAtExit()
{
    for (const auto& state : liveEngines().current())
        state->stopAndJoin();
    // Then the threads that ended on their own after releasing their engine or pool.
    ThreadReaper::shutdown();
}

} // namespace

void CurlEngine::State::stopAndJoin()
{
    std::vector<std::thread> claimed;
    {
        std::unique_lock lock(mutex);
        // Under the lock: the thread cleans up the handle once it sees the stop.
        if (!stopping && multi)
            curl::Library().curl_multi_wakeup(multi);
        stopping = true;
        posted.store(true, std::memory_order_release); // ends a watch for the next command
        takeOver.notify_all();
        claimed.swap(threads);
        if (claimed.empty()) {
            // Someone else joins them. The engine's own threads must not wait for themselves: one may be the last
            // owner of the engine, dropped by a command while the exit handler is joining it.
            if (servedEngine != this)
                endedChanged.wait(lock, [&] { return ended; });
            return;
        }
    }
    for (auto& thread : claimed) {
        if (thread.get_id() == std::this_thread::get_id())
            ThreadReaper::adopt(std::move(thread)); // It leaves its loop once it sees the stop.
        else
            thread.join();
    }
}

// The body of each of the engine's threads. One of them runs the loop at a time; another starts, or one that waits
// takes the loop over, only when a command comes while the loop's thread runs the jobs that notifications left.
void CurlEngine::State::serve(bool driving)
{
    // A peer that closes its end makes TLS writes raise SIGPIPE in the writing thread; here it is only an error.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    servedEngine = this;
    // What the transfers report runs here, between turns of the loop, rather than on a worker that would first have
    // to be woken and scheduled.
    Strand::LocalRunner notifications;
    if (!driving && !awaitLoop())
        return;
    for (;;) {
        if (!runCommands())
            break;
        int running = 0;
        curl::Library().curl_multi_perform(multi, &running);
        finishTransfers();
        tick();
        notifications.runPending();
        if (!runDeferred()) {
            // Another thread runs the loop now; this one waits until it is wanted again.
            if (!awaitLoop())
                return;
            continue;
        }
        waitForWork();
    }
    for (auto& [easy, client] : clients)
        curl::Library().curl_multi_remove_handle(multi, easy);
    clients.clear();
    for (CURL* easy : idleHandles)
        curl::Library().curl_easy_cleanup(easy);
    idleHandles.clear();
    std::lock_guard lock(mutex);
    curl::Library().curl_multi_cleanup(multi);
    multi = nullptr;
    ended = true;
    driver = {};
    endedChanged.notify_all();
    takeOver.notify_all();
}

// Answers false once the engine stops while another thread runs, or has run, the loop.
bool CurlEngine::State::awaitLoop()
{
    std::unique_lock lock(mutex);
    ++waitingThreads;
    takeOver.wait(lock, [&] { return handingOver || ended || (stopping && driver != std::thread::id()); });
    --waitingThreads;
    if (!handingOver)
        return false;
    handingOver = false;
    driver = std::this_thread::get_id();
    return true;
}

// Runs the jobs that this turn's notifications left, here, if the engine has nothing else to do; otherwise hands them
// to where their notifications would have sent them. Answers false if another thread took the loop over meanwhile.
bool CurlEngine::State::runDeferred()
{
    for (;;) {
        std::vector<Deferred> jobs;
        bool here = false;
        {
            std::lock_guard lock(mutex);
            if (deferred.empty())
                return true;
            jobs.swap(deferred);
            here = clients.empty() && commands.empty() && !stopping;
            runningJobs = here;
        }
        if (!here) {
            for (auto& entry : jobs)
                entry.elsewhere(std::move(entry.job));
            return true;
        }
        {
            // Strands woken by the jobs go to their pools, as from any other thread: a job that blocks holds up
            // nothing that it started.
            const Strand::Bypass pools;
            for (auto& entry : jobs) {
                entry.job();
                entry = {}; // May drop the last reference to the engine's owner.
            }
        }
        std::lock_guard lock(mutex);
        if (driver != std::this_thread::get_id())
            return false;
        runningJobs = false;
    }
}

// Answers false once the engine stops.
bool CurlEngine::State::runCommands()
{
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        batch.swap(commands);
        posted.store(false, std::memory_order_relaxed);
        if (stopping && batch.empty())
            return false;
    }
    for (auto& command : batch) {
        command();
        command = nullptr; // May drop the last reference to the engine's owner.
    }
    return true;
}

// The loop sleeps until a socket, a time-out or a posted command wakes it. Only an idle loop whose last commands came
// quickly watches for the next one first: a thread that always waited for work by watching would compete for a core
// with the threads it waits for on a busy machine.
void CurlEngine::State::waitForWork()
{
    const bool idle = clients.empty();
    const auto start = std::chrono::steady_clock::now();
    if (idle && quickWaits >= watchAfter) {
        if (watchForCommand())
            return;
        // A watch in vain: the next waits have to be short for longer before the loop watches again.
        watchAfter = std::min(watchAfter * 2, kMostQuickWaitsToWatch);
    }
    const bool sleep = startSleeping();
    int events = 0;
    curl::Library().curl_multi_poll(multi, nullptr, 0, sleep ? kLongestWaitMs : 0, &events);
    if (sleep)
        stopSleeping();
    if (!idle || !sleep)
        return;
    if (posted.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() - start < 2 * kWatchForCommand) {
        ++quickWaits;
    } else {
        quickWaits = 0;
        watchAfter = kQuickWaitsToWatch;
    }
}

// Answers whether a command came while the loop watched. The thread keeps its core meanwhile, easing off it between
// looks, rather than yield it: a thread that yields on a busy machine waits behind the threads that never sleep for a
// whole turn of the scheduler, where one woken from sleep would run at once. A thread that loses its core all the same
// sees a long gap between two looks, and stops watching until its sleeps are short again.
bool CurlEngine::State::watchForCommand()
{
    auto now = std::chrono::steady_clock::now();
    const auto until = now + kWatchForCommand;
    do {
        if (posted.load(std::memory_order_acquire))
            return true;
        easeOff();
        const auto before = now;
        now = std::chrono::steady_clock::now();
        if (now - before > kLostCore) {
            quickWaits = 0;
            return posted.load(std::memory_order_acquire);
        }
    } while (now < until);
    quickWaits = 0;
    return posted.load(std::memory_order_acquire);
}

// Answers whether the loop may sleep: not while a command waits for it.
bool CurlEngine::State::startSleeping()
{
    std::lock_guard lock(mutex);
    sleeping = commands.empty() && !stopping;
    return sleeping;
}

void CurlEngine::State::stopSleeping()
{
    std::lock_guard lock(mutex);
    sleeping = false;
}

void CurlEngine::State::finishTransfers()
{
    int left = 0;
    while (CURLMsg* message = curl::Library().curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        const auto found = clients.find(easy);
        curl::Library().curl_multi_remove_handle(multi, easy);
        if (found == clients.end())
            continue;
        EngineClient* client = found->second;
        clients.erase(found);
        client->onTransferDone(code);
    }
}

void CurlEngine::State::tick()
{
    const auto now = std::chrono::steady_clock::now();
    std::vector<EngineClient*> current;
    current.reserve(clients.size());
    for (auto& [easy, client] : clients)
        current.push_back(client);
    // A client's tick removes at most its own transfer.
    for (EngineClient* client : current)
        client->onTick(now);
}

CurlEngine::CurlEngine()
    : m_state(std::make_shared<State>())
{
    initialiseCurlOnce();
    m_state->multi = curl::Library().curl_multi_init();
    curl::Library().curl_multi_setopt(m_state->multi, CURLMOPT_PIPELINING, CURLPIPE_MULTIPLEX);
    {
        std::lock_guard lock(m_state->mutex);
        m_state->threads.emplace_back([state = m_state] { state->serve(true); });
        m_state->driver = m_state->threads.back().get_id();
    }
    liveEngines().add(m_state);
}

CurlEngine::~CurlEngine()
{
    m_state->stopAndJoin();
    // Only now: until the thread has ended, a process that exits must wait for it.
    liveEngines().remove(m_state);
}

void CurlEngine::post(std::function<void()> command)
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->commands.push_back(std::move(command));
        m_state->posted.store(true, std::memory_order_release);
        // A loop that is not asleep runs the command on its next turn; waking it would only slow both threads.
        if (m_state->sleeping) {
            curl::Library().curl_multi_wakeup(m_state->multi);
        } else if (m_state->runningJobs && !m_state->handingOver && !m_state->stopping) {
            // Its thread runs jobs, which may wait for this very command: another thread takes the loop over.
            m_state->handingOver = true;
            m_state->runningJobs = false; // what the loop's next thread does
            m_state->driver = {};
            if (m_state->waitingThreads > 0)
                m_state->takeOver.notify_one();
            else
                m_state->threads.emplace_back([state = m_state] { state->serve(false); });
        }
    }
}

void runAfterNotifications(std::function<void()> job, const std::function<void(std::function<void()>)>& elsewhere)
{
    CurlEngine::State* state = servedEngine;
    if (state) {
        std::lock_guard lock(state->mutex);
        if (state->driver == std::this_thread::get_id() && !state->stopping) {
            state->deferred.push_back({std::move(job), elsewhere});
            return;
        }
    }
    elsewhere(std::move(job));
}

bool CurlEngine::add(void* easy, EngineClient& client)
{
    if (curl::Library().curl_multi_add_handle(m_state->multi, easy) != CURLM_OK)
        return false;
    m_state->clients[easy] = &client;
    return true;
}

void CurlEngine::remove(void* easy)
{
    if (m_state->clients.erase(easy) != 0)
        curl::Library().curl_multi_remove_handle(m_state->multi, easy);
}

CURL* CurlEngine::takeHandle()
{
    auto& idle = m_state->idleHandles;
    if (idle.empty())
        return curl::Library().curl_easy_init();
    CURL* easy = idle.back();
    idle.pop_back();
    return easy;
}

void CurlEngine::giveBack(CURL* easy)
{
    if (!easy)
        return;
    if (m_state->idleHandles.size() >= kIdleHandles) {
        curl::Library().curl_easy_cleanup(easy);
        return;
    }
    // Reset now, so that a kept handle points into no request that has gone.
    curl::Library().curl_easy_reset(easy);
    m_state->idleHandles.push_back(easy);
}

} // namespace winhttp
