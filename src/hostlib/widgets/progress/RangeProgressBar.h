#pragma once

#include "hostlib/base/ZqString.h"

#include <cstdint>
#include <functional>

/// A progress bar that runs from the start to the end of a range of positions, for as long as the object lives. It
/// shows through the application's progress-bar manager, at once when `showBar` is set, else when the manager
/// decides; without a manager it only keeps its state.
class RangeProgressBar {
public:
    using Callback = std::function<void()>;

    RangeProgressBar(ZqString title, std::int32_t rangeStart, std::int32_t rangeEnd, bool showBar, bool cancelable,
                     const void* controlData = nullptr, std::int32_t options = 0, Callback callback = {});
    ~RangeProgressBar();
    RangeProgressBar(const RangeProgressBar&) = delete;
    RangeProgressBar& operator=(const RangeProgressBar&) = delete;

    /// A position outside the range is taken to its nearer end.
    void SetPosition(std::int32_t position);
    /// What is being done now, a key or a text.
    void SetTaskText(const ZqString& text);

    [[nodiscard]] const ZqString& GetTitle() const { return title_; }
    [[nodiscard]] std::int32_t GetRangeStart() const { return rangeStart_; }
    [[nodiscard]] std::int32_t GetRangeEnd() const { return rangeEnd_; }
    [[nodiscard]] std::int32_t GetPosition() const { return position_; }
    [[nodiscard]] const ZqString& GetTaskText() const { return taskText_; }
    [[nodiscard]] bool ShowsBar() const { return showBar_; }
    [[nodiscard]] bool IsCancelable() const { return cancelable_; }
    [[nodiscard]] const void* GetControlData() const { return controlData_; }
    [[nodiscard]] std::int32_t GetOptions() const { return options_; }

private:
    ZqString title_;
    std::int32_t rangeStart_;
    std::int32_t rangeEnd_;
    std::int32_t position_;
    bool showBar_;
    bool cancelable_;
    const void* controlData_;
    std::int32_t options_;
    Callback callback_;
    ZqString taskText_;
    /// The manager's task set; 0 or less without one.
    std::int32_t taskSet_ = -1;
};
