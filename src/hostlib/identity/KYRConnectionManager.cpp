#include "hostlib/identity/KYRConnectionManager.h"

#include "hostlib/object_model/Utils.h"

namespace {

constexpr int32_t kNoService = 1;

} // namespace

bool KYRConnectionManager::IsStagingEnvironment()
{
    const Utils<IIdentityService> identity;
    return identity && identity->IsStagingEnvironment();
}

int32_t KYRConnectionManager::RequestUserToken(IIdentityService::TokenCallback callback)
{
    tokenCallback_ = std::move(callback);
    return GetUserInfoAndFetchToken();
}

int32_t KYRConnectionManager::GetUserInfoAndFetchToken()
{
    const Utils<IIdentityService> identity;
    if (!identity)
        return kNoService;
    return identity->FetchToken(serviceType_, tokenCallback_);
}

int32_t KYRConnectionManager::JumpToURL(const std::string& url)
{
    const Utils<IIdentityService> identity;
    if (!identity)
        return kNoService;
    identity->JumpToURL(url, jumpCallback_);
    return 0;
}

bool KYRConnectionManager::IsLastUserValid() const
{
    const Utils<IIdentityService> identity;
    return identity && identity->IsLastUserValid();
}

int32_t KYRConnectionManager::GetUserSignInStatus() const
{
    const Utils<IIdentityService> identity;
    return identity ? identity->GetUserSignInStatus() : 0;
}

bool KYRConnectionManager::IsEnterpriseID() const
{
    const Utils<IIdentityService> identity;
    return identity && identity->IsEnterpriseID();
}

std::string KYRConnectionManager::GetAccessToken() const
{
    const Utils<IIdentityService> identity;
    return identity ? identity->GetAccessToken(serviceType_) : std::string();
}
