#pragma once

#include "host/documents/FrameCommands.h"
#include "hostlib/commands/Command.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"

/// The base of a command on one document, the database of its item list: the document has `announce` tell its
/// observers of the change under `FrameCommands::kContentProtocol` when the command is done, and again whenever it is
/// undone or redone once the command has arranged that.
template <DBUtils::Announcer announce>
class DocumentCmd : public Command {
public:
    using Command::Command;

protected:
    [[nodiscard]] UIDRef DocumentRef() const
    {
        IDataBase* dataBase = GetItemList().GetDataBase();
        return dataBase ? UIDRef(dataBase, dataBase->GetRootUID()) : UIDRef();
    }
    /// Called from Do, before the changes.
    void ArrangeAnnouncements() const
    {
        DBUtils::AnnounceOnUndoAndRedo(DocumentRef(), FrameCommands::kContentProtocol, announce);
    }

    void DoNotify() override { announce(DocumentRef(), FrameCommands::kContentProtocol); }
};
