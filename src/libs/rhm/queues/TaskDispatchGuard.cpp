/*
 * Runs one queue job and logs what it throws, so that a worker loop such as
 * Win32ConcurrentQueue::work can go on to its next job.
 */
#include "libs/rhm/queues/TaskDispatchGuard.h"

#include "libs/rhm/logging/Logging.h"

#include <exception>

namespace CorvaneRHM {

void runGuarded(const TaskQueueJob& job, const char* tag)
{
    try {
        job();
    } catch (const std::exception& exception) {
        RHM_LOG("rhm.exception", RHM_LOG_LEVEL_ERROR, tag, "Exception caught in task dispatch: " << exception.what());
    } catch (...) {
        // A thrown value not derived from std::exception, such as an int, offers no text to log.
        RHM_LOG("rhm.exception", RHM_LOG_LEVEL_ERROR, tag, "Unknown exception caught in task dispatch");
    }
}

} // namespace CorvaneRHM
