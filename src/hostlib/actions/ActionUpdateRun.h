#pragma once

#include <cstdint>
#include <utility>

/// A run of action updates with nothing else happening between them, as when a menu, or the whole menu bar, is shown:
/// updates within one run may share what they find out (a count of the open windows, a listing of a folder) rather
/// than each finding it out again. Runs nest; an inner one belongs to the outer one. Main thread only.
class ActionUpdateRun {
public:
    ActionUpdateRun();
    ~ActionUpdateRun();
    ActionUpdateRun(const ActionUpdateRun&) = delete;
    ActionUpdateRun& operator=(const ActionUpdateRun&) = delete;

    /// The run in progress, or 0 outside of any: a fact found out outside a run is found out afresh each time.
    [[nodiscard]] static std::uint64_t Current();
};

/// A fact found out once in a run of updates, and afresh outside of one.
template <typename T>
class PerUpdateRun {
public:
    template <typename FindOut>
    T Get(FindOut&& findOut)
    {
        const std::uint64_t run = ActionUpdateRun::Current();
        if (run == 0)
            return std::forward<FindOut>(findOut)();
        if (run != run_) {
            value_ = std::forward<FindOut>(findOut)();
            run_ = run;
        }
        return value_;
    }

private:
    std::uint64_t run_ = 0;
    T value_{};
};
