#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/MenuTitle.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/menus/access_keys/AcceleratorUtilsImpl.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class AcceleratorUtilsTest : public testing::Test {
protected:
    /// The keys of the names, as one string; "0" for none.
    std::string Assign(std::initializer_list<std::pair<const char*, char32_t>> names)
    {
        utils->ResetAccessKeys(static_cast<uint32_t>(names.size()));
        for (const auto& [name, fixed] : names)
            utils->AddAccessKeyName(ZqString::Literal(name), fixed, fixed != 0);
        utils->AssignAccessKeys();
        std::string keys;
        for (const auto& [name, fixed] : names) {
            const char32_t key = utils->GetAccessKey(ZqString::Literal(name));
            keys += key == 0 ? '0' : static_cast<char>(key);
        }
        return keys;
    }

    [[nodiscard]] const AcceleratorUtilsImpl& Impl() const { return *static_cast<AcceleratorUtilsImpl*>(utils.get()); }

    ExecutionContext context;
    Utils<IAcceleratorUtils> utils;
};

TEST_F(AcceleratorUtilsTest, CandidatesComeInitialsFirstThenPartStartsThenConsonantsVowelsAndDescenders)
{
    const struct {
        const char* name;
        std::u16string candidates;
    } cases[] = {
        {"Save As", u"SAVE"},
        {"Display Performance", u"DPSLRFMNCIAEOY"},
        // The word-break rules start a new part after the slash.
        {"Save/As", u"SAVE/"},
        {"élan", u"ÉLNA"},
    };
    for (const auto& each : cases) {
        utils->ResetAccessKeys(1);
        utils->AddAccessKeyName(ZqString::Literal(each.name), 0, false);
        utils->AssignAccessKeys();
        EXPECT_EQ(Impl().GetEntries().front().candidates, each.candidates) << each.name;
    }
}

TEST_F(AcceleratorUtilsTest, NamesWithTheSameInitialGetDifferentKeys)
{
    EXPECT_EQ(Assign({{"Copy", 0}, {"Cut", 0}}), "CT");
    const auto& entries = Impl().GetEntries();
    EXPECT_EQ(entries[0].best, 0);
    EXPECT_EQ(entries[1].best, 1) << "the later name moves on";

    EXPECT_EQ(Assign({{"Hide Content Grabber", 0}, {"Hide Live Corners", 0}, {"Hide Ribbon", 0}}), "HLR");
}

TEST_F(AcceleratorUtilsTest, AFixedKeyStaysAndTheOthersMakeWayForIt)
{
    EXPECT_EQ(Assign({{"About", 0}, {"Paste", U'A'}}), "BA");
    EXPECT_EQ(Assign({{"Paste", U'A'}, {"About", 0}}), "AB");
}

TEST_F(AcceleratorUtilsTest, ANameWhoseFreeCandidateCostsMoreThanAClashStillTakesIt)
{
    // Moving the last name on to its F costs more than sharing the A, but a shared key chooses one name alone.
    EXPECT_EQ(Assign({{"Bx", U'B'}, {"Cx", U'C'}, {"Dx", U'D'}, {"Ax", U'A'}, {"Abcdf", 0}}), "BCDAF");
    // With every candidate taken there is no key to give.
    EXPECT_EQ(Assign({{"Ab", U'A'}, {"Ba", U'B'}, {"Ab ba", 0}}), "AB0");
}

TEST_F(AcceleratorUtilsTest, ANameWithNothingToOfferGetsNoKeyAndDisturbsNoOther)
{
    EXPECT_EQ(Assign({{"", 0}, {"   ", 0}, {"Copy", 0}, {"Cut", 0}}), "00CT");
    EXPECT_EQ(utils->GetAccessKey(ZqString::Literal("Never added")), 0U);
}

TEST_F(AcceleratorUtilsTest, ANameThatRunsOutOfCandidatesStartsOverAndTheEarlierOneMovesOn)
{
    // "AB" and "BA" and "AB": the third has only what the first two took.
    const std::string keys = Assign({{"Ab", 0}, {"Ba", 0}, {"Ab", 0}});
    EXPECT_EQ(keys.size(), 3U);
    EXPECT_EQ(keys[0], keys[2]) << "a name added twice answers for its first entry";
    EXPECT_NE(keys[0], keys[1]);
}

TEST_F(AcceleratorUtilsTest, TheInterfaceLanguageChoosesTheRulesAndAnUnknownOneFallsBackToEnglish)
{
    EXPECT_STREQ(AcceleratorUtilsImpl::LanguageNameOf(1), "English: USA");
    EXPECT_STREQ(AcceleratorUtilsImpl::LanguageNameOf(39), "English: USA");
    EXPECT_STREQ(AcceleratorUtilsImpl::LanguageNameOf(40), "English: USA");
    EXPECT_STREQ(AcceleratorUtilsImpl::LanguageNameOf(35), "Korean");
    EXPECT_EQ(AcceleratorUtilsImpl::LanguageNameOf(17), nullptr);

    const ZqLocaleId before = WLocaleSetting::GetLocale();
    WLocaleSetting::SetLocale({before.featureSet, static_cast<UILanguage>(17)});
    {
        const ExpectedAssertions expected{"Unsupported language id."};
        EXPECT_EQ(Assign({{"Copy", 0}, {"Cut", 0}}), "CT");
    }
    WLocaleSetting::SetLocale(before);
}

} // namespace

namespace {

TEST(AccessKeysOnMenusTest, AnAmpersandLeftAsTheOnlyKeyMarksNothingAndIsShownAsItStands)
{
    const ExecutionContext context;
    ApplicationMenus application;
    const auto service = CreateObject<IStartupShutdownService>(IdFromName<ClassID>("AccessKeysOnMenusBoss"));
    ASSERT_TRUE(service);
    service->Startup();
    // "A" takes the A, which leaves "A&" only its ampersand.
    application.actions.AddAction({.id = ActionID(1), .name = u"A", .perform = [] {}});
    application.actions.AddAction({.id = ActionID(2), .name = u"A&&", .perform = [] {}});
    application.menus.AddMenuItem(ActionID(1), "Main:&Test", 1);
    application.menus.AddMenuItem(ActionID(2), "Main:&Test", 2);

    const auto shown = application.menus.ShowMenu("Main:&Test");
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(menutitle::AccessKeyOf(shown[0].title), u'A');
    EXPECT_EQ(menutitle::Show(shown[1].title).text, u"A&");
    EXPECT_EQ(menutitle::AccessKeyOf(shown[1].title), 0);
    service->Shutdown();
}

TEST(AccessKeysOnMenusTest, ATitleMarkingAKeyThatAnItemAboveMarksGetsAnotherKey)
{
    const ExecutionContext context;
    ApplicationMenus application;
    const auto service = CreateObject<IStartupShutdownService>(IdFromName<ClassID>("AccessKeysOnMenusBoss"));
    ASSERT_TRUE(service);
    service->Startup();
    application.actions.AddAction({.id = ActionID(1), .name = u"&Add-ons", .perform = [] {}});
    application.actions.AddAction({.id = ActionID(2), .name = u"Sign In", .perform = [] {}});
    application.actions.AddAction({.id = ActionID(3), .name = u"&About Tessary", .perform = [] {}});
    application.menus.AddMenuItem(ActionID(1), "Main:&Test", 1);
    application.menus.AddMenuItem(ActionID(2), "Main:&Test", 2);
    application.menus.AddMenuItem(ActionID(3), "Main:&Test", 3);

    const auto shown = application.menus.ShowMenu("Main:&Test");
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[0].title, u"&Add-ons");
    EXPECT_EQ(menutitle::AccessKeyOf(shown[1].title), u'S');
    // The next initial that no item above holds.
    EXPECT_EQ(shown[2].title, u"About &Tessary");
    service->Shutdown();
}

} // namespace

namespace {

TEST(AccessKeysOnMenusTest, EveryTitleMarksItsKeyWhereItHasAFreeCharacterThatCanBeMarked)
{
    const ExecutionContext context;
    ApplicationMenus application;
    const auto service = CreateObject<IStartupShutdownService>(IdFromName<ClassID>("AccessKeysOnMenusBoss"));
    ASSERT_TRUE(service);
    service->Startup();
    // "&" is a word of its own and "ß" is two letters in upper case: neither may leave its title without a key.
    const std::u16string titles[] = {u"File", u"Fish && Chips", u"Mehr", u"Maß", u"Файл", u"Фото"};
    for (std::size_t i = 0; i < std::size(titles); ++i) {
        application.actions.AddAction({.id = ActionID(i + 1), .name = titles[i], .perform = [] {}});
        application.menus.AddMenuItem(ActionID(i + 1), "Main:&Test", static_cast<double>(i + 1));
    }

    const auto shown = application.menus.ShowMenu("Main:&Test");
    std::vector<std::u16string> marked;
    for (const auto& item : shown)
        marked.push_back(item.title);
    EXPECT_THAT(marked, ElementsAre(u"&File", u"Fish && &Chips", u"&Mehr", u"Ma&ß", u"&Файл", u"Ф&ото"));
    // The same menu shown again marks the same keys.
    const auto again = application.menus.ShowMenu("Main:&Test");
    for (std::size_t i = 0; i < again.size(); ++i)
        EXPECT_EQ(again[i].title, marked[i]);
    service->Shutdown();
}

} // namespace
