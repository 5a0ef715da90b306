/*
 * Builds the entries of the account menu and answers the user's e-mail address, locale, country
 * and version retention limit, reading them from LocalIdentity at each call. The entries that sign
 * in or out change LocalIdentity first and then have the avatar redrawn, which reads the new
 * state.
 */
#include "host/services/LocalAccountAvatar.h"
#include "host/services/LocalIdentity.h"
#include "hostlib/base/ShellUtils.h"
#include "hostlib/identity/IAccountManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"

namespace {

constexpr char kSignInPage[] = "https://account.corvane.example/signin";
constexpr char kAccountPage[] = "https://account.corvane.example/";

// The label is held by value in its function, so it outlives the caller's string; an entry made
// here is enabled at all times.
std::shared_ptr<AccountItem> Item(std::string label, std::function<void()> perform)
{
    return std::make_shared<AccountItem>(AccountItem{
        .label = [label = std::move(label)] { return label; },
        .isEnabled = [] { return true; },
        .perform = std::move(perform),
    });
}

/// The account items of the local identity service: signing in opens the service's sign-in page and, there being no
/// service behind it, counts the local user as signed in; signing out forgets them.
class LocalAccountManager final : public CZqUnknown<IAccountManager> {
public:
    using CZqUnknown::CZqUnknown;

    // The list reflects the moment of the call: one entry while the user id is empty, two
    // otherwise. A caller that keeps it over a sign-in or sign-out has to fetch it again.
    std::shared_ptr<const AccountItemList> GetAccountItems() const override
    {
        auto items = std::make_shared<AccountItemList>();
        if (LocalIdentity::Locked([](const LocalIdentity& identity) { return identity.userId.empty(); })) {
            // The identity has to change before the refresh, or a redraw could still find nobody
            // signed in.
            items->push_back(Item("Sign In...", [] {
                ShellUtils::OpenInBrowser(kSignInPage);
                LocalIdentity::Instance().SignIn("local-user", "local-token");
                RefreshLocalAccountAvatar();
            }));
            return items;
        }
        items->push_back(Item("Manage My Account...", [] { ShellUtils::OpenInBrowser(kAccountPage); }));
        items->push_back(Item("Sign Out...", [] {
            LocalIdentity::Instance().SignOut();
            RefreshLocalAccountAvatar();
        }));
        return items;
    }

    // An address still on record is held back while nobody is signed in. The locale, the country
    // and the retention limit below are answered either way.
    std::string GetUserEmail() const override
    {
        return LocalIdentity::Locked(
            [](const LocalIdentity& identity) { return identity.userId.empty() ? std::string() : identity.email; });
    }

    std::string GetAppLocale() const override
    {
        return LocalIdentity::Locked([](const LocalIdentity& identity) { return identity.locale; });
    }
    std::string GetUserCountry(bool) const override
    {
        return LocalIdentity::Locked([](const LocalIdentity& identity) { return identity.country; });
    }
    int32_t GetVersionRetentionLimit() const override
    {
        return LocalIdentity::Locked([](const LocalIdentity& identity) { return identity.versionRetentionLimit; });
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<LocalAccountManager>()}};

} // namespace
