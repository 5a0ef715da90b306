#pragma once

#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/InterfacePtr.h"

/// A new boss outside any database; empty when nobody has declared the class.
[[nodiscard]] InterfacePtr<IControllingUnknown> CreateBoss(ClassID bossClass);

/// An interface of a new boss; empty when the class is unknown or lacks it.
template <class Interface>
[[nodiscard]] InterfacePtr<Interface> CreateObject(ClassID bossClass, ZqIID iid = Interface::kIID)
{
    return InterfacePtr<Interface>(CreateBoss(bossClass).get(), iid);
}
