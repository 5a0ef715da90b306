/*
 * A second thread sleeps until the current step's deadline, which `Started` moves on; the mutex
 * guards the step's name, its start and the stop flag.
 */
#include "host/app/driver/HangWatch.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

// `thread_` is declared last, so the fields that `Watch` reads are set before it runs.
HangWatch::HangWatch(std::chrono::seconds limit)
    : limit_(limit)
    , watched_(pthread_self())
    , since_(std::chrono::steady_clock::now())
    , thread_([this] { Watch(); })
{
}

HangWatch::~HangWatch()
{
    {
        // Under the lock, so that `Watch` cannot miss the flag between its test and its wait.
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void HangWatch::Started(std::string what)
{
    const std::scoped_lock lock(mutex_);
    what_ = std::move(what);
    since_ = std::chrono::steady_clock::now();
}

void HangWatch::Watch()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const auto deadline = since_ + limit_;
        if (std::chrono::steady_clock::now() >= deadline) {
            std::cerr << "tessary: " << what_ << " has not ended after " << limit_.count() << " seconds" << std::endl;
            pthread_kill(watched_, SIGABRT);
            // Should the signal be caught and the thread go on, the program ends all the same.
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::seconds(5));
            std::abort();
        }
        // `Started` wakes nobody: with a limit of 10 seconds and steps at 0 and 8, this wakes at
        // 10 and waits again until 18.
        wake_.wait_until(lock, deadline);
    }
}
