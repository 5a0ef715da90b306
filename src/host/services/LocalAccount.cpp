#include "host/services/LocalAccountAvatar.h"
#include "host/services/LocalIdentity.h"
#include "hostlib/identity/IAccountManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "platform/windows/Shell.h"

namespace {

constexpr char16_t kSignInPage[] = u"https://account.corvane.example/signin";
constexpr char16_t kAccountPage[] = u"https://account.corvane.example/";

void Open(const char16_t* address)
{
    ShellExecuteW(nullptr, u"open", address, nullptr, nullptr, 1);
}

std::shared_ptr<AccountItem> Item(std::string label, std::function<void()> perform)
{
    return std::make_shared<AccountItem>(AccountItem{
        .label = [label] { return label; },
        .isEnabled = [] { return true; },
        .perform = std::move(perform),
    });
}

/// The account items of the local identity service: signing in opens the service's sign-in page and, there being no
/// service behind it, counts the local user as signed in; signing out forgets them.
class LocalAccountManager final : public CZqUnknown<IAccountManager> {
public:
    using CZqUnknown::CZqUnknown;

    std::shared_ptr<const AccountItemList> GetAccountItems() const override
    {
        auto items = std::make_shared<AccountItemList>();
        if (LocalIdentity::Instance().userId.empty()) {
            items->push_back(Item("Sign In...", [] {
                Open(kSignInPage);
                LocalIdentity::Instance().SignIn("local-user", "local-token");
                RefreshLocalAccountAvatar();
            }));
            return items;
        }
        items->push_back(Item("Manage My Account...", [] { Open(kAccountPage); }));
        items->push_back(Item("Sign Out...", [] {
            LocalIdentity& identity = LocalIdentity::Instance();
            identity.userId.clear();
            identity.token.clear();
            RefreshLocalAccountAvatar();
        }));
        return items;
    }

    std::string GetUserEmail() const override
    {
        const LocalIdentity& identity = LocalIdentity::Instance();
        return identity.userId.empty() ? std::string() : identity.email;
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<LocalAccountManager>()}};

} // namespace
