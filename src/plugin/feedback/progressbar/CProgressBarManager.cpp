/*
 * Shows the progress of nested tasks in one bar with its texts. The tasks form a list of task
 * sets, outermost first: registering appends one, `DoTask` and `SetPosition` move it, and
 * unregistering marks it ended, to be removed from the list afterwards. The positions of the live
 * sets combine into one fraction, their texts into two lines and a detail. The first set decides
 * the title, the right to cancel and whether the bar opens at once or after a delay. `SetPosition`
 * and `WasCancelled` poll for a cancel when `tick_` is set.
 */
#include "plugin/feedback/progressbar/CProgressBarManager.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/dataexchange/IDragDropController.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/windows/system/System.h"

#include <algorithm>
#include <optional>

namespace {

constexpr const char* kFoldupTemplate = "TaskFoldupTemplate";
constexpr const char* kCancellingText = "Cancelling_Progress_Bar";
constexpr int kMostFolded = 3;

/// The clock in ticks of 1/60 s, as the open delay counts.
uint32_t NowInTicks()
{
    // Rounded down: 1000 ms gives 59 ticks, as 1000 / 16.6667 is just under 60.
    return static_cast<uint32_t>(GetTickCount() / 16.6667);
}

/// Equal as the user would read them: a key against its own translation counts as the same text.
bool SameText(const ZqString& a, const ZqString& b)
{
    if (a.IsTranslatable() != b.IsTranslatable())
        return a.Translated().GetWideString() == b.Translated().GetWideString();
    return a.GetWideString() == b.GetWideString() && a.IsTranslatable() == b.IsTranslatable();
}

} // namespace

CProgressBarManager::CProgressBarManager(IZqUnknown* boss)
    : CZqUnknown(boss)
{
}

CProgressBarManager::~CProgressBarManager()
{
    // Both hold once the outermost set is unregistered: `CloseProgressBar` then drops the ended
    // sets and stops the watchdog of an open bar.
    ASSERT_MSG(taskSets_.empty(), "All tasks should be unregistered at this point");
    ASSERT_MSG(!watchdog_, "CProgressBarManager is going away but the Cancel even watchdog was not reset!");
    // The watchdog reads the flags of this object: it goes first.
    watchdog_.reset();
}

bool CProgressBarManager::IsHostBusy() const
{
    // A modal alert owns the keyboard, and so does a drag until its drop is done: Escape there is the drag's.
    if (CAlert::GetIsAlertShown())
        return true;
    const auto dragDrop = FromSession<IDragDropController>();
    return dragDrop && dragDrop->IsDragInProgress();
}

bool CProgressBarManager::IsTaskSetOfKind(int32_t index, uint32_t kindMask) const
{
    // An index out of range is of no kind, and neither is an ended set, so the searches can step
    // past both.
    if (index < 0 || index >= static_cast<int32_t>(taskSets_.size()))
        return false;
    const TaskSet& set = *taskSets_[static_cast<std::size_t>(index)];
    return !set.ended && (set.kinds & kindMask) != 0;
}

CProgressBarManager::TaskSet* CProgressBarManager::LookUpTaskSet(uint32_t kindMask, bool parent, int32_t id) const
{
    // An empty list gives null quietly; a search that fails in a filled one asserts.
    if (taskSets_.empty())
        return nullptr;
    auto index = static_cast<int32_t>(taskSets_.size()) - 1;
    // An id above zero is matched alone, whatever the kind and even when the set has ended. Zero
    // or less means the innermost live set of the kind.
    if (id > 0) {
        while (index >= 0 && taskSets_[static_cast<std::size_t>(index)]->id != id)
            --index;
    } else {
        while (index >= 0 && !IsTaskSetOfKind(index, kindMask))
            --index;
    }
    // The parent is the next live set of the kind, outwards from the one found. With A live, B
    // ended and C live, all of the kind asked for, an id of 0 finds C, and its parent is A.
    if (index >= 0 && parent) {
        --index;
        while (index >= 0 && !IsTaskSetOfKind(index, kindMask))
            --index;
    }
    if (index < 0) {
        ASSERT_FAIL("Trying to access a task that does not exist");
        return nullptr;
    }
    return taskSets_[static_cast<std::size_t>(index)].get();
}

CProgressBarManager::TaskSet* CProgressBarManager::InnermostOfBarKind() const
{
    for (auto index = static_cast<int32_t>(taskSets_.size()) - 1; index >= 0; --index)
        if (IsTaskSetOfKind(index, kPrimaryKind | kSecondaryKind))
            return taskSets_[static_cast<std::size_t>(index)].get();
    return nullptr;
}

int32_t CProgressBarManager::RegisterTaskSet(uint32_t kinds, const ZqString& name, int32_t start, int32_t end,
                                             bool openImmediately, bool cancelAllowed,
                                             IProgressBarControlData* callerBar, int32_t usesSecondBar)
{
    const TaskSet* innermost = Innermost();
    // A refused set gives -1. `LookUpTaskSet` reads -1 as the innermost live set, so a caller that
    // was refused must not hand it to `UnregisterTaskSet`, which would end another task. An empty
    // range is refused because `SetPosition` divides by end - start.
    if (suppressed_ || (innermost && innermost->childrenDisabled) || end <= start)
        return -1;

    auto set = std::make_unique<TaskSet>();
    set->start = start;
    set->end = end;
    set->name = name;
    set->kinds = kinds;
    // A set registered inside one that uses the second bar uses it too.
    set->usesSecondBar = (innermost && innermost->usesSecondBar) || usesSecondBar != 0;
    set->id = nextId_++;
    // Read before the move, which leaves `set` null.
    const int32_t id = set->id;
    taskSets_.push_back(std::move(set));
    // Lets `DoTask` tell the first step of the new set from the later ones.
    taskStarted_ = false;

    // A list of one means a new outermost task: the cancel, the hiding and the fraction of the
    // task before are cleared. Sets registered inside it keep its title, its right to cancel and
    // its way of opening.
    if (taskSets_.size() == 1) {
        ASSERT_MSG(title_.IsEmpty(), "Progress Bar already has a title");
        title_ = name;
        hidden_ = false;
        cancelled_ = false;
        cancelAllowed_ = cancelAllowed;
        openImmediately_ = openImmediately;
        lastFraction_ = 0;
        tick_.store(0);
        bar_ = InterfacePtr<IProgressBarControlData>::Retain(callerBar);
        // A caller's bar counts as open from here on, so `OpenProgressBar` returns at once and
        // makes no dialog.
        if (bar_) {
            open_ = true;
            bar_->SetTitle(title_, true, true);
        }
        if (openImmediately_)
            OpenProgressBar();
        else
            StartOpenDelay();
    }
    ResetSecondBar(80);
    // The second bar follows the new set until the next unregistration puts this back to 0.
    secondBarActive_ = 1;
    UpdateTaskText(true);
    return id;
}

void CProgressBarManager::ResetSecondBar(int32_t value)
{
    if (!secondBar_)
        return;
    secondBar_->SetRange(0, kBarRange);
    secondBar_->SetValue(value);
}

void CProgressBarManager::UnregisterTaskSet(int32_t id)
{
    TaskSet* set = LookUpTaskSet(kAnyKind, false, id);
    if (!set) {
        // After a cancel a missing set is accepted; otherwise the register and unregister calls do
        // not pair up.
        ASSERT_MSG(cancelled_, "Error: current task set was null.  Mismatched register/unregister?");
        return;
    }
    // The ended child counts as the start of its parent, whose next `DoTask` then advances in
    // full.
    taskStarted_ = true;
    const TaskSet* innermostLive = nullptr;
    int liveCount = 0;
    // Run before `ended` is set below, so the set being unregistered is itself counted.
    for (const auto& each : taskSets_) {
        if (each->ended)
            continue;
        innermostLive = each.get();
        ++liveCount;
    }

    // After a cancel or a hiding, the first set to go closes the bar, even when it is an inner
    // one; the outer sets stay in the list until their own unregistration. Closing frees the ended
    // sets, so `set` must not be used after it.
    if (cancelled_ || hidden_) {
        set->ended = true;
        CloseProgressBar();
        return;
    }
    if (innermostLive == taskSets_.front().get() || liveCount <= 1) {
        // `SetPosition` does not take the end itself, so the bar is filled here: a lone set from 0
        // to 10 now counts 10 / 10. The update has to come before `ended` is set, since ended sets
        // do not count in the fraction.
        set->current = set->end;
        ResetSecondBar(80);
        secondBarActive_ = 0;
        UpdateProgressBar(false);
        set->ended = true;
        CloseProgressBar();
        return;
    }
    if (secondBar_) {
        // The second bar is left full, and with `secondBarActive_` at 0 it stays so until another
        // set is registered.
        const TaskSet* innermost = Innermost();
        if (innermost && (innermost->kinds & (kPrimaryKind | kSecondaryKind)) != 0)
            ResetSecondBar(kBarRange);
    }
    secondBarActive_ = 0;
    // Ended first, so that its text leaves the dialog with it.
    set->ended = true;
    UpdateTaskText(true);
}

void CProgressBarManager::DoTask(const ZqString& text, int32_t advance, int32_t id)
{
    if (suppressed_ || cancelled_)
        return;
    const TaskSet* set = LookUpTaskSet(kAnyKind, false, id);
    if (!set)
        return;
    SetTaskText(text, false, id);
    // The first step lands one short of its advance. In a set that starts at 0, calls with an
    // advance of 1 go to 0, then 1, then 2, so the position tells the steps done before the one
    // that now begins.
    if (taskStarted_) {
        SetPosition(set->current + advance, false, id);
        return;
    }
    SetPosition(advance > 0 ? set->start + advance - 1 : set->start + advance, false, id);
    taskStarted_ = true;
}

void CProgressBarManager::SetPosition(int32_t position, bool parent, int32_t id)
{
    if (suppressed_ || cancelled_ || hidden_)
        return;
    TaskSet* set = LookUpTaskSet(kAnyKind, parent, id);
    // A position behind the current one or past the end is dropped, not clamped.
    if (!set || set->ended || position > set->end || position < set->current)
        return;

    // Polling waits for the tick and then clears it, so a fast loop does not poll at each step.
    // While the host is busy the tick is cleared without a poll.
    if (cancelAllowed_ && tick_.load() != 0) {
        if (!IsHostBusy() && PollCancel()) {
            Abort();
            return;
        }
        tick_.store(0);
    }
    // A call that moves nothing still lets the bar open once its delay is over.
    if (position == set->current) {
        if (ShouldOpenProgressBar())
            OpenProgressBar();
        return;
    }
    // The end is left to `UnregisterTaskSet`, which fills the bar as the last live set goes.
    if (position >= set->end)
        return;

    // Ended inner sets leave the list before this one moves. `set` is live, so the sweep stops at
    // it or before it, and the pointer stays valid.
    SweepEndedFromTheEnd();
    set->current = position;
    // In 64 bits: a jump of more than 2^31 / 100 positions must still count as the per cents that it is.
    const int64_t perCent = (int64_t(position) - set->lastDrawn) * 100 / (int64_t(set->end) - set->start);
    // Less than one per cent since the last drawing is kept but not drawn. In a set from 0 to 1000
    // last drawn at 0, position 9 gives 900 / 1000 = 0, while position 10 gives 1 and is drawn.
    if (perCent < 1)
        return;
    set->lastDrawn = position;
    UpdateProgressBar(true);
}

void CProgressBarManager::SweepEndedFromTheEnd()
{
    // Stops at the last live set: an ended one further out stays until the sets after it are gone,
    // or until the bar closes.
    while (!taskSets_.empty() && taskSets_.back()->ended)
        taskSets_.pop_back();
}

int32_t CProgressBarManager::GetPosition(bool parent, int32_t id)
{
    const TaskSet* set = LookUpTaskSet(kAnyKind, parent, id);
    return set ? set->current : -1;
}

void CProgressBarManager::SetTaskText(const ZqString& text, bool force, int32_t id)
{
    if (suppressed_ || cancelled_)
        return;
    TaskSet* set = LookUpTaskSet(kAnyKind, false, id);
    if (!set)
        return;
    if (!SameText(text, set->taskText)) {
        set->taskText = text;
        UpdateTaskText(force);
    } else if (force) {
        UpdateTaskText(true);
    }
}

bool CProgressBarManager::WasCancelled(bool notify)
{
    // While the host is busy or the checks are off, the answer is false even after a cancel, and
    // the tick is kept for a later call.
    if (suppressed_ || IsHostBusy() || cancelChecksOff_)
        return false;
    // A cancel found here sets the flag alone; the cancelling text and the callback belong to
    // `Abort`.
    if (!cancelled_ && cancelAllowed_ && tick_.load() != 0) {
        if (PollCancel())
            cancelled_ = true;
        tick_.store(0);
    }
    // Told, the host's flow ends as a cancel, which the user is not told of again.
    if (cancelled_ && notify)
        ErrorUtils::ZqSetGlobalErrorCode(kCancel);
    return cancelled_;
}

void CProgressBarManager::HideProgressBar()
{
    // An open dialog is not closed here: `SetPosition` stops moving it, and the next
    // unregistration closes it.
    if (!suppressed_)
        hidden_ = true;
}

int32_t CProgressBarManager::GetTaskSetCount() const
{
    // Ended sets still in the list count too; `GetTaskSetInfo` takes an index into the same list.
    return suppressed_ ? 0 : static_cast<int32_t>(taskSets_.size());
}

void CProgressBarManager::GetTaskSetInfo(int32_t index, int32_t* start, int32_t* end, int32_t* current,
                                         ZqString* taskText) const
{
    // A bad index asserts, then gives zeros and an empty text. A null pointer skips its value.
    const bool valid = index >= 0 && index < static_cast<int32_t>(taskSets_.size());
    ASSERT_MSG(valid, "Invalid Task set index");
    const TaskSet* set = valid ? taskSets_[static_cast<std::size_t>(index)].get() : nullptr;
    if (start)
        *start = set ? set->start : 0;
    if (end)
        *end = set ? set->end : 0;
    if (current)
        *current = set ? set->current : 0;
    if (taskText)
        *taskText = set ? set->taskText : ZqString();
}

void CProgressBarManager::Abort()
{
    ASSERT_MSG(!suppressed_, "How did we cancel when the progress bar is suppressed?");
    // The text has to go first, because `SetTaskText` returns early once `cancelled_` is set. The
    // callback comes last and so finds the cancel in place.
    if (TaskSet* set = Innermost(); set && !set->ended)
        SetTaskText(ZqString(kCancellingText), true, set->id);
    cancelled_ = true;
    if (cancelCallback_)
        cancelCallback_();
}

void CProgressBarManager::DisableChildProgressBars(bool disable)
{
    // The flag belongs to the set and goes with it; `RegisterTaskSet` refuses new sets while the
    // innermost one carries it.
    if (TaskSet* set = Innermost())
        set->childrenDisabled = disable;
}

bool CProgressBarManager::SetSuppressed(bool suppress)
{
    // Refused while a bar is open, since a suppressed manager would no longer move it; false tells
    // the caller that nothing changed.
    if (open_)
        return false;
    suppressed_ = suppress;
    return true;
}

bool CProgressBarManager::AreChildProgressBarsDisabled() const
{
    // The tests of `RegisterTaskSet` without the one on the range: true means that a new set would
    // be refused.
    if (suppressed_)
        return true;
    const TaskSet* set = Innermost();
    return set && set->childrenDisabled;
}

void CProgressBarManager::SetTaskSubText(const ZqString& text, bool force, int32_t id)
{
    if (suppressed_)
        return;
    TaskSet* set = LookUpTaskSet(kAnyKind, false, id);
    if (!set)
        return;
    set->subText = text;
    UpdateTaskText(force);
}

void CProgressBarManager::SetTaskSetName(const ZqString& text, bool force, int32_t id)
{
    TaskSet* set = LookUpTaskSet(kAnyKind, false, id);
    // The name is seen while the set has no task text of its own, or when the set is folded into
    // the first line.
    if (!set || SameText(text, set->name))
        return;
    set->name = text;
    UpdateTaskText(force);
}

void CProgressBarManager::SetTitle(const ZqString& title, bool redraw)
{
    title_ = title;
    // With no bar yet the title is just kept, and `OpenProgressBar` puts it in the dialog.
    if (!bar_)
        return;
    bar_->SetTitle(title_, true, true);
    if (dialog_)
        dialog_->SetTitle(title_);
    if (redraw)
        RedrawProgressDialog();
}

bool CProgressBarManager::SetCancelChecksDisabled(bool disabled)
{
    // The former value goes back to the caller, who can restore it after a nested use.
    // `SetPosition` does not look at this flag.
    return std::exchange(cancelChecksOff_, disabled);
}

void CProgressBarManager::StartOpenDelay()
{
    delayStart_ = NowInTicks();
}

bool CProgressBarManager::ShouldOpenProgressBar() const
{
    if (open_ || hidden_ || suppressed_ || CAlert::GetIsAlertShown())
        return false;
    if (openImmediately_)
        return true;
    // The delay must be fully past: on its last tick the bar still stays away.
    if (delayStart_ + kOpenDelayTicks >= NowInTicks())
        return false;
    // A task already far along when the delay ends gets no bar, which would soon be gone again.
    return GetCompletedFraction() < kMostDoneToOpen;
}

void CProgressBarManager::OpenProgressBar()
{
    if (open_ || suppressed_ || hidden_)
        return;
    if (!bar_) {
        const auto dialogs = FromApplication<IDialogManager>();
        if (!dialogs)
            return;
        // Without a live set of a bar kind, the dialog with one bar is taken.
        const TaskSet* barSet = InnermostOfBarKind();
        const ResourceID view = barSet && barSet->usesSecondBar ? kTwoBarDialog : kOneBarDialog;
        dialog_ = dialogs->CreateNewDialog(kFrontisPluginID, view, IDialog::Kind::kModeless);
        if (!dialog_) {
            ASSERT_FAIL("CProgressBarManager::OpenProgressBar() No progress bar dialog found");
            return;
        }
        // Set before the calls that follow, so that an update made while the dialog opens does not
        // open a second one. It also stays set when the panel is missing, which lets
        // `CloseProgressBar` close the dialog.
        open_ = true;
        dialog_->SetTitle(title_);
        dialog_->Open();
        const auto panel = dialog_->GetDialogPanel();
        if (!panel) {
            ASSERT_FAIL("Can't get Panel Data from Progress Bar Dialog.\n");
            return;
        }
        const auto barView = panel->FindWidget(kBarWidget, kSearchAllLevels);
        ASSERT_MSG(barView, "Can't get Progress Bar View.\n");
        bar_ = InterfacePtr<IProgressBarControlData>(barView.get());
        if (bar_) {
            bar_->SetTitle(title_, true, true);
            bar_->SetRange(0, kBarRange);
            bar_->SetValue(0);
        }
        if (barSet && barSet->usesSecondBar) {
            const auto secondView = panel->FindWidget(kSecondBarWidget, kSearchAllLevels);
            ASSERT_MSG(secondView, "Can't get second Progress Bar View.\n");
            secondBar_ = InterfacePtr<IProgressBarControlData>(secondView.get());
            ASSERT_MSG(!secondView || secondBar_, "Can't get second Progress Bar data interface.\n");
        }
        // Settled as the dialog opens: the button is hidden when cancelling is not allowed, or
        // when the host is busy at that moment.
        const auto cancel = panel->FindWidget(kCancelButtonWidget, kSearchAllLevels);
        ASSERT_MSG(cancel, "Can't get Canel Button.\n");
        if (cancel)
            cancel->Show(cancelAllowed_ && !IsHostBusy());
    } else {
        bar_->SetTitle(title_, true, true);
    }
    if (cancelAllowed_ && !watchdog_ && dialog_) {
        // A caller's own bar is polled by its caller: only the manager's dialog is watched.
        tick_.store(0);
        watchdogExit_.store(0);
        // Both flags are cleared before the watchdog gets them, so a tick left from an earlier bar
        // does not start a poll.
        watchdog_ = std::make_unique<ProgressWatchdog>(tick_, watchdogExit_);
    }
    ProgressBarOpened();
    UpdateTaskText(false);
    UpdateProgressBar(false);
}

ZqReal CProgressBarManager::GetCompletedFraction() const
{
    // Counts in steps of the innermost live set. With an outer set from 0 to 10 at 3 and an inner
    // one from 0 to 4 at 2, the total is 40 and the sum is 2 * 1 + 3 * 4 = 14, which gives 0.35.
    // Doubles keep the product of large ranges from overflowing.
    double total = 1;
    for (const auto& set : taskSets_)
        if (!set->ended)
            total *= double(set->end) - set->start;
    double sum = 0;
    double weight = 1;
    for (auto each = taskSets_.rbegin(); each != taskSets_.rend(); ++each) {
        const TaskSet& set = **each;
        if (set.ended)
            continue;
        // The distance from the set's start: a range that begins above zero has done none of it at its start.
        sum += std::max(0.0, double(set.current) - set.start) * weight;
        // One step of the next set outwards is worth the whole range of this one.
        weight *= double(set.end) - set.start;
    }
    return total > 0 ? sum / total : 0;
}

void CProgressBarManager::UpdateProgressBar(bool force)
{
    ASSERT_MSG(!taskSets_.empty(), "No tasks, why are we calling Update?");
    if (ShouldOpenProgressBar())
        OpenProgressBar();
    if (!open_ || !bar_)
        return;
    const double fraction = GetCompletedFraction();
    // The bar does not run backwards. With the outer set at 3 of 10 and an inner one at 3 of 4 it
    // shows 0.375; when the inner set ends, the fraction falls to 0.3, and the bar waits at 0.375
    // until the outer set passes it.
    if (fraction > lastFraction_ + 1e-8)
        lastFraction_ = fraction;
    const auto value = static_cast<int32_t>(lastFraction_ * kBarRange);
    bar_->SetRange(0, kBarRange);
    bar_->SetValue(value);
    ProgressFractionShown(static_cast<float>(value) / kBarRange);

    // The second bar shows the innermost set alone, by its last drawn position, and does not go
    // into the fraction of the first.
    const TaskSet* set = Innermost();
    if (secondBar_ && secondBarActive_ == 1 && set && (set->kinds & (kPrimaryKind | kSecondaryKind)) != 0
        && set->end > set->start) {
        const double done = std::max(0.0, double(set->lastDrawn) - set->start) / (double(set->end) - set->start);
        secondBar_->SetRange(0, kBarRange);
        secondBar_->SetValue(static_cast<int32_t>(done * kBarRange));
        if (const InterfacePtr<IControlView> view{secondBar_.get()})
            view->Invalidate(true);
    }
    // `force` narrows the repaint to the bar itself; without it the whole dialog is redrawn.
    if (!force) {
        RedrawProgressDialog();
        return;
    }
    const InterfacePtr<IControlView> view(bar_.get());
    ASSERT_MSG(view || !dialog_, "Failed to get the IControlView for the ProgressBar control view "
                                 "(CProgressBarManager::UpdateProgressBar)");
    if (view)
        view->Invalidate(true);
}

void CProgressBarManager::ShowLine(IProgressBarControlData& bar, bool first, const ZqString& text)
{
    const ZqString shown = first ? bar.GetFirstLine() : bar.GetSecondLine();
    if (SameText(shown, text))
        return;
    if (first)
        bar.SetFirstLine(text, true, true);
    else
        bar.SetSecondLine(text, true, true);
}

void CProgressBarManager::UpdateTaskText(bool redraw)
{
    ASSERT_MSG(!taskSets_.empty(), "No tasks, why are we calling Update?");
    if (ShouldOpenProgressBar())
        OpenProgressBar();
    if (!open_ || !bar_)
        return;
    // With nothing but ended sets left, the last texts stay as they are.
    if (std::none_of(taskSets_.begin(), taskSets_.end(), [](const auto& set) { return !set->ended; }))
        return;

    std::optional<ZqString> lines[2];
    ZqString details[2];
    int filled = 0;
    // The lines go to the two outermost live sets that have something to say; one without a text
    // or a name gives up its place to the next.
    for (std::size_t index = 0; index < taskSets_.size() && filled < 2; ++index) {
        const TaskSet& set = *taskSets_[index];
        if (set.ended || (set.kinds & kFoldedKind) != 0)
            continue;
        ZqString offered = set.taskText.IsEmpty() ? set.name : set.taskText;
        if (offered.IsEmpty())
            continue;
        // Folded sets go into the first line, wherever they stand after its set. With A, then B
        // folded, then C, the first line is the template filled with A and B, and the second is C.
        // A further folded set wraps that result once more, up to `kMostFolded`.
        if (filled == 0) {
            int folded = 0;
            for (std::size_t inner = index + 1; inner < taskSets_.size() && folded < kMostFolded; ++inner) {
                const TaskSet& fold = *taskSets_[inner];
                if (fold.ended || (fold.kinds & kFoldedKind) == 0)
                    continue;
                offered = StringUtils::WithParameters(ZqString(kFoldupTemplate), {offered, fold.name});
                ++folded;
            }
        }
        details[filled] = set.subText;
        lines[filled++] = offered;
    }
    ShowLine(*bar_, true, lines[0].value_or(ZqString()));
    ShowLine(*bar_, false, lines[1].value_or(ZqString()));
    // The detail of the second line's set wins when it has one.
    const ZqString& detail = details[1].IsEmpty() ? details[0] : details[1];
    if (!SameText(bar_->GetDetailLine(), detail))
        bar_->SetDetailLine(detail, true, true);
    if (redraw)
        RedrawProgressDialog();
}

HWND CProgressBarManager::GetDialogWindow() const
{
    // Null also with a caller's bar, which has no dialog here.
    return dialog_ && dialog_->IsOpen() ? dialog_->GetWindow() : nullptr;
}

void CProgressBarManager::RedrawProgressDialog()
{
    if (!open_)
        return;
    // The whole window, texts and all, or with a caller's bar the panel that holds it.
    InterfacePtr<IControlView> view;
    if (dialog_)
        view = InterfacePtr<IControlView>(dialog_.get());
    else if (const InterfacePtr<IWidgetParent> parent{bar_.get()})
        view = parent->QueryParent<IControlView>();
    // A caller's bar that is not a widget has nothing around it to redraw.
    ASSERT_MSG(view || !dialog_,
               "Failed to get the IControlView for the ProgressBar dialog (CProgressBarManager::UpdateProgressBar)");
    if (view)
        view->Invalidate(true);
}

void CProgressBarManager::StopWatchdog()
{
    if (!watchdog_)
        return;
    ASSERT_MSG(watchdogExit_.load() == 0, "!fTimerWatchdogShouldExit");
    watchdog_.reset();
}

void CProgressBarManager::CloseProgressBar()
{
    // Done even when no bar was opened: the ended sets have to go, and the title must be empty
    // again for the next outermost set, as `RegisterTaskSet` asserts.
    std::erase_if(taskSets_, [](const auto& set) { return set->ended; });
    cancelAllowed_ = true;
    title_.Clear();
    if (!open_)
        return;
    open_ = false;
    StopWatchdog();
    if (dialog_) {
        if (dialog_->IsOpen())
            dialog_->CloseDialog(false);
        dialog_ = nullptr;
    }
    if (bar_) {
        // Blanked before it is let go, so that a caller's own bar does not keep the title and the
        // two lines of this task.
        bar_->SetTitle({}, false, false);
        bar_->SetFirstLine({}, false, false);
        bar_->SetSecondLine({}, false, false);
        bar_ = nullptr;
    }
    secondBar_ = nullptr;
    ProgressBarClosed();
}
