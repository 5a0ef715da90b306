/*
 * Forwards one client's requests to the identity service, which each call looks up afresh, and
 * answers with a fallback (false, 0, an empty text or `kNoService`) when there is none. The token
 * and jump callbacks are kept in the connection and passed along with each request, so they have
 * to be set before the request that needs them. Whether a user counts as signed in is decided by
 * `IsSignedUser`, which both JSON replies share.
 */
#include "hostlib/identity/KYRConnectionManager.h"

#include "hostlib/identity/ServicesConnectionManager.h"
#include "hostlib/object_model/Utils.h"
#include "platform/fenlab/serialize/Json.h"

namespace {

// Must differ from 0, which tells the caller that the request is under way.
constexpr int32_t kNoService = 1;

} // namespace

bool KYRConnectionManager::IsStagingEnvironment()
{
    const Utils<IIdentityService> identity;
    return identity && identity->IsStagingEnvironment();
}

std::string KYRConnectionManager::GetKyrAccessTokenForService(const std::string& clientId,
                                                              const std::string& clientSecret, const std::string& scope)
{
    fenlab::serialize::JsonValue reply;
    const Utils<IIdentityService> identity;
    // The service is asked only when it exists and a user is signed in. The tests below run in the
    // same order, so an empty token is reported as "invalid_client" only after the other two
    // reasons are ruled out.
    const std::string token =
        identity && IsSignedUser() ? identity->GetAccessTokenForClient(clientId, clientSecret, scope) : std::string();
    if (!identity)
        reply["error"] = "no_service";
    else if (!IsSignedUser())
        reply["error"] = "not_signed_in";
    else if (token.empty())
        reply["error"] = "invalid_client";
    else {
        reply["access_token"] = token;
        reply["token_type"] = "bearer";
    }
    return fenlab::serialize::JsonEncode(reply);
}

int32_t KYRConnectionManager::RequestUserToken(IIdentityService::TokenCallback callback)
{
    // Stored before the request starts, because `GetUserInfoAndFetchToken` passes on the member;
    // it stays there for later requests too.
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

std::string KYRConnectionManager::GetKYRJsonData() const
{
    fenlab::serialize::JsonValue data;
    // Made a map at once, so that the early return encodes an empty object though no key was set.
    data.MakeMap();
    const Utils<IIdentityService> identity;
    if (!identity || !IsSignedUser())
        return fenlab::serialize::JsonEncode(data);
    data["user_id"] = identity->GetSignedInUserID();
    // E-mail and country come from the account manager, so they can be empty although the identity
    // service knows the user.
    data["email"] = GetUserEmail();
    data["country"] = GetUserCountry(false);
    data["access_token"] = identity->GetAccessToken(serviceType_);
    return fenlab::serialize::JsonEncode(data);
}
