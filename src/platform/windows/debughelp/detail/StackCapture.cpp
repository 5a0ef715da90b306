#include "platform/windows/debughelp/detail/StackCapture.h"

#include "platform/windows/system/System.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <execinfo.h>
#include <mutex>
#include <semaphore.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace windows::debughelp {
namespace {

enum Phase : int { kIdle, kArmed, kWriting, kDone };

// The one capture in flight. The handler may write into `context` only after winning kArmed -> kWriting, and the
// waiter gives up only by winning kArmed -> kIdle, so a late signal never writes into a context that has gone.
struct Capture {
    std::mutex mutex; // one capture at a time
    std::atomic<int> phase = kIdle;
    std::atomic<pid_t> target = 0;
    CONTEXT* context = nullptr;
    sem_t done{};
} capture;

int CaptureSignal()
{
    return SIGRTMIN + 3;
}

pid_t CurrentThread()
{
    return static_cast<pid_t>(syscall(SYS_gettid));
}

void ReadRegisters(const void* machineContext, CONTEXT& context)
{
#if defined(__x86_64__)
    const auto& registers = static_cast<const ucontext_t*>(machineContext)->uc_mcontext.gregs;
    context.Rip = static_cast<DWORD64>(registers[REG_RIP]);
    context.Rsp = static_cast<DWORD64>(registers[REG_RSP]);
    context.Rbp = static_cast<DWORD64>(registers[REG_RBP]);
#else
    (void)machineContext;
#endif
}

// The frames above the interrupted instruction are the handler's own and the kernel's return trampoline.
void RecordFrames(CONTEXT& context)
{
    void* frames[kMaxContextFrames + 8];
    const int count = backtrace(frames, static_cast<int>(std::size(frames)));
    int first = 0;
    if (context.Rip != 0) {
        while (first < count && reinterpret_cast<DWORD64>(frames[first]) != context.Rip)
            ++first;
        if (first == count)
            first = 0;
    }
    if (first == 0)
        first = count > 2 ? 2 : 0;
    context.FrameCount = 0;
    for (int index = first; index < count && context.FrameCount < kMaxContextFrames; ++index)
        context.Frames[context.FrameCount++] = reinterpret_cast<DWORD64>(frames[index]);
}

void OnCaptureSignal(int, siginfo_t*, void* machineContext)
{
    const int savedErrno = errno;
    int armed = kArmed;
    if (capture.target.load() == CurrentThread() && capture.phase.compare_exchange_strong(armed, kWriting)) {
        ReadRegisters(machineContext, *capture.context);
        RecordFrames(*capture.context);
        capture.phase.store(kDone);
        sem_post(&capture.done);
    }
    errno = savedErrno;
}

void InstallHandler()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        sem_init(&capture.done, 0, 0);
        // The first backtrace loads the unwinder, which a signal handler must not be the one to do.
        void* warmUp[4];
        backtrace(warmUp, 4);
        struct sigaction action { };
        action.sa_sigaction = OnCaptureSignal;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(CaptureSignal(), &action, nullptr);
    });
}

timespec Deadline(unsigned milliseconds)
{
    timespec deadline{};
    clock_gettime(CLOCK_REALTIME, &deadline);
    deadline.tv_sec += static_cast<time_t>(milliseconds / 1000);
    deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1'000'000;
    if (deadline.tv_nsec >= 1'000'000'000) {
        deadline.tv_nsec -= 1'000'000'000;
        ++deadline.tv_sec;
    }
    return deadline;
}

bool WaitUntil(const timespec& deadline)
{
    while (sem_timedwait(&capture.done, &deadline) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

} // namespace

DWORD CaptureThreadContext(pid_t thread, CONTEXT& context, unsigned timeoutMilliseconds)
{
    InstallHandler();
    const std::lock_guard lock(capture.mutex);
    capture.context = &context;
    capture.target.store(thread);
    capture.phase.store(kArmed);

    if (syscall(SYS_tgkill, getpid(), thread, CaptureSignal()) != 0) {
        capture.phase.store(kIdle);
        return ERROR_INVALID_PARAMETER;
    }
    if (WaitUntil(Deadline(timeoutMilliseconds))) {
        capture.phase.store(kIdle);
        return ERROR_SUCCESS;
    }
    int armed = kArmed;
    if (capture.phase.compare_exchange_strong(armed, kIdle))
        return ERROR_TIMEOUT;
    // The handler won the race and is writing: its post is on the way.
    while (sem_wait(&capture.done) != 0 && errno == EINTR) { }
    capture.phase.store(kIdle);
    return ERROR_SUCCESS;
}

} // namespace windows::debughelp
