/*
 * Lets callers that know only `IDataBase` reach a database's history and change set. Functions
 * that take an existing database first look its pointer up among the open ones, so a null or
 * closed one makes them do nothing or answer false.
 */
#include "hostlib/database/DBUtils.h"

#include "hostlib/database/DataBase.h"
#include "hostlib/database/Transaction.h"

namespace DBUtils {

std::shared_ptr<IDataBase> CreateDataBase(Options options)
{
    return std::make_shared<DataBase>(std::move(options));
}

OpenResult OpenDataBase(const TyFile& file, Options options)
{
    auto dataBase = std::make_shared<DataBase>(std::move(options));
    const ErrorCode error = dataBase->Open(file);
    // On failure the half-read database ends with this function, and the caller gets just the
    // error.
    return {error == kSuccess ? dataBase : nullptr, error};
}

bool IsOpen(const IDataBase* dataBase)
{
    return DataBase::Find(dataBase) != nullptr;
}

void AttachInvalHandler(IDataBase* dataBase, IInvalHandler* handler)
{
    if (DataBase* open = DataBase::Find(dataBase))
        open->GetHistory().AttachHandler(*handler);
}

void DetachInvalHandler(IDataBase* dataBase, IInvalHandler* handler)
{
    if (DataBase* open = DataBase::Find(dataBase))
        open->GetHistory().DetachHandler(*handler);
}

bool StartCollectingInvals(IDataBase* dataBase, IInvalHandler* handler)
{
    DataBase* open = DataBase::Find(dataBase);
    return open && Transaction::ChangesOf(*open) && open->GetHistory().StartCollecting(*handler);
}

void AnnounceOnUndoAndRedo(const UIDRef& subject, ZqIID protocol, Announcer announce)
{
    DataBase* open = DataBase::Find(subject.GetDataBase());
    if (ChangeSet* changes = open ? Transaction::ChangesOf(*open) : nullptr)
        changes->announcements.try_emplace({subject.GetUID(), protocol}, announce);
}

} // namespace DBUtils
