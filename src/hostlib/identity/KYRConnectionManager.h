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

private:
    int32_t serviceType_;
    IIdentityService::TokenCallback tokenCallback_;
    IIdentityService::StatusCallback jumpCallback_;
};
