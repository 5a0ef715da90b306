#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/database/UIDList.h"

/// One change, on a boss that also carries its data. It needs no undo code: the databases remember what it dirtied.
class ICommand : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ICommand");

    enum Undoability {
        /// Makes no step of its own: its changes are undone with the step before.
        kAutoUndo,
        kRegularUndo,
    };

    /// What a command that belongs to no document works on.
    enum PredefinedTarget { kSessionWorkspaceTarget, kApplicationTarget };

    /// Does the work and, unless that set the global error, announces it. Only the command processor calls this.
    virtual void DoImmediate() = 0;

    /// The name of its step in the history.
    [[nodiscard]] virtual ZqString GetName() = 0;
    virtual void SetName(const ZqString& name) = 0;

    /// What it works on; a command that creates things leaves them here.
    [[nodiscard]] virtual const UIDList& GetItemList() const = 0;
    virtual void SetItemList(UIDList items) = 0;

    [[nodiscard]] virtual Undoability GetUndoability() const = 0;
    virtual void SetUndoability(Undoability undoability) = 0;

    /// The database without which the command has no sense; null for a predefined target. A scheduled command is
    /// dropped when it closes first.
    [[nodiscard]] virtual IDataBase* GetTargetDataBase() = 0;
};
