#pragma once

#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/commands/ICommand.h"
#include "hostlib/object_model/CZqUnknown.h"

/// The base of a command. `Do` fails by setting the global error code.
class Command : public CZqUnknown<ICommand> {
public:
    using CZqUnknown::CZqUnknown;

    void DoImmediate() final;
    [[nodiscard]] ZqString GetName() final { return name_ ? *name_ : CreateName(); }
    void SetName(const ZqString& name) final { name_ = name; }
    [[nodiscard]] const UIDList& GetItemList() const final { return itemList_; }
    void SetItemList(UIDList items) final { itemList_ = std::move(items); }
    [[nodiscard]] Undoability GetUndoability() const final { return undoability_; }
    void SetUndoability(Undoability undoability) final { undoability_ = undoability; }
    [[nodiscard]] IDataBase* GetTargetDataBase() final;

protected:
    virtual void Do() = 0;
    /// Announces the change on the subjects concerned.
    virtual void DoNotify() { }
    [[nodiscard]] virtual ZqString CreateName() { return {}; }
    /// Called before the command is processed or scheduled. Without a `SetTarget`, the target is the item list's.
    virtual void SetUpTarget() { }

    void SetTarget(PredefinedTarget) { target_ = UIDRef(); }
    void SetTarget(const UIDRef& target) { target_ = target; }

    /// Announces this command's class, with the command as the changer, on the subject of `object`'s boss.
    void Broadcast(const IZqUnknown* object, ZqIID protocol);

private:
    std::optional<ZqString> name_;
    UIDList itemList_;
    Undoability undoability_ = kRegularUndo;
    std::optional<UIDRef> target_;
};
