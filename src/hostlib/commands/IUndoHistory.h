#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/database/UIDRef.h"

/// On the session: the history of the database that a target lives in. A null target has none. Step 0 is the next one
/// to be undone or redone.
class IUndoHistory : public IZqUnknown {
public:
    static constexpr ZqIID kIID{4122};

    /// False also while a command or sequence is under way.
    [[nodiscard]] virtual bool CanUndo(const UIDRef& target) const = 0;
    [[nodiscard]] virtual int32_t GetUndoStepCount(const UIDRef& target) const = 0;
    [[nodiscard]] virtual ZqString GetUndoStepName(int32_t index, const UIDRef& target) const = 0;
    virtual void Undo(int32_t steps, const UIDRef& target) = 0;

    [[nodiscard]] virtual bool CanRedo(const UIDRef& target) const = 0;
    [[nodiscard]] virtual int32_t GetRedoStepCount(const UIDRef& target) const = 0;
    [[nodiscard]] virtual ZqString GetRedoStepName(int32_t index, const UIDRef& target) const = 0;
    virtual void Redo(int32_t steps, const UIDRef& target) = 0;

    virtual void ClearHistory(const UIDRef& target) = 0;
};
