/*
 * Holds the session's sign-in state for the add-ons page and opens that page with or without the
 * user's sign-in. OpenAddonsPage notes the address and sees that a token is requested; the answer
 * updates the state without opening anything, and an idle task polls the state and calls
 * OpenPageIfPending. With a token the connection jumps to the page; without one, or when the jump
 * fails, the browser opens it directly. The mutex is recursive because the identity service may
 * answer inside a call that already holds it.
 */
#include "hostlib/base/ShellUtils.h"
#include "hostlib/identity/KYRConnectionManager.h"
#include "hostlib/idle/IIdleTask.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "plugin/feedback/addons/AddonsAddresses.h"
#include "plugin/feedback/addons/api/IAddonsConnectionCache.h"

#include <memory>
#include <mutex>

namespace {

using Cache = IAddonsConnectionCache;
using tessary::KYR::TY_KYR_STATUS;

/// The add-ons' service type at the identity service.
constexpr int32_t kAddonsServiceType = 5;

// Identity-service answers that tell the kind of account.
constexpr TY_KYR_STATUS kRestrictedAccount = 102;
constexpr TY_KYR_STATUS kRestrictedRegion = 107;
constexpr TY_KYR_STATUS kAccountTypeUnknown = 315;

// Account kinds.
constexpr uint32_t kRegularAccount = 1;
constexpr uint32_t kEnterpriseAccount = 3;
constexpr uint32_t kRestricted = 4;

void InstallSignInIdleTask()
{
    // Each installation resets the task's run count, so a new request gets the full waiting time.
    if (const auto task = FromSession<IIdleTask>(kAddonsSignInIdleTaskIID))
        task->InstallTask(IIdleTask::kNextEventCycle);
}

/// The add-ons' sign-in state. Every field is read and written under the lock: the identity service may answer on
/// another thread while the main thread opens the page.
class AddonsConnectionCache final : public CZqUnknown<IAddonsConnectionCache> {
public:
    using CZqUnknown::CZqUnknown;

    void Shutdown() override
    {
        const Lock lock(mutex_);
        // connectionState_ keeps its value; the next OpenAddonsPage finds no manager and connects
        // again.
        manager_.reset();
    }

    // Without a connection nobody is known; asking starts none.
    bool IsLastUserValid() override
    {
        const Lock lock(mutex_);
        return manager_ && manager_->IsLastUserValid();
    }

    bool IsUserSignedIn() override
    {
        const Lock lock(mutex_);
        if (!manager_)
            return false;
        if (manager_->IsLastUserValid() && manager_->GetUserSignInStatus() == 1)
            return true;
        // The answer is false even if the token comes at once, so the caller has to ask again.
        // Repeated calls do not pile up requests, as FetchToken returns while one is pending.
        FetchToken();
        return false;
    }

    void GetAccessToken(std::string& token) override
    {
        const Lock lock(mutex_);
        // The token is read from the connection; OnUserTokenReceived does not keep the one it is
        // handed.
        token = manager_ ? manager_->GetAccessToken() : std::string();
    }

    uint32_t GetConnectionState() override
    {
        const Lock lock(mutex_);
        return connectionState_;
    }

    void SetConnectionState(uint32_t state) override
    {
        const Lock lock(mutex_);
        // The idle task sets kNoToken through this when its waiting time is over, so that the page
        // then opens directly.
        connectionState_ = state;
    }

    void OpenPageIfPending() override
    {
        const Lock lock(mutex_);
        // When an answer came at once the page is already open by the time the idle task runs;
        // this test keeps it from opening twice.
        if (pageState_ == kPageWaiting)
            OpenPageNow();
    }

    void SetAccountKind(uint32_t kind) override
    {
        const Lock lock(mutex_);
        accountKind_ = kind;
    }

    uint32_t GetAccountKind() override
    {
        const Lock lock(mutex_);
        return accountKind_;
    }

    uint32_t GetPageState() override
    {
        const Lock lock(mutex_);
        return pageState_;
    }

    void OpenAddonsPage(const ZqString& address) override
    {
        const Lock lock(mutex_);
        pageAddress_ = address.GetUTF8String();
        if (pageAddress_.empty())
            pageAddress_ = KYRConnectionManager::IsStagingEnvironment() ? addons::kStagingPage : addons::kHomePage;
        // Has to be set before FetchToken, which on failure opens the page only if it is waiting.
        pageState_ = kPageWaiting;
        if (!manager_)
            Connect();
        // The idle task opens the page later; a second call in the meantime only replaces the
        // address.
        if (connectionState_ == kTokenPending)
            return;
        // After Connect the token is here if the answer came at once. If the request was refused,
        // the state is kNoToken and a fetch is tried before the page opens without sign-in.
        if (connectionState_ == kTokenAvailable)
            OpenPageNow();
        else
            FetchToken();
    }

    void OnUserTokenReceived(TY_KYR_STATUS status, const std::string&, const std::string&) override
    {
        const Lock lock(mutex_);
        // This may run on another thread, so the page is left to the idle task, which sees the new
        // state at its next poll.
        connectionState_ = status == 0 ? kTokenAvailable : kNoToken;
        if (status == 0)
            return;
        // Reached only on failure; a success leaves the account kind as it was.
        if (status == kRestrictedAccount || status == kRestrictedRegion)
            accountKind_ = kRestricted;
        else if (status == kAccountTypeUnknown)
            accountKind_ = manager_ && manager_->IsEnterpriseID() ? kEnterpriseAccount : kRegularAccount;
        else
            accountKind_ = kRegularAccount;
    }

    void OnJumpTokenStatus(TY_KYR_STATUS status) override
    {
        const Lock lock(mutex_);
        if (status == 0) {
            pageState_ = kPageOpenedSignedIn;
            return;
        }
        // Falls back to the same address without sign-in and corrects the page state that
        // OpenPageNow set in advance.
        ShellUtils::OpenInBrowser(pageAddress_);
        pageState_ = kPageOpenedDirectly;
    }

private:
    using Lock = std::scoped_lock<std::recursive_mutex>;

    // The state is pending before the request goes out, so that an answer that comes at once is not overwritten.
    void Connect()
    {
        manager_ = std::make_unique<KYRConnectionManager>(kAddonsServiceType);
        manager_->SetFetchJumpTokenStatusCallBack([this, alive = std::weak_ptr(alive_)](TY_KYR_STATUS status) {
            if (alive.lock())
                OnJumpTokenStatus(status);
        });
        connectionState_ = kTokenPending;
        InstallSignInIdleTask();
        if (manager_->RequestUserToken(TokenCallback()) != 0)
            connectionState_ = kNoToken;
    }

    // Needs manager_ to be set: IsUserSignedIn tests it first, and OpenAddonsPage connects first.
    void FetchToken()
    {
        if (connectionState_ == kTokenPending)
            return;
        connectionState_ = kTokenPending;
        if (manager_->GetUserInfoAndFetchToken() == 0) {
            InstallSignInIdleTask();
            return;
        }
        // No answer will follow a refused fetch, so a waiting page is opened here and not left to
        // the idle task.
        connectionState_ = kNoToken;
        accountKind_ = kRegularAccount;
        if (pageState_ == kPageWaiting)
            OpenPageNow();
    }

    void OpenPageNow()
    {
        if (connectionState_ == kTokenAvailable && manager_) {
            // The jump may answer at once; the page counts as opened signed in unless it says otherwise.
            pageState_ = kPageOpenedSignedIn;
            manager_->JumpToURL(pageAddress_);
            return;
        }
        ShellUtils::OpenInBrowser(pageAddress_);
        pageState_ = kPageOpenedDirectly;
    }

    IIdentityService::TokenCallback TokenCallback()
    {
        // An answer may come after the cache is gone.
        return [this, alive = std::weak_ptr(alive_)](TY_KYR_STATUS status, const std::string& token,
                                                     const std::string& user) {
            if (alive.lock())
                OnUserTokenReceived(status, token, user);
        };
    }

    // The value is never read; the callbacks hold weak pointers that expire with it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::recursive_mutex mutex_;
    std::unique_ptr<KYRConnectionManager> manager_;
    // 0 is none of the named states: nothing has been requested yet, and the idle task would go on
    // polling.
    uint32_t connectionState_ = 0;
    uint32_t accountKind_ = 0;
    uint32_t pageState_ = 0;
    std::string pageAddress_;
};

constexpr ImplementationOf<IAddonsConnectionCache> kAddonsConnectionCacheImpl{137332};
REGISTER_IMPLEMENTATION(AddonsConnectionCache, kAddonsConnectionCacheImpl);
const AddIn kOnSession{kSessionBoss, {kAddonsConnectionCacheImpl}};

} // namespace
