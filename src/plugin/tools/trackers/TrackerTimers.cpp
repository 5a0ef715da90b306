/*
 * Runs the trackers' timers as idle tasks of the session. StartTimer keeps the tracker and
 * installs the task, RunTask calls the tracker and returns when to run next, and StopTimer removes
 * the task before it forgets the tracker. The tracker is held by plain pointer, so it has to live
 * until StopTimer.
 */
#include "plugin/tools/trackers/TrackerTimers.h"

#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/session/ISession.h"
#include "hostlib/trackers/ITracker.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/windows/input/Input.h"

void CTrackerTimer::InstallTask(uint32_t firstDelay)
{
    if (const auto manager = FromSession<IIdleTaskManager>())
        manager->AddTask(this, firstDelay);
}

void CTrackerTimer::UninstallTask()
{
    if (const auto manager = FromSession<IIdleTaskManager>())
        manager->RemoveTask(this);
}

void CTrackerTimer::StopTimer()
{
    UninstallTask();
    tracker_ = nullptr;
}

void MouseTracker::StartTimer(ITracker* tracker, uint32_t firstDelay, uint32_t normalInterval, uint32_t outsideInterval)
{
    // The last sampled position is kept from an earlier run, so the first sample counts as
    // movement unless the mouse is still there.
    tracker_ = tracker;
    normalInterval_ = normalInterval;
    outsideInterval_ = outsideInterval;
    InstallTask(firstDelay);
}

uint32_t MouseTracker::RunTask(uint32_t flags, const IdleInterruption&)
{
    if ((flags & IIdleTaskManager::kMouseTracking) == 0)
        return kOnFlagChange;
    POINT now{};
    GetCursorPos(&now);
    // Only a mouse at rest is looked at further: while it moves, the view hears of it anyway.
    if (now.x != last_.x || now.y != last_.y) {
        last_ = now;
        return normalInterval_;
    }
    if (!tracker_) {
        ASSERT_FAIL("fTracker");
        return normalInterval_;
    }
    const auto over = tracker_->IsOverView(now);
    // An empty answer counts as being over the view; only a definite false reaches the tracker.
    if (!over || *over)
        return normalInterval_;
    tracker_->HandleMouseStillOutside(now);
    // With the default intervals the next run is asked for after 50 instead of 250, so the calls
    // repeat faster outside.
    return outsideInterval_;
}

template <uint32_t kCode>
void OneShotTrackerTimer<kCode>::StartTimer(ITracker* tracker, uint32_t firstDelay, uint32_t, uint32_t)
{
    tracker_ = tracker;
    InstallTask(firstDelay);
}

template <uint32_t kCode>
uint32_t OneShotTrackerTimer<kCode>::RunTask(uint32_t, const IdleInterruption&)
{
    if (tracker_)
        tracker_->HandleTimer(kCode);
    // Asks for no further run, with or without a tracker.
    return kEndOfTime;
}

template <>
const char* OneShotTrackerTimer<128>::TaskName() const
{
    return "PatientUserTimer";
}

template <>
const char* OneShotTrackerTimer<256>::TaskName() const
{
    return "DynamicPauseTimer";
}

// The template's bodies are in this file alone, so a further code needs its own instantiation here
// and its own TaskName above.
template class OneShotTrackerTimer<128>;
template class OneShotTrackerTimer<256>;
