#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/identity/IIdentityService.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <string>

/// On the session: the sign-in state that the add-ons page needs, and the opening of that page, signed in when a
/// token comes in time. The identity service's answers may arrive on any thread.
class IAddonsConnectionCache : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91247};

    // Connection states.
    static constexpr uint32_t kNoToken = 1;
    static constexpr uint32_t kTokenAvailable = 2;
    static constexpr uint32_t kTokenPending = 3;

    // Page states.
    static constexpr uint32_t kPageWaiting = 2;
    static constexpr uint32_t kPageOpenedSignedIn = 3;
    static constexpr uint32_t kPageOpenedDirectly = 4;

    /// Lets go of the connection to the identity service.
    virtual void Shutdown() = 0;
    [[nodiscard]] virtual bool IsLastUserValid() = 0;
    /// False, and a token fetch started, unless the user is known to be signed in.
    [[nodiscard]] virtual bool IsUserSignedIn() = 0;
    virtual void GetAccessToken(std::string& token) = 0;
    [[nodiscard]] virtual uint32_t GetConnectionState() = 0;
    virtual void SetConnectionState(uint32_t state) = 0;
    virtual void OpenPageIfPending() = 0;
    virtual void SetAccountKind(uint32_t kind) = 0;
    [[nodiscard]] virtual uint32_t GetAccountKind() = 0;
    [[nodiscard]] virtual uint32_t GetPageState() = 0;
    /// Opens the page, at once or when the token comes; an empty address stands for the marketplace's home page.
    virtual void OpenAddonsPage(const ZqString& address) = 0;
    virtual void OnUserTokenReceived(tessary::KYR::TY_KYR_STATUS status, const std::string& token,
                                     const std::string& user) = 0;
    virtual void OnJumpTokenStatus(tessary::KYR::TY_KYR_STATUS status) = 0;
};

/// The session's slot of the idle task that waits for the token.
inline constexpr ZqIID kAddonsSignInIdleTaskIID{91248};
