/*
 * Rebuilds the account part of the Help menu and builds the updater's address. A rebuild first
 * removes what the previous one added, using the ID range and the stored "Updates..." ID, and then
 * numbers the new items from the first ID. It records each item's callbacks in the table that
 * Current returns, under the same ID as its menu item, so that a chosen ID leads back to its item.
 */
#include "plugin/feedback/account/AccountMenu.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "plugin/shell/application/api/ProductSettings.h"

namespace account_menu {
namespace {

constexpr char kHelpMenu[] = "Main:&Help";
constexpr char kArea[] = "VIVEZ Other";

ActionID Next(ActionID id)
{
    return ActionID(static_cast<uint32_t>(id) + 1);
}

/// The item's title, by what its own label says it does.
ZqString LabelOf(const AccountItem& item, const std::string& email)
{
    // The label is searched, not compared, so other text around the known words does no harm. An
    // item with no label function, or with unknown words, gets an empty title.
    const std::string text = item.label ? item.label() : std::string();
    if (text.find("Sign In...") != std::string::npos)
        return ZqString("Sign In...");
    if (text.find("Manage My Account...") != std::string::npos)
        return ZqString("Manage My Account...");
    if (text.find("Sign Out...") != std::string::npos)
        return StringUtils::WithParameters(ZqString("Sign Out... (^1)"),
                                           {ZqString::Literal(email.empty() ? std::string("Dummy") : email)});
    return ZqString::Literal("");
}

void AddAction(ApplicationMenus& application, ActionID id, const ZqString& name, double position,
               const ActionCalls& calls)
{
    // The callbacks are copied into the lambdas, because the caller's ActionCalls may be gone by
    // the time the item is chosen.
    application.actions.AddAction({
        .id = id,
        .name = name.Translated().GetWideString(),
        .perform = [perform = calls.perform, id] { perform(id); },
        .update = [update = calls.update, id](ActionState& state) { update(id, state); },
        .area = kArea,
    });
    application.menus.AddMenuItem(id, kHelpMenu, position);
}

} // namespace

AccountActions& Current()
{
    // One table lives as long as the module, made at the first call. References to it stay valid
    // over a rebuild, but its entries do not.
    static AccountActions actions;
    return actions;
}

void RebuildMenu(ApplicationMenus& application, const AccountItemList& items, const std::string& email,
                 const ActionCalls& calls)
{
    for (ActionID id = kFirstAccountAction; id <= kLastAccountAction; id = Next(id)) {
        application.menus.RemoveMenuItems(id);
        // The separator takes an ID from the range but has no action, so not every ID in the range
        // is registered.
        if (application.actions.IsRegistered(id))
            application.actions.RemoveAction(id);
    }
    AccountActions& table = Current();
    // "Updates..." may stand just past the range, after the most items there is room for.
    if (table.updates != ActionID{}) {
        application.menus.RemoveMenuItems(table.updates);
        application.actions.RemoveAction(table.updates);
    }
    table.items.clear();
    double position = kFirstPosition;
    ActionID next = kFirstAccountAction;
    for (const auto& item : items) {
        // The range has 43 IDs, one of them for the separator, which leaves room for 42 items. A
        // null item ends the list, and those after it are not added.
        if (next > kLastAccountAction || !item)
            break;
        // The separator is added only once there is an item to follow it. With three items it
        // takes 137259 at position 601, the items take 137260 to 137262 at 602 to 604, and
        // "Updates..." takes 137263 at 605.
        if (next == kFirstAccountAction) {
            application.menus.AddSeparator(kHelpMenu, position, next);
            position += 1.0;
            next = Next(next);
        }
        AddAction(application, next, LabelOf(*item, email), position, calls);
        table.items[next] = {item->isEnabled, item->perform};
        position += 1.0;
        next = Next(next);
    }
    // This ID changes with the number of items, so it is stored for the next rebuild and for
    // whoever handles the action. With no items it is 137259, and after 42 items 137302.
    table.updates = next;
    AddAction(application, next, ZqString("Updates..."), position, calls);
}

std::string UpdaterAddress()
{
    const std::string code(WLocaleSetting::GetLocale().GetProductCode());
    // Only the major and minor numbers go in, so all patches of one minor version ask with the
    // same base version.
    return "qupdr://update?vrnCode=" + code + "&baseVersion=" + std::to_string(ProductSettings::kMajorVersion) + "."
           + std::to_string(ProductSettings::kMinorVersion) + "&platform=win64";
}

} // namespace account_menu
