#pragma once

#include "plugin/tools/cursors/CCursorMgr.h"
#include "plugin/tools/cursors/ObscureCursorWatcher.h"

#include <memory>

/// The cursor manager the application carries: CCursorMgr with the platform's hiding, obscuring (hidden until the
/// mouse moves) and a busy cursor of the delayed kind that shows only once 250 ms have passed.
class WCursorMgr : public CCursorMgr {
public:
    static constexpr DWORD kWaitCursorDelay = 250;

    using CCursorMgr::CCursorMgr;
    ~WCursorMgr() override;

    void BeginWaitCursor(const ModalCursorKey& key) override;
    void AnimateWaitCursor() override;
    void AnimateWaitCursor(const ModalCursorKey& key) override;
    void EndWaitCursor(const ModalCursorKey& key) override;
    void HideCursor() override;
    void UnhideCursor() override;
    [[nodiscard]] bool IsCursorHidden() const override { return hideCount_ > 0; }
    void BeginPointerCursor() override;
    void EndPointerCursor() override;
    void ObscureCursor() override;
    void UnobscureCursor() override;

    /// The tick at which a delayed busy cursor shows; 0 when none is pending.
    [[nodiscard]] static DWORD WaitCursorDeadline();

protected:
    void CancelPendingWaitCursor() override;
    void RearmPendingWaitCursor() override;
    [[nodiscard]] bool IsWaitCursorPending() const override;

private:
    std::int16_t hideCount_ = 0;
    std::unique_ptr<ObscureCursorWatcher> obscureWatcher_;
    bool obscured_ = false;
};
