/*
 * Runs the timer thread that raises the manager's tick flag while the exit flag stays 0;
 * destruction sets that exit flag, interrupts the sleep and waits for the thread.
 */
#include "plugin/feedback/progressbar/ProgressWatchdog.h"

ProgressWatchdog::ProgressWatchdog(Flag& tick, Flag& exit)
    : exit_(exit)
    , thread_([this, &tick, &exit](const std::stop_token& stop) {
        while (exit.load() == 0) {
            if (!sleeper_.SleepFor(std::chrono::milliseconds(kPeriodMilliseconds), stop))
                return;
            if (exit.load() == 0)
                tick.store(1);
        }
    })
{
}

ProgressWatchdog::~ProgressWatchdog()
{
    exit_.store(1);
    // Under virtual time nothing else would wake the sleeping thread.
    thread_.request_stop();
    thread_.join();
}
