#pragma once

// The user's steps, played one each time the main thread's wait would block (in whichever loop: a drag's, a
// menu's or the application's), so that a test can drive a modal loop with real input from inside it.

#include "platform/windows/messages/IdleHook.h"

#include <deque>
#include <functional>
#include <utility>

class PlayedSteps {
public:
    using Step = std::function<void()>;

    PlayedSteps() = default;
    explicit PlayedSteps(std::deque<Step> steps)
        : steps_(std::move(steps))
    {
    }

    PlayedSteps(const PlayedSteps&) = delete;
    PlayedSteps& operator=(const PlayedSteps&) = delete;

    /// These steps are played next, in place of any still waiting.
    void Play(std::deque<Step> steps) { steps_ = std::move(steps); }
    /// Adds a step after those still to play.
    void Add(Step step) { steps_.push_back(std::move(step)); }
    [[nodiscard]] bool Done() const { return steps_.empty(); }

private:
    std::deque<Step> steps_;
    /// Once every step is played, the wait blocks as it would without a hook.
    windows::IdleHook hook_{[this](auto) {
        if (steps_.empty())
            return windows::IdleHook::Answer::Block;
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        step();
        return windows::IdleHook::Answer::LookAgain;
    }};
};
