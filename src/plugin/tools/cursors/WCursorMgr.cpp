/*
 * Layers three pieces of state over the base class's modal cursor stack. One deadline, shared by
 * the whole process, holds back a delayed busy cursor: beginning a wait sets it, animating
 * compares it with the tick count and shows the cursor, ending clears it. A hide count follows
 * this manager's own ShowCursor calls, and obscuring is one such hide, taken back through
 * UnobscureCursor.
 */
#include "plugin/tools/cursors/WCursorMgr.h"

#include "platform/windows/input/Cursors.h"
#include "platform/windows/system/System.h"

#include <utility>

namespace {

/// One for the process, as the platform's cursor is.
DWORD waitCursorDeadline = 0;

constexpr ModalCursorKey kAnimateKey{ModalCursorKey::kDelayedBusy, ModalCursorKey::kLeave, 0xFFFFFFFFu};

} // namespace

WCursorMgr::~WCursorMgr() = default;

DWORD WCursorMgr::WaitCursorDeadline()
{
    return waitCursorDeadline;
}

void WCursorMgr::BeginWaitCursor(const ModalCursorKey& key)
{
    // Read before the base class runs, as its call may change the busy count. A nested begin keeps
    // the first deadline: begun at tick 10000 and again at 10100, the cursor still shows after
    // 10250.
    const bool pending = GetBusyCount() > 0 && waitCursorDeadline != 0;
    CCursorMgr::BeginWaitCursor(key);
    if (key.kind == ModalCursorKey::kDelayedBusy && !pending)
        waitCursorDeadline = GetTickCount() + kWaitCursorDelay;
}

void WCursorMgr::AnimateWaitCursor()
{
    AnimateWaitCursor(kAnimateKey);
}

void WCursorMgr::AnimateWaitCursor(const ModalCursorKey& key)
{
    const ModalCursorKey* top = TopModalKey();
    if (GetModalCount() < 1 || !top || top->kind != ModalCursorKey::kDelayedBusy)
        return;
    CCursorMgr::AnimateWaitCursor(key);
    if (waitCursorDeadline == 0 || GetTickCount() <= waitCursorDeadline)
        return;
    if (HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT))
        ::SetCursor(wait);
    // Until a new deadline is set, further animations stop at the check above and leave the shown
    // cursor alone.
    waitCursorDeadline = 0;
}

void WCursorMgr::EndWaitCursor(const ModalCursorKey& key)
{
    if (key.kind == ModalCursorKey::kDelayedBusy)
        waitCursorDeadline = 0;
    CCursorMgr::EndWaitCursor(key);
}

void WCursorMgr::HideCursor()
{
    ++hideCount_;
    ShowCursor(FALSE);
}

void WCursorMgr::UnhideCursor()
{
    --hideCount_;
    ShowCursor(TRUE);
}

void WCursorMgr::BeginPointerCursor()
{
    BeginModalCursor(PointerCursorKey(), CursorSpec{});
}

void WCursorMgr::EndPointerCursor()
{
    EndModalCursor(PointerCursorKey());
}

void WCursorMgr::ObscureCursor()
{
    if (IsCursorHidden())
        return;
    // A watcher that the mouse already stopped is let go only now, as the dispatcher may have been showing it an
    // event when it stopped.
    obscureWatcher_ = std::make_unique<ObscureCursorWatcher>(*this);
    obscured_ = true;
    obscureWatcher_->StartWatching();
}

void WCursorMgr::UnobscureCursor()
{
    // The watcher and other callers can both arrive here; the exchange lets one of them undo the
    // hide.
    if (!std::exchange(obscured_, false))
        return;
    obscureWatcher_->StopWatching();
    UnhideCursor();
}

void WCursorMgr::CancelPendingWaitCursor()
{
    waitCursorDeadline = 0;
}

void WCursorMgr::RearmPendingWaitCursor()
{
    waitCursorDeadline = GetTickCount() + kWaitCursorDelay;
}

bool WCursorMgr::IsWaitCursorPending() const
{
    const ModalCursorKey* top = TopModalKey();
    return waitCursorDeadline != 0 && top && top->kind == ModalCursorKey::kDelayedBusy;
}
