#pragma once

#include "hostlib/commands/ICommand.h"
#include "hostlib/object_model/InterfacePtr.h"

class IDataBase;

/// On the utilities boss: the defaults that belong to a database.
class IGraphicDefaultsUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{5850};

    /// The boss of the default concrete selection of a database (null: the session's), the same each time while the
    /// database is open.
    [[nodiscard]] virtual InterfacePtr<IZqUnknown> QueryDefaultCSBBoss(IDataBase* dataBase) = 0;
    /// The database that a default selection's boss was made for: it is kept beside the database, not in it. Null for
    /// the session's, and for a boss that is none of these.
    [[nodiscard]] virtual IDataBase* GetDataBaseOf(const IZqUnknown* defaultCSB) const = 0;
    /// A command that makes a colour of a document: the new-colour command (`kNewColourCmdBoss`) with its
    /// `INewColourData`. `options` 0 is the one known; null for another class or options.
    [[nodiscard]] virtual InterfacePtr<ICommand> CreateColourCommand(ClassID commandClass, int32_t options) = 0;
};
