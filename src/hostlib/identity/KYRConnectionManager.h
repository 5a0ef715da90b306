#pragma once

#include "hostlib/identity/IIdentityService.h"

/// One client's connection to the identity service, for one service type. Without an identity service nobody is
/// signed in and every request is refused.
class KYRConnectionManager {
public:
    explicit KYRConnectionManager(int32_t serviceType)
        : serviceType_(serviceType)
    {
    }

    [[nodiscard]] static bool IsStagingEnvironment();
    /// The identity service's reply to a client's request for the user's token, as JSON: {"access_token":TOKEN,
    /// "token_type":"bearer"} for a signed-in user whom the service gives one, else {"error":REASON}.
    [[nodiscard]] static std::string
    GetKyrAccessTokenForService(const std::string& clientId, const std::string& clientSecret, const std::string& scope);

    /// Where the answers of token requests go, and a first request; 0 when it is under way.
    int32_t RequestUserToken(IIdentityService::TokenCallback callback);
    /// Where the outcome of a signed-in visit goes.
    void SetFetchJumpTokenStatusCallBack(IIdentityService::StatusCallback callback)
    {
        jumpCallback_ = std::move(callback);
    }
    /// 0 when a token request is under way; its answer goes to the token callback.
    [[nodiscard]] int32_t GetUserInfoAndFetchToken();
    /// 0 when the visit was handed over; its outcome goes to the jump callback.
    int32_t JumpToURL(const std::string& url);

    [[nodiscard]] bool IsLastUserValid() const;
    [[nodiscard]] int32_t GetUserSignInStatus() const;
    [[nodiscard]] bool IsEnterpriseID() const;
    [[nodiscard]] std::string GetAccessToken() const;
    /// What the service knows of the signed-in user, for this connection's service type, as a JSON object with the
    /// texts "user_id", "email", "country" and "access_token"; {} while nobody is signed in.
    [[nodiscard]] std::string GetKYRJsonData() const;

private:
    int32_t serviceType_;
    IIdentityService::TokenCallback tokenCallback_;
    IIdentityService::StatusCallback jumpCallback_;
};
