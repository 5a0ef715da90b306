/*
 * Resolves a database and UID to the boss afresh on each call, asking whether the database is open
 * before using its pointer.
 */
#include "hostlib/database/UIDRef.h"

#include "hostlib/database/DBUtils.h"

constinit const UIDRef UIDRef::gNull;

bool UIDRef::ExistsInDB() const
{
    return DBUtils::IsOpen(dataBase_) && dataBase_->IsValidUID(uid_);
}

IZqUnknown* UIDRef::QueryInterface(ZqIID iid) const
{
    if (!DBUtils::IsOpen(dataBase_))
        return nullptr;
    const auto boss = dataBase_->Instantiate(uid_);
    return boss ? boss->QueryInterface(iid) : nullptr;
}

UIDRef GetUIDRef(const IZqUnknown* object)
{
    return {GetDataBase(object), GetUID(object)};
}
