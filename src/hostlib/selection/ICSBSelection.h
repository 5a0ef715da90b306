#pragma once

#include "hostlib/idle/IIdleTask.h"

/// One concrete selection of an abstract selection: the objects of one kind (layout items, text, ...) that are
/// selected in one view. Its boss carries the real implementations of the suites, and its subject tells the abstract
/// selection of changes on `kInternalSelectionProtocol`.
class ICSBSelection : public IZqUnknown {
public:
    static constexpr ZqIID kIID{382};

    /// The abstract selection is going away: let go of what it lent.
    virtual void Shutdown() = 0;
    /// Does the notification that it asked to do later. True when it is done; false when it wants to be called again,
    /// as it may when `shouldStop` says that the user is waiting.
    virtual bool NotifyPending(const IdleInterruption* shouldStop) = 0;
    virtual void DeselectAll() = 0;
    /// `target` is what the caller of the abstract selection's select-all passed, unchanged; it may be null.
    virtual void SelectAll(const IZqUnknown* target) = 0;
    /// Whether it holds a selection.
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    /// An undo or redo has just put the document and this selection back; tidy what depends on both.
    virtual void AfterUndoRedo() = 0;
    /// Asks to be given `NotifyPending` at idle time. `mode` says what calls for it: 0 a refresh of what it holds, 1
    /// attribute changes posted for it, 2 its second pending flag; what each means is the selection's own.
    /// `AskToNotifyAtIdle` is the request that every selection makes at least.
    virtual void RequestNotification(int32_t mode) = 0;
};

/// Tells the abstract selection on `kInternalSelectionProtocol` that `csb` has attribute changes to notify, so that
/// the abstract selection lists it for its idle broadcast.
void AskToNotifyAtIdle(const ICSBSelection& csb);
