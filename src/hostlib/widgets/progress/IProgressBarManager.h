#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <functional>

class IProgressBarControlData;

/// On the application: the one place through which every long operation reports how far it has come. An operation
/// registers nested task sets, each a range of positions with a name, moves their positions, sets their texts, asks
/// whether the user cancelled and unregisters them again. The manager decides when a progress dialog shows: after
/// three seconds, while less than three quarters of the work is done, or at once when the operation asks.
///
/// A task-set id above 0 names the set that registration handed out; 0 or less names the innermost live set. With
/// `parent`, the next live set outside that one is meant.
class IProgressBarManager : public IZqUnknown {
public:
    static constexpr ZqIID kIID{381};

    /// Kind bits of a task set.
    static constexpr uint32_t kPrimaryKind = 0x1;
    static constexpr uint32_t kSecondaryKind = 0x2;
    /// The set's name is folded into the line of the set that holds it.
    static constexpr uint32_t kFoldedKind = 0x4;
    static constexpr uint32_t kAnyKind = 0xFFFFFFFF;

    /// The new set's id, or -1 when it is refused: while suppressed, inside a set whose children are disabled, or
    /// for an empty range. `callerBar`, when given to the first set, is shown in place of a dialog.
    virtual int32_t RegisterTaskSet(uint32_t kinds, const ZqString& name, int32_t start, int32_t end,
                                    bool openImmediately, bool cancelAllowed, IProgressBarControlData* callerBar,
                                    int32_t usesSecondBar) = 0;
    virtual void UnregisterTaskSet(int32_t id) = 0;
    /// Sets the task text and moves the position on by `advance`.
    virtual void DoTask(const ZqString& text, int32_t advance, int32_t id) = 0;
    /// A position below the current one, or at or beyond the end, is ignored.
    virtual void SetPosition(int32_t position, bool parent, int32_t id) = 0;
    /// -1 without such a set.
    [[nodiscard]] virtual int32_t GetPosition(bool parent, int32_t id) = 0;
    virtual void SetTaskText(const ZqString& text, bool force, int32_t id) = 0;
    /// Polls for Escape, Ctrl+. and the Cancel button at most once a tick of the watchdog.
    virtual bool WasCancelled(bool notify) = 0;
    virtual void HideProgressBar() = 0;
    /// Ended sets that are not yet swept count too.
    [[nodiscard]] virtual int32_t GetTaskSetCount() const = 0;
    /// Any output may be null.
    virtual void GetTaskSetInfo(int32_t index, int32_t* start, int32_t* end, int32_t* current,
                                ZqString* taskText) const = 0;
    virtual void Abort() = 0;
    virtual void DisableChildProgressBars(bool disable) = 0;
    /// False, changing nothing, while a bar is open.
    virtual bool SetSuppressed(bool suppress) = 0;
    [[nodiscard]] virtual bool IsSuppressed() const = 0;
    [[nodiscard]] virtual bool AreChildProgressBarsDisabled() const = 0;
    virtual void SetTaskSubText(const ZqString& text, bool force, int32_t id) = 0;
    virtual void SetTaskSetName(const ZqString& text, bool force, int32_t id) = 0;
    virtual void SetTitle(const ZqString& title, bool redraw) = 0;
    /// Answers the setting before.
    virtual bool SetCancelChecksDisabled(bool disabled) = 0;
    /// Called by Abort.
    virtual void SetCancelCallback(std::function<void()> callback) = 0;
    virtual void ClearCancelCallback() = 0;
};
