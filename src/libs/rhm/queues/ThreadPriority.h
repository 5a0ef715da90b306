#pragma once

#include <cstdint>

/// The scheduling priority of the calling thread, in the steps the queues use: -2 lowest to +2 highest.

namespace CorvaneRHM {

inline constexpr int kThreadPriorityLowest = -2;
inline constexpr int kThreadPriorityBelowNormal = -1;
inline constexpr int kThreadPriorityNormal = 0;
inline constexpr int kThreadPriorityAboveNormal = 1;
inline constexpr int kThreadPriorityHighest = 2;

[[nodiscard]] int currentThreadPriority();
/// Raising a thread above normal needs a privilege that a user's process usually lacks; then it stays as it was.
void setCurrentThreadPriority(int priority);

} // namespace CorvaneRHM
