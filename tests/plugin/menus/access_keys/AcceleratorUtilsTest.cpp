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

#include <random>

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

/// The passes as first written, comparing every name with every other: the choices that the faster passes must make.
std::vector<int32_t> BestByEveryPair(const std::vector<AcceleratorUtilsImpl::Entry>& entries)
{
    const auto n = static_cast<int64_t>(entries.size());
    std::vector<int32_t> current(entries.size(), 0);
    const auto takes = [&](int64_t i) { return entries[size_t(i)].count > 0; };
    const auto at = [&](int64_t i) { return entries[size_t(i)].candidates[size_t(current[size_t(i)])]; };
    const auto cost = [&] {
        int64_t total = 0;
        for (int64_t i = 0; i < n; ++i) {
            if (!takes(i))
                continue;
            int64_t clashes = 0;
            for (int64_t j = 0; j < n; ++j)
                clashes += j != i && takes(j) && at(j) == at(i) ? 1 : 0;
            total += (n - i) * (current[size_t(i)] + clashes);
        }
        return total;
    };
    std::vector<int32_t> best = current;
    int64_t bestCost = cost();
    for (int pass = 0; pass < 25 && n > 0; ++pass) {
        int clashes = 0;
        for (int64_t i = 0; i < n; ++i) {
            if (!takes(i))
                continue;
            const char16_t c = at(i);
            for (int64_t j = n - 1; j > i; --j) {
                if (!takes(j) || at(j) != c)
                    continue;
                ++clashes;
                if (current[size_t(j)] == entries[size_t(j)].count - 1) {
                    if (current[size_t(i)] < entries[size_t(i)].count - 1)
                        ++current[size_t(i)];
                    current[size_t(j)] = 0;
                    break;
                }
                ++current[size_t(j)];
            }
        }
        if (clashes == 0)
            break;
        if (const int64_t now = cost(); now < bestCost) {
            bestCost = now;
            best = current;
        }
    }
    return best;
}

TEST_F(AcceleratorUtilsTest, MenusCrowdedWithClashesGetTheChoicesOfComparingEveryPair)
{
    // Few letters, so that names clash often, run out of candidates and make earlier names move on.
    std::mt19937 random(45);
    for (int menu = 0; menu < 300; ++menu) {
        const int items = 1 + int(random() % 60);
        utils->ResetAccessKeys(uint32_t(items));
        for (int item = 0; item < items; ++item) {
            std::string name;
            for (int letter = 1 + int(random() % 5); letter > 0; --letter)
                name += random() % 4 == 0 ? ' ' : char('a' + random() % 6);
            const bool fixed = random() % 8 == 0;
            utils->AddAccessKeyName(ZqString::Literal(name), fixed ? char32_t('A' + random() % 6) : 0, fixed);
        }
        utils->AssignAccessKeys();
        const auto& entries = Impl().GetEntries();
        const auto expected = BestByEveryPair(entries);
        for (size_t i = 0; i < entries.size(); ++i)
            ASSERT_EQ(entries[i].best, expected[i]) << "menu " << menu << ", item " << i;
    }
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

/// A menu of actions with the access keys service started, as the application has it.
class AccessKeysOnMenusTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service);
        service->Startup();
    }

    void TearDown() override
    {
        if (service)
            service->Shutdown();
    }

    /// Puts an item in the menu for each name, in this order, and shows it; the titles with their keys marked.
    std::vector<std::u16string> Show(std::initializer_list<std::u16string> names)
    {
        int32_t position = 0;
        for (const std::u16string& name : names) {
            const auto action = ActionID(++position);
            application.actions.AddAction({.id = action, .name = name, .perform = [] {}});
            application.menus.AddMenuItem(action, kMenu, position);
        }
        return ShowAgain();
    }

    std::vector<std::u16string> ShowAgain()
    {
        std::vector<std::u16string> titles;
        for (const auto& item : application.menus.ShowMenu(kMenu))
            titles.push_back(item.title);
        return titles;
    }

    static constexpr char kMenu[] = "Main:&Test";
    const ExecutionContext context;
    ApplicationMenus application;
    const InterfacePtr<IStartupShutdownService> service =
        CreateObject<IStartupShutdownService>(IdFromName<ClassID>("AccessKeysOnMenusBoss"));
};

TEST_F(AccessKeysOnMenusTest, AnAmpersandLeftAsTheOnlyKeyMarksNothingAndIsShownAsItStands)
{
    // "A" takes the A, which leaves "A&" only its ampersand.
    const auto shown = Show({u"A", u"A&&"});
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(menutitle::AccessKeyOf(shown[0]), u'A');
    EXPECT_EQ(menutitle::Show(shown[1]).text, u"A&");
    EXPECT_EQ(menutitle::AccessKeyOf(shown[1]), 0);
}

TEST_F(AccessKeysOnMenusTest, ATitleMarkingAKeyThatAnItemAboveMarksGetsAnotherKey)
{
    const auto shown = Show({u"&Add-ons", u"Sign In", u"&About Tessary"});
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[0], u"&Add-ons");
    EXPECT_EQ(menutitle::AccessKeyOf(shown[1]), u'S');
    // The next initial that no item above holds.
    EXPECT_EQ(shown[2], u"About &Tessary");
}

TEST_F(AccessKeysOnMenusTest, EveryTitleMarksItsKeyWhereItHasAFreeCharacterThatCanBeMarked)
{
    // "&" is a word of its own and "ß" is two letters in upper case: neither may leave its title without a key.
    const auto marked = Show({u"File", u"Fish && Chips", u"Mehr", u"Maß", u"Файл", u"Фото"});
    EXPECT_THAT(marked, ElementsAre(u"&File", u"Fish && &Chips", u"&Mehr", u"Ma&ß", u"&Файл", u"Ф&ото"));
    EXPECT_EQ(ShowAgain(), marked) << "the same menu shown again marks the same keys";
}

TEST_F(AccessKeysOnMenusTest, AMenuWhoseTitlesChangedGetsTheKeysOfItsNewTitles)
{
    EXPECT_THAT(Show({u"Copy", u"Cut"}), ElementsAre(u"&Copy", u"Cu&t"));
    // An item above takes the C; the titles shown before must not come back.
    application.actions.AddAction({.id = ActionID(100), .name = u"Close", .perform = [] {}});
    application.menus.AddMenuItem(ActionID(100), kMenu, 0.5);
    const auto changed = ShowAgain();
    service->Shutdown();
    service->Startup();
    EXPECT_EQ(changed, ShowAgain()) << "as a menu shown for the first time";
    EXPECT_EQ(changed[0], u"&Close");
    EXPECT_NE(changed[1], u"&Copy");
}

} // namespace
