/*
 * Replaces whatever the caller's string held with an empty name.
 */
#include "hostlib/session/CServiceProvider.h"

#include "hostlib/base/ZqString.h"

void CServiceProvider::GetName(ZqString& name) const
{
    name = ZqString();
}
