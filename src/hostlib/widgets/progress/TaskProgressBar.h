#pragma once

#include "hostlib/base/ZqString.h"

#include <cstdint>

class IProgressBarControlData;

/// A progress bar of a number of tasks, one step each, for as long as the object lives. Without the application's
/// progress-bar manager it shows nothing and is never cancelled.
class TaskProgressBar {
public:
    /// `title` is a key or a text; the dialog shows once the manager decides, or at once with `openImmediately`.
    TaskProgressBar(const ZqString& title, std::int32_t taskCount, bool cancelAllowed = true,
                    bool openImmediately = false, IProgressBarControlData* controlData = nullptr,
                    std::int32_t usesSecondBar = 0);
    ~TaskProgressBar();
    TaskProgressBar(const TaskProgressBar&) = delete;
    TaskProgressBar& operator=(const TaskProgressBar&) = delete;

    /// Shows the text of the next task and moves on by `tasks`.
    void DoTask(const ZqString& text, std::int32_t tasks = 1);
    /// Whether the user asked to stop.
    [[nodiscard]] bool WasCancelled() const;

private:
    std::int32_t id_ = -1;
};
