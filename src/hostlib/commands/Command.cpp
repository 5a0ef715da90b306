/*
 * Runs a command as target, change, then announcement, which is left out when the change failed.
 */
#include "hostlib/commands/Command.h"

#include "hostlib/observers/ISubject.h"

void Command::DoImmediate()
{
    SetUpTarget();
    Do();
    if (ErrorUtils::ZqGetGlobalErrorCode() == kSuccess)
        DoNotify();
}

IDataBase* Command::GetTargetDataBase()
{
    SetUpTarget();
    // A target that was set wins even if it is an empty `UIDRef`.
    return target_ ? target_->GetDataBase() : itemList_.GetDataBase();
}

void Command::Broadcast(const IZqUnknown* object, ZqIID protocol)
{
    BroadcastChange(object, GetClass(this), protocol, static_cast<ICommand*>(this));
}
