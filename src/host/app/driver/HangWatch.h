#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>

/// Ends the program, saying so, when the step it was last told of has run for longer than the limit: a hang is
/// found, rather than waited for. The thread that made the watch is stopped where it hangs (SIGABRT), so that what
/// reports the end of a program tells where that was.
class HangWatch {
public:
    explicit HangWatch(std::chrono::seconds limit);
    ~HangWatch();
    HangWatch(const HangWatch&) = delete;
    HangWatch& operator=(const HangWatch&) = delete;

    /// A step starts; `what` is what the message says of it, should it not end in time.
    void Started(std::string what);

private:
    void Watch();

    std::chrono::seconds limit_;
    pthread_t watched_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string what_;
    std::chrono::steady_clock::time_point since_;
    bool stopping_ = false;
    std::thread thread_;
};
