/*
 * Gives providers an empty name, replacing whatever the caller's string held.
 */
#include "hostlib/session/services/CServiceProvider.h"

#include "hostlib/base/ZqString.h"

void CServiceProvider::GetName(ZqString& name) const
{
    name = ZqString();
}
