/*
 * Reads the stacks of running threads and turns addresses into function names and module paths. A
 * parked thread waits inside a function with a known name, so a test can capture its context, walk
 * the frames and look for that name. The helpers chain these steps: thread identifier to frames,
 * then a frame to its name or its module. Further tests cover threads that cannot be read, foreign
 * processes and paths that do not fit.
 */
#include "platform/windows/debughelp/Threads.h"
#include "platform/windows/core/Synchronization.h"
#include "platform/windows/debughelp/Symbols.h"
#include "platform/windows/system/System.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace debughelp_test {

// Exported and kept out of line, so that it stands in the parked thread's stack under its own name.
[[gnu::noinline]] void ParkUntilReleased(std::atomic<bool>& released)
{
    while (!released.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    asm volatile("" ::: "memory");
}

} // namespace debughelp_test

namespace {

/// A thread that waits in a known function until the fixture ends.
class ParkedThread {
public:
    // Returns once the thread has published its identifier, so Id() is never 0 for a caller. The
    // thread may still be just short of the parking function then.
    explicit ParkedThread(bool blockCaptureSignal = false)
        : thread_([this, blockCaptureSignal] {
            if (blockCaptureSignal) {
                sigset_t all;
                // With the signals blocked, the one that asks this thread for its context cannot
                // be delivered, so the capture has to time out.
                sigfillset(&all);
                pthread_sigmask(SIG_BLOCK, &all, nullptr);
            }
            id_ = GetCurrentThreadId();
            debughelp_test::ParkUntilReleased(released_);
        })
    {
        while (id_.load() == 0)
            std::this_thread::yield();
    }
    ~ParkedThread()
    {
        // The release must come before the join, which would otherwise wait forever.
        released_ = true;
        thread_.join();
    }

    [[nodiscard]] DWORD Id() const { return id_; }

private:
    std::atomic<bool> released_ = false;
    std::atomic<DWORD> id_ = 0;
    // Declared last, so that the flag and the identifier exist before the thread that uses them
    // starts.
    std::thread thread_;
};

std::vector<DWORD64> FramesOf(DWORD threadId)
{
    const HANDLE thread = OpenThread(THREAD_ALL_ACCESS, FALSE, threadId);
    EXPECT_NE(thread, nullptr);
    CONTEXT context{.ContextFlags = CONTEXT_FULL};
    EXPECT_TRUE(GetThreadContext(thread, &context));
    // The buffer starts at the largest number of frames and is then cut to the number the walk
    // found.
    std::vector<DWORD64> frames(kMaxContextFrames);
    frames.resize(StackWalkFrames(context, frames.data(), static_cast<DWORD>(frames.size())));
    return frames;
}

std::string NameOf(DWORD64 address)
{
    SYMBOL_INFO symbol;
    DWORD64 displacement = 0;
    // An address without a symbol gives an empty name, so callers can compare names without
    // checking for failure.
    if (!SymFromAddr(GetCurrentProcess(), address, &displacement, &symbol))
        return {};
    return symbol.Name;
}

std::u16string ModulePathOf(DWORD64 address)
{
    // The base address of a module also serves as its handle, as on Windows, hence the cast below.
    const DWORD64 base = SymGetModuleBase64(GetCurrentProcess(), address);
    EXPECT_NE(base, 0u);
    WCHAR path[260]{};
    const DWORD length = GetModuleFileNameW(reinterpret_cast<HMODULE>(base), path, 260);
    return std::u16string(path, length);
}

TEST(ThreadContextTest, ReadsAnotherThreadsStackWithNames)
{
    ParkedThread parked;
    ASSERT_TRUE(SymInitialize(GetCurrentProcess(), nullptr, TRUE));
    const auto frames = FramesOf(parked.Id());
    ASSERT_GE(frames.size(), 3u);

    bool sawParkingFunction = false;
    for (const DWORD64 frame : frames) {
        // Frames above and below the parking function belong to the sleep and to the thread's
        // start, so the others are skipped and one match is enough.
        if (NameOf(frame) != "debughelp_test::ParkUntilReleased(std::atomic<bool>&)")
            continue;
        sawParkingFunction = true;
        EXPECT_TRUE(ModulePathOf(frame).ends_with(u"/platform_windows_debughelp_tests"));
    }
    EXPECT_TRUE(sawParkingFunction);
    EXPECT_TRUE(SymCleanup(GetCurrentProcess()));
}

TEST(ThreadContextTest, ReadsTheCallingThreadToo)
{
    // Here the thread that asks is also the one that is read.
    const auto frames = FramesOf(GetCurrentThreadId());
    EXPECT_FALSE(frames.empty());
}

TEST(ThreadContextTest, RefusesThreadsThatCannotBeRead)
{
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(OpenThread(THREAD_ALL_ACCESS, FALSE, 0x7FFFFFF0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

    CONTEXT context{};
    EXPECT_FALSE(GetThreadContext(nullptr, &context));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

// The signal stays pending after the wait gave up; when it arrives at last it must not write into the old context.
TEST(ThreadContextTest, TimesOutOnAThreadThatTakesNoSignals)
{
    {
        ParkedThread deaf(true);
        const HANDLE thread = OpenThread(THREAD_ALL_ACCESS, FALSE, deaf.Id());
        // Destroyed at the end of this block before the thread is, as locals go in reverse order.
        // A late write would thus hit freed memory, which a memory checker can report.
        auto context = std::make_unique<CONTEXT>();
        EXPECT_FALSE(GetThreadContext(thread, context.get()));
        EXPECT_EQ(GetLastError(), ERROR_TIMEOUT);
    }
    // A fresh thread must be readable after the timeout, so the failed capture may leave nothing
    // behind that blocks the next.
    ParkedThread hearing;
    EXPECT_FALSE(FramesOf(hearing.Id()).empty());
}

TEST(SymbolsTest, NamesModulesAndRefusesOtherProcesses)
{
    const auto here = reinterpret_cast<DWORD64>(&debughelp_test::ParkUntilReleased);
    // One byte past the start, as a return address also points into a function and not at its
    // beginning.
    EXPECT_EQ(NameOf(here + 1), "debughelp_test::ParkUntilReleased(std::atomic<bool>&)");
    EXPECT_TRUE(ModulePathOf(reinterpret_cast<DWORD64>(&getpid)).find(u"libc.so") != std::u16string::npos);

    // Address 8 lies in no module.
    EXPECT_EQ(SymGetModuleBase64(GetCurrentProcess(), 8), 0u);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    EXPECT_FALSE(SymInitialize(reinterpret_cast<HANDLE>(0x1234), nullptr, TRUE));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(SymbolsTest, CutsAModulePathThatDoesNotFit)
{
    const DWORD64 base = SymGetModuleBase64(GetCurrentProcess(), reinterpret_cast<DWORD64>(&std::free));
    const std::u16string whole = ModulePathOf(base);
    WCHAR path[6];
    // Six units hold five characters and the terminator. A cut path returns the size of the
    // buffer, 6, not the length of the text, 5.
    EXPECT_EQ(GetModuleFileNameW(reinterpret_cast<HMODULE>(base), path, 6), 6u);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(std::u16string(path), whole.substr(0, 5)); // still terminated
}

} // namespace
