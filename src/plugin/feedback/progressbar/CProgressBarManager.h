#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/dialogs/IDialog.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/progress/IProgressBarControlData.h"
#include "hostlib/widgets/progress/IProgressBarManager.h"
#include "plugin/feedback/progressbar/ProgressWatchdog.h"

#include <memory>
#include <vector>

/// The progress-bar manager: nested task sets of the operation that runs, the progress dialog that shows them once
/// the operation has run for 3 s, and the pacing of its cancel polls. The platform part, the poll itself, is
/// WProgressBarManager's.
class CProgressBarManager : public CZqUnknown<IProgressBarManager> {
public:
    /// The resources of the dialogs: one bar, or two.
    static constexpr ResourceID kOneBarDialog{550};
    static constexpr ResourceID kTwoBarDialog{650};
    static constexpr WidgetID kBarWidget{1555};
    static constexpr WidgetID kCancelButtonWidget{1558};
    static constexpr WidgetID kSecondBarWidget{1569};
    /// The bars run over this range, so that a fraction shows to a hundredth of a per cent.
    static constexpr int32_t kBarRange = 10000;
    /// In ticks of 1/60 s.
    static constexpr uint32_t kOpenDelayTicks = 180;
    static constexpr double kMostDoneToOpen = 0.74999999;

    explicit CProgressBarManager(IZqUnknown* boss);
    ~CProgressBarManager() override;

    int32_t RegisterTaskSet(uint32_t kinds, const ZqString& name, int32_t start, int32_t end, bool openImmediately,
                            bool cancelAllowed, IProgressBarControlData* callerBar, int32_t usesSecondBar) override;
    void UnregisterTaskSet(int32_t id) override;
    void DoTask(const ZqString& text, int32_t advance, int32_t id) override;
    void SetPosition(int32_t position, bool parent, int32_t id) override;
    [[nodiscard]] int32_t GetPosition(bool parent, int32_t id) override;
    void SetTaskText(const ZqString& text, bool force, int32_t id) override;
    bool WasCancelled(bool notify) override;
    void HideProgressBar() override;
    [[nodiscard]] int32_t GetTaskSetCount() const override;
    void GetTaskSetInfo(int32_t index, int32_t* start, int32_t* end, int32_t* current,
                        ZqString* taskText) const override;
    void Abort() override;
    void DisableChildProgressBars(bool disable) override;
    bool SetSuppressed(bool suppress) override;
    [[nodiscard]] bool IsSuppressed() const override { return suppressed_; }
    [[nodiscard]] bool AreChildProgressBarsDisabled() const override;
    void SetTaskSubText(const ZqString& text, bool force, int32_t id) override;
    void SetTaskSetName(const ZqString& text, bool force, int32_t id) override;
    void SetTitle(const ZqString& title, bool redraw) override;
    bool SetCancelChecksDisabled(bool disabled) override;
    void SetCancelCallback(std::function<void()> callback) override { cancelCallback_ = std::move(callback); }
    void ClearCancelCallback() override { cancelCallback_ = nullptr; }

    [[nodiscard]] virtual ZqReal GetCompletedFraction() const;
    [[nodiscard]] bool IsOpen() const { return open_; }
    [[nodiscard]] bool IsCancelled() const { return cancelled_; }
    [[nodiscard]] bool IsWatchdogRunning() const { return watchdog_ != nullptr; }
    /// The dialog while the manager's own is open.
    [[nodiscard]] IDialog* GetDialog() const { return dialog_.get(); }

protected:
    struct TaskSet {
        int32_t start = 0;
        int32_t end = 0;
        int32_t current = 0;
        int32_t lastDrawn = 0;
        ZqString name;
        ZqString taskText;
        bool ended = false;
        bool childrenDisabled = false;
        bool usesSecondBar = false;
        uint32_t kinds = 0;
        ZqString subText;
        int32_t id = 0;
    };

    virtual void OpenProgressBar();
    virtual void UpdateProgressBar(bool force);
    virtual void UpdateTaskText(bool redraw);
    virtual void CloseProgressBar();
    virtual void StartOpenDelay();
    /// Whether a cancel key was pressed, or the Cancel button clicked, since the last poll.
    virtual bool PollCancel() = 0;
    [[nodiscard]] virtual bool ShouldOpenProgressBar() const;
    virtual void ProgressBarOpened() { }
    virtual void ProgressFractionShown(float) { }
    virtual void ProgressBarClosed() { }
    virtual void RedrawProgressDialog();
    [[nodiscard]] TaskSet* LookUpTaskSet(uint32_t kindMask, bool parent, int32_t id) const;
    [[nodiscard]] bool IsTaskSetOfKind(int32_t index, uint32_t kindMask) const;

    /// An alert up or a drag in progress: the keyboard is not the user's to cancel with.
    [[nodiscard]] virtual bool IsHostBusy() const;
    /// Native window of the open dialog, or null.
    [[nodiscard]] HWND GetDialogWindow() const;

private:
    [[nodiscard]] TaskSet* Innermost() const { return taskSets_.empty() ? nullptr : taskSets_.back().get(); }
    [[nodiscard]] TaskSet* InnermostOfBarKind() const;
    void ResetSecondBar(int32_t value);
    void SweepEndedFromTheEnd();
    /// Stores the text in the line when it differs from what the line shows.
    static void ShowLine(IProgressBarControlData& bar, bool first, const ZqString& text);
    void StopWatchdog();

    std::vector<std::unique_ptr<TaskSet>> taskSets_;
    InterfacePtr<IDialog> dialog_;
    InterfacePtr<IProgressBarControlData> bar_;
    InterfacePtr<IProgressBarControlData> secondBar_;
    bool cancelled_ = false;
    bool openImmediately_ = false;
    bool suppressed_ = false;
    bool open_ = false;
    bool hidden_ = false;
    bool taskStarted_ = false;
    bool cancelAllowed_ = true;
    std::unique_ptr<ProgressWatchdog> watchdog_;

protected:
    ProgressWatchdog::Flag tick_ = 0;
    ProgressWatchdog::Flag watchdogExit_ = 0;

private:
    uint32_t delayStart_ = 0;
    ZqString title_;
    uint32_t secondBarActive_ = 0;
    double lastFraction_ = 0;
    /// 0 and below name the innermost live set, so handing out 0 would make the first set unreachable by its id.
    int32_t nextId_ = 1;
    bool cancelChecksOff_ = false;
    std::function<void()> cancelCallback_;
};
