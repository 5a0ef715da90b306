#pragma once

#include "hostlib/actions/ActionState.h"
#include "hostlib/identity/IAccountManager.h"
#include "hostlib/object_model/Ids.h"

#include <functional>
#include <map>
#include <string>

class ApplicationMenus;

namespace account_menu {

/// The ids of the separator and the account items, from the first to the last that may be given.
inline constexpr ActionID kFirstAccountAction{137259};
inline constexpr ActionID kLastAccountAction{137301};
inline constexpr ActionID kOnlineHelpAction{137304};
inline constexpr ActionID kReportBugAction{137306};
inline constexpr double kFirstPosition = 601.0;

/// What the last rebuild gave each account action, and the id it gave "Updates...".
struct AccountActions {
    struct Entry {
        std::function<bool()> isEnabled;
        std::function<void()> perform;
    };
    std::map<ActionID, Entry> items;
    ActionID updates{};
};

/// The table of the module, which the last rebuild filled.
[[nodiscard]] AccountActions& Current();

/// Takes the account items out of the Help menu and puts the manager's in afresh, numbered from the first id, with
/// "Updates..." after them. Each item's action goes to `perform`, and whether it can be chosen to `update`.
struct ActionCalls {
    std::function<void(ActionID)> perform;
    std::function<void(ActionID, ActionState&)> update;
};
void RebuildMenu(ApplicationMenus& application, const AccountItemList& items, const std::string& email,
                 const ActionCalls& calls);

/// "qupdr://update?vrnCode=TYPX&baseVersion=1.0&platform=win64", by the product that the locale names.
[[nodiscard]] std::string UpdaterAddress();

} // namespace account_menu
