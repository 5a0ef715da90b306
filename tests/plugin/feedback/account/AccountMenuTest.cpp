/*
 * Checks how a list of account items becomes menu actions: their IDs, names and states, and the
 * address that the updater is called with. Rebuild passes a list to RebuildMenu, which fills the
 * fixture's own menus; the tests then read the outcome from Current() and from the registered
 * actions. The action component is created separately and answers from the latest rebuild, so
 * Rebuild has to come before StatesOf.
 */
#include "plugin/feedback/account/AccountMenu.h"
#include "hostlib/actions/IActionComponent.h"
#include "hostlib/actions/IActionStateList.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ExecutionContext.h"
#include "plugin/shell/application/api/ProductSettings.h"

#include <gtest/gtest.h>

namespace {

/// The updater's address for a product code, with the application's major and minor version.
std::string Updater(std::string_view product)
{
    // The product code is put in even when it is empty, so vrnCode= is present in each address.
    return "qupdr://update?vrnCode=" + std::string(product)
           + "&baseVersion=" + std::to_string(ProductSettings::kMajorVersion) + "."
           + std::to_string(ProductSettings::kMinorVersion) + "&platform=win64";
}

using namespace account_menu;

ActionID Id(uint32_t number)
{
    return ActionID(number);
}

AccountItemList Items(std::initializer_list<const char*> labels, bool enabled = true)
{
    AccountItemList items;
    for (const char* label : labels)
        items.push_back(std::make_shared<AccountItem>(AccountItem{
            .label = [label] { return std::string(label); },
            .isEnabled = [enabled] { return enabled; },
            .perform = [] {},
        }));
    return items;
}

class AccountMenuTest : public testing::Test {
protected:
    void Rebuild(const AccountItemList& items, const std::string& email = "")
    {
        // The callbacks do nothing, since these tests look at what is registered and never perform
        // an item.
        RebuildMenu(menus, items, email, {.perform = [](ActionID) {}, .update = [](ActionID, ActionState&) {}});
    }

    /// The states that the component gives these actions.
    std::vector<int16_t> StatesOf(std::initializer_list<uint32_t> ids)
    {
        const auto component = CreateObject<IActionComponent>(IdFromName<ClassID>("AccountMenuComponentBoss"));
        EXPECT_TRUE(component);
        ActionStateList list;
        // Each action starts out disabled, so an enabled state in the answer must come from the
        // component, and an ID it does not know stays disabled.
        for (uint32_t id : ids)
            list.Add(Id(id), IActionStateList::kDisabled);
        component->UpdateActionStates(nullptr, &list, POINT{}, nullptr);
        std::vector<int16_t> states;
        for (int32_t index = 0; index < list.Length(); ++index)
            states.push_back(list.GetNthActionState(index));
        return states;
    }

    ExecutionContext context;
    ApplicationMenus menus;
};

TEST_F(AccountMenuTest, NumbersTheItemsAfterTheirSeparator)
{
    Rebuild({});
    // Without items there is no separator either, and Updates takes the first ID.
    EXPECT_EQ(Current().updates, Id(137259));
    EXPECT_TRUE(Current().items.empty());

    Rebuild(Items({"Sign In...", "Manage My Account...", "Sign Out..."}), "a@b.example");
    // The separator now takes 137259, the three items 137260 to 137262, and Updates the next one.
    EXPECT_EQ(Current().updates, Id(137263));
    EXPECT_EQ(Current().items.size(), 3u);
    EXPECT_TRUE(Current().items.contains(Id(137260)) && Current().items.contains(Id(137262)));
    // This was the ID of Updates in the rebuild before; the new one has to unregister it.
    EXPECT_FALSE(menus.actions.IsRegistered(Id(137259)));
    // The address replaces the three dots of the label.
    EXPECT_EQ(menus.actions.GetName(Id(137262)), u"Sign Out (a@b.example)");
    EXPECT_EQ(menus.actions.GetName(Id(137263)), u"Updates");
}

TEST_F(AccountMenuTest, TakesNoMoreItemsThanItHasIdsFor)
{
    AccountItemList many;
    for (int i = 0; i < 50; ++i)
        many.push_back(Items({"Manage My Account..."}).front());
    Rebuild(many);
    // Of the 50 items 42 are taken, 137260 to 137301, which puts Updates at 137302.
    EXPECT_EQ(Current().items.size(), 42u);
    EXPECT_EQ(Current().updates, Id(137302));
    // A smaller list later leaves nothing of the longer one behind.
    Rebuild(Items({"Sign In..."}));
    EXPECT_FALSE(menus.actions.IsRegistered(Id(137302)));
    EXPECT_FALSE(menus.actions.IsRegistered(Id(137262)));
    // One item takes 137260, so Updates moves back down to 137261.
    EXPECT_EQ(Current().updates, Id(137261));
}

TEST_F(AccountMenuTest, SignOutWithoutAnAddressNamesADummy)
{
    Rebuild(Items({"Sign Out..."}));
    EXPECT_EQ(menus.actions.GetName(Id(137260)), u"Sign Out (Dummy)");
}

TEST_F(AccountMenuTest, EnablesUpdatesTheWebPagesAndWhatTheItemsAllow)
{
    // The item refuses to be enabled, which must not affect Updates.
    AccountItemList items = Items({"Sign In..."}, false);
    Rebuild(items);
    // Online help and bug report, then the item, Updates, and an id that nothing has.
    EXPECT_EQ(StatesOf({137304, 137306, 137260, 137261, 137290}),
              (std::vector<int16_t>{IActionStateList::kEnabled, IActionStateList::kEnabled, IActionStateList::kDisabled,
                                    IActionStateList::kEnabled, IActionStateList::kDisabled}));
}

TEST(UpdaterAddressTest, NamesTheProductOfTheLocale)
{
    // The locale is shared by the whole process, so it is put back at the end.
    const ZqLocaleId original = WLocaleSetting::GetLocale();
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kQuirel, UILanguage::kAny));
    EXPECT_EQ(UpdaterAddress(), Updater("QRLY"));
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kAny));
    EXPECT_EQ(UpdaterAddress(), Updater("TYPX"));
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessaryServer, UILanguage::kAny));
    // A product without a code of its own still gets a complete address.
    EXPECT_EQ(UpdaterAddress(), Updater(""));
    WLocaleSetting::SetLocale(original);
}

} // namespace
