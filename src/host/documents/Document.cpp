/*
 * Takes a document's modified state from its database; without a database it counts as unmodified.
 */
#include "host/documents/Document.h"

#include "hostlib/database/IDataBase.h"

bool Document::IsModified() const
{
    const IDataBase* dataBase = ::GetDataBase(this);
    return dataBase && dataBase->IsModified();
}
