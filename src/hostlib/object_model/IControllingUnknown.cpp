#include "hostlib/object_model/IControllingUnknown.h"

#include "hostlib/object_model/InterfacePtr.h"

using Boss = InterfacePtr<IControllingUnknown>;

ClassID GetClass(const IZqUnknown* object)
{
    const Boss boss(object);
    return boss ? boss->GetClass() : kInvalidClass;
}

IDataBase* GetDataBase(const IZqUnknown* object)
{
    const Boss boss(object);
    return boss ? boss->GetDataBase() : nullptr;
}

UID GetUID(const IZqUnknown* object)
{
    const Boss boss(object);
    return boss ? boss->GetUID() : kInvalidUID;
}

bool IsSameBoss(const IZqUnknown* first, const IZqUnknown* second)
{
    return Boss(first).get() == Boss(second).get();
}

void PreDirty(const IZqUnknown* implementation, bool allowModification)
{
    if (const Boss boss{implementation})
        boss->PreDirty(implementation, allowModification);
}
