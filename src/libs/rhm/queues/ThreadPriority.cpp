#include "libs/rhm/queues/ThreadPriority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace CorvaneRHM {
namespace {

// Each step is five nice levels, the distance between the priority classes of the desktop.
constexpr int kNicePerStep = 5;

pid_t currentThread()
{
    return static_cast<pid_t>(syscall(SYS_gettid));
}

} // namespace

int currentThreadPriority()
{
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(currentThread()));
    if (errno != 0)
        return kThreadPriorityNormal;
    return -nice / kNicePerStep;
}

void setCurrentThreadPriority(int priority)
{
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(currentThread()), -priority * kNicePerStep);
}

} // namespace CorvaneRHM
