#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// One item of the user's account that the Help menu offers: signing in or out, or managing the account.
struct AccountItem {
    std::function<std::string()> label;
    std::function<bool()> isEnabled;
    std::function<void()> perform;
};
using AccountItemList = std::vector<std::shared_ptr<AccountItem>>;

/// A utility of the host: the user's account, as the identity service knows it.
class IAccountManager : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IAccountManager");

    [[nodiscard]] virtual std::shared_ptr<const AccountItemList> GetAccountItems() const = 0;
    /// Empty while nobody is signed in, or when the account has none.
    [[nodiscard]] virtual std::string GetUserEmail() const = 0;
    /// The application's locale, five characters such as "en_US".
    [[nodiscard]] virtual std::string GetAppLocale() const = 0;
    /// The user's country, two letters such as "US"; `prompt` would let the service ask the user.
    [[nodiscard]] virtual std::string GetUserCountry(bool prompt) const = 0;
    /// How many versions of a cloud document the user's plan keeps.
    [[nodiscard]] virtual int32_t GetVersionRetentionLimit() const = 0;
};
