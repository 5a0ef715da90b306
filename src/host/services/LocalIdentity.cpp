#include "host/services/LocalIdentity.h"

#include "hostlib/base/ShellUtils.h"
#include "hostlib/identity/IIdentityService.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "platform/lumo/core/MainThread.h"

namespace {

class LocalIdentityService final : public CZqUnknown<IIdentityService> {
public:
    using CZqUnknown::CZqUnknown;

    std::string GetSignedInUserID() const override { return State().userId; }
    bool IsStagingEnvironment() const override { return State().staging; }
    bool IsLastUserValid() const override { return !State().userId.empty(); }
    int32_t GetUserSignInStatus() const override { return State().userId.empty() ? 0 : 1; }
    bool IsEnterpriseID() const override { return State().enterprise; }
    std::string GetAccessToken(int32_t) const override { return State().userId.empty() ? "" : State().token; }

    int32_t FetchToken(int32_t, TokenCallback answer) override
    {
        LocalIdentity& state = State();
        ++state.tokenRequests;
        if (state.answer == LocalIdentity::Answer::kRefuse)
            return 1;
        if (!answer || state.answer == LocalIdentity::Answer::kNever)
            return 0;
        const int32_t status = state.userId.empty() ? 1 : state.tokenStatus;
        const std::string token = GetAccessToken(0);
        if (state.answer == LocalIdentity::Answer::kAtOnce)
            answer(status, token, state.userId);
        else
            lumocore::threads::AsyncCallFromMainThread(
                [answer, status, token, user = state.userId] { answer(status, token, user); });
        return 0;
    }

    // The page opens as any other address; a real service would first sign the browser in.
    void JumpToURL(const std::string& url, StatusCallback answer) override
    {
        const int32_t status = State().jumpStatus;
        if (status == 0)
            ShellUtils::OpenInBrowser(url);
        if (answer)
            answer(status);
    }

private:
    static LocalIdentity& State() { return LocalIdentity::Instance(); }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<LocalIdentityService>()}};

} // namespace

LocalIdentity& LocalIdentity::Instance()
{
    static LocalIdentity identity;
    return identity;
}
