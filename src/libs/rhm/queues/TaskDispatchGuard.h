#pragma once

#include "libs/rhm/queues/TaskQueue.h"

/// Runs a queue's job so that an exception it lets escape is logged under "rhm.exception" and goes no further:
/// on a queue's own thread it would end the process.

namespace CorvaneRHM {

void runGuarded(const TaskQueueJob& job, const char* tag);

} // namespace CorvaneRHM
