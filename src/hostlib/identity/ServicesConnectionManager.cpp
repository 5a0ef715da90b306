/*
 * Answers questions about the signed-in user from two utilities: the identity service gives ids,
 * tokens and sign-in state, the account manager gives e-mail, locale, country and retention limit.
 * Nothing is cached, so each answer reflects the services at the time of the call.
 */
#include "hostlib/identity/ServicesConnectionManager.h"

#include "hostlib/identity/IAccountManager.h"
#include "hostlib/identity/IIdentityService.h"
#include "hostlib/object_model/Utils.h"

ServicesConnectionManager* ServicesConnectionManager::GetInstance()
{
    static ServicesConnectionManager connections;
    // Looked up at each call, so the answer can change between null and the one object as the
    // service comes and goes.
    return Utils<IIdentityService>() ? &connections : nullptr;
}

bool ServicesConnectionManager::ValidateKYRConnection(int32_t, bool, std::string* userId) const
{
    const Utils<IIdentityService> identity;
    // Nobody can be asked to sign in from here: the connection is valid only for a user who already is.
    if (!identity || !identity->IsLastUserValid() || identity->GetUserSignInStatus() != 1)
        return false;
    // Reached only for a valid connection; on failure the caller's text is left as it was.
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
    return !token.empty();
}

bool IsSignedUser()
{
    const Utils<IIdentityService> identity;
    // Both tests must pass: a valid last user whose status is not 1 does not count as signed in.
    return identity && identity->IsLastUserValid() && identity->GetUserSignInStatus() == 1;
}

int32_t GetUserGuid(std::string& guid, bool)
{
    guid.clear();
    const Utils<IIdentityService> identity;
    if (!identity)
        return 1;
    // With nobody signed in the result is still 0 and `guid` empty, so a caller must check both.
    if (IsSignedUser())
        guid = identity->GetSignedInUserID();
    return 0;
}

int32_t GetUserAuthId(std::string& id)
{
    id.clear();
    const Utils<IIdentityService> identity;
    if (!identity)
        return 1;
    if (IsSignedUser())
        id = identity->GetAuthenticationID();
    return 0;
}

std::string GetUserEmail()
{
    const Utils<IAccountManager> account;
    return account && IsSignedUser() ? account->GetUserEmail() : std::string();
}

std::string GetAppLocale()
{
    const Utils<IAccountManager> account;
    return account ? account->GetAppLocale() : std::string("en_US");
}

std::string GetUserCountry(bool prompt)
{
    const Utils<IAccountManager> account;
    // Unlike the e-mail address, the country does not depend on a user being signed in.
    return account ? account->GetUserCountry(prompt) : std::string();
}

int32_t GetVersionRetentionLimit()
{
    const Utils<IAccountManager> account;
    return account ? account->GetVersionRetentionLimit() : 0;
}
