#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <functional>
#include <string>

namespace tessary::KYR {
/// An answer of the identity service; 0 is success.
using TY_KYR_STATUS = int32_t;
} // namespace tessary::KYR

/// A utility of the host: the identity service. Its answers may come on any thread.
class IIdentityService : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IIdentityService");

    using TokenCallback = std::function<void(tessary::KYR::TY_KYR_STATUS, std::string, std::string)>;
    using StatusCallback = std::function<void(tessary::KYR::TY_KYR_STATUS)>;

    /// The id of the signed-in user (a GUID); empty when nobody is known.
    [[nodiscard]] virtual std::string GetSignedInUserID() const = 0;
    [[nodiscard]] virtual bool IsStagingEnvironment() const = 0;
    /// The id under which the service authenticates the signed-in user, beside the user's GUID; empty for none.
    [[nodiscard]] virtual std::string GetAuthenticationID() const { return {}; }
    [[nodiscard]] virtual bool IsLastUserValid() const = 0;
    /// 1 while the user is signed in.
    [[nodiscard]] virtual int32_t GetUserSignInStatus() const = 0;
    [[nodiscard]] virtual bool IsEnterpriseID() const = 0;
    [[nodiscard]] virtual std::string GetAccessToken(int32_t serviceType) const = 0;
    /// The user's token for a client of the service, which names itself by its id, secret and scopes; empty when the
    /// service gives that client none.
    [[nodiscard]] virtual std::string GetAccessTokenForClient(const std::string& /*clientId*/,
                                                              const std::string& /*clientSecret*/,
                                                              const std::string& /*scope*/) const
    {
        return {};
    }
    /// Asks for the user's token; 0 when the request is under way, and its answer then comes to `answer`.
    virtual int32_t FetchToken(int32_t serviceType, TokenCallback answer) = 0;
    /// Opens `url` with the user signed in; the outcome comes to `answer`.
    virtual void JumpToURL(const std::string& url, StatusCallback answer) = 0;
};
