#include "hostlib/identity/ServicesConnectionManager.h"

#include "hostlib/identity/IIdentityService.h"
#include "hostlib/object_model/Utils.h"

ServicesConnectionManager* ServicesConnectionManager::GetInstance()
{
    static ServicesConnectionManager connections;
    return Utils<IIdentityService>() ? &connections : nullptr;
}

bool ServicesConnectionManager::ValidateKYRConnection(int32_t, bool, std::string* userId) const
{
    const Utils<IIdentityService> identity;
    // Nobody can be asked to sign in from here: the connection is valid only for a user who already is.
    if (!identity || !identity->IsLastUserValid() || identity->GetUserSignInStatus() != 1)
        return false;
    if (userId)
        *userId = identity->GetSignedInUserID();
    return true;
}

bool ServicesConnectionManager::GetKYRToken(int32_t serviceType, std::string& token) const
{
    token.clear();
    const Utils<IIdentityService> identity;
    if (!identity || identity->GetUserSignInStatus() != 1)
        return false;
    token = identity->GetAccessToken(serviceType);
    return true;
}

bool IsSignedUser()
{
    const Utils<IIdentityService> identity;
    return identity && identity->IsLastUserValid() && identity->GetUserSignInStatus() == 1;
}
