#pragma once

#include "hostlib/cursors/ICursorMgr.h"
#include "hostlib/object_model/InterfacePtr.h"

/// Holds a modal cursor up for as long as it lives: for a drag, a tracker or a dialog that owns the mouse. A new
/// spec can be shown with `Change`; ending does what `restoreMode` says (by default it restores what was there, in
/// the order the requests were made).
class AcquireModalCursor {
public:
    AcquireModalCursor(const CursorSpec& spec, std::uint32_t owner, std::uint16_t kind = ModalCursorKey::kPlain,
                       std::uint16_t restoreMode = ModalCursorKey::kRestoreSaved);
    ~AcquireModalCursor();
    AcquireModalCursor(const AcquireModalCursor&) = delete;
    AcquireModalCursor& operator=(const AcquireModalCursor&) = delete;

    void Change(const CursorSpec& spec);

private:
    InterfacePtr<ICursorMgr> cursors_;
    ModalCursorKey key_;
};

/// Shows the busy cursor while long work runs; by default only once it has run for a while, and only as long as the
/// work calls `Animate` now and then.
class AcquireWaitCursor {
public:
    explicit AcquireWaitCursor(std::uint16_t kind = ModalCursorKey::kDelayedBusy);
    ~AcquireWaitCursor();
    AcquireWaitCursor(const AcquireWaitCursor&) = delete;
    AcquireWaitCursor& operator=(const AcquireWaitCursor&) = delete;

    void Animate() const;

private:
    InterfacePtr<ICursorMgr> cursors_;
    ModalCursorKey key_;
};
