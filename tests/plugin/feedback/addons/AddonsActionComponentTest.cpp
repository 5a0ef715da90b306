/*
 * Checks the action that opens the add-ons page: the address it builds from product, version and
 * language, the way it takes with or without a signed-in user, and its state in the Help menu.
 * Nothing reaches a browser; the shell keeps a list of opened addresses, which grows over the
 * whole process. The fixture therefore notes its length in SetUp, and Opened() returns only what
 * came later. The identity service and the locale are shared as well and are put back after each
 * test.
 */
#include "host/services/LocalIdentity.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/diagnostics/PerformanceLogger.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/windows/system/Shell.h"
#include "plugin/shell/application/api/ProductSettings.h"
#include "tests/support/ActionComponentStates.h"

#include <gtest/gtest.h>

namespace {

constexpr ActionID kAddons{91171};
constexpr char kHomePage[] = "http://www.corvane.example/go/corvane_bazaril_home_page";

/// The page's query for a product and a language, with the application's version.
std::string Query(std::string_view product, std::string_view locale)
{
    // All three numbers of the version go in, joined by dots, unlike the updater's address, which
    // takes two.
    const std::string version = std::to_string(ProductSettings::kMajorVersion) + "."
                                + std::to_string(ProductSettings::kMinorVersion) + "."
                                + std::to_string(ProductSettings::kPatchVersion);
    return "?pp=" + std::string(product) + "&ppv=" + version + "&locale=" + std::string(locale);
}

class AddonsActionComponentTest : public testing::Test {
protected:
    void SetUp() override
    {
        identity.Reset();
        openedBefore = windows::ShellOpenedAddresses().size();
    }
    void TearDown() override
    {
        WLocaleSetting::SetLocale(localeBefore);
        identity.Reset();
    }

    /// A component made under the locale, which it reads once, as it is made.
    static InterfacePtr<IActionComponent> MadeUnder(ZqLocaleId locale)
    {
        // The locale has to be set before the component is created, or the component would keep
        // the previous one. It stays set after the return.
        WLocaleSetting::SetLocale(locale);
        return CreateObject<IActionComponent>(IdFromName<ClassID>("AddonsActionComponentBoss"));
    }

    static void Choose(IActionComponent& component, ActionID action = kAddons)
    {
        component.DoAction(nullptr, action, POINT{}, nullptr);
    }

    /// The addresses opened since the test began.
    [[nodiscard]] std::vector<std::string> Opened() const
    {
        const auto& all = windows::ShellOpenedAddresses();
        // A copy, so later openings do not change a list that a test already holds. The cast is
        // there because iterator offsets are signed.
        return {all.begin() + static_cast<std::ptrdiff_t>(openedBefore), all.end()};
    }

    ExecutionContext context;
    LocalIdentity& identity = LocalIdentity::Instance();
    // Read while the fixture is constructed, before any test can change the locale.
    const ZqLocaleId localeBefore = WLocaleSetting::GetLocale();
    std::size_t openedBefore = 0;
};

TEST_F(AddonsActionComponentTest, WithNobodySignedInThePageOpensDirectlyWithTheProductAndLanguage)
{
    struct Case {
        ZqLocaleId locale;
        std::string query;
    };
    // All products together count as "TYPX", just as the first case does, while the language is
    // taken from the locale independently.
    const Case cases[] = {
        {ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS), Query("TYPX", "en-US")},
        {ZqLocaleId::Of(ProductFeatureSet::kAllProducts, UILanguage::kGerman), Query("TYPX", "de-DE")},
        {ZqLocaleId::Of(ProductFeatureSet::kQuirel, UILanguage::kFrench), Query("QRLY", "fr-FR")},
        // Any other product goes by the application's name.
        {ZqLocaleId::Of(ProductFeatureSet::kTessaryServer, UILanguage::kEnglishUS), Query("Tessary", "en-US")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const auto component = MadeUnder(c.locale);
        ASSERT_TRUE(component);
        // Earlier rounds leave their addresses in the list, so each round checks for exactly one
        // more and then looks at the last.
        const std::size_t before = Opened().size();
        Choose(*component);
        ASSERT_EQ(Opened().size(), before + 1);
        EXPECT_EQ(Opened().back(), kHomePage + c.query);
    }
    // With nobody signed in, the identity service is not even asked for a token.
    EXPECT_EQ(identity.tokenRequests, 0);
}

TEST_F(AddonsActionComponentTest, TheLocaleIsTheOneTheComponentWasMadeUnderAndOtherActionsDoNothing)
{
    const auto component = MadeUnder(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kJapanese));
    ASSERT_TRUE(component);
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kQuirel, UILanguage::kEnglishUS));
    // The foreign action goes first, while the list is still empty, so that anything it opened
    // would be seen.
    Choose(*component, ActionID{91172});
    EXPECT_TRUE(Opened().empty());
    Choose(*component);
    // Product and language are both those of the creation, not "QRLY" and "en-US", which are
    // current by now.
    EXPECT_EQ(Opened(), std::vector<std::string>{kHomePage + Query("TYPX", "ja-JP")});
}

TEST_F(AddonsActionComponentTest, ASignedInUserGetsThePageThroughTheSignInJump)
{
    const auto component = MadeUnder(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
    ASSERT_TRUE(component);
    identity.SignIn("user-1", "secret");
    // The answer arrives within the call to DoAction, so the page is open when Choose returns and
    // no polling is needed.
    identity.answer = LocalIdentity::Answer::kAtOnce;
    Choose(*component);
    EXPECT_EQ(identity.tokenRequests, 1);
    // The jump of the local identity service opens the address it was handed.
    EXPECT_EQ(Opened(), std::vector<std::string>{kHomePage + Query("TYPX", "en-US")});
}

TEST_F(AddonsActionComponentTest, OnStagingTheAddressIsEmptyAndOnlyTheSignedInWayHasAPageForIt)
{
    identity.staging = true;
    const auto component = MadeUnder(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
    ASSERT_TRUE(component);
    // The system's opener refuses the empty address: nothing opens.
    Choose(*component);
    EXPECT_TRUE(Opened().empty());

    // The same component is used again: unlike the locale, the sign-in is looked up at each
    // choice.
    identity.SignIn("user-1", "secret");
    identity.answer = LocalIdentity::Answer::kAtOnce;
    Choose(*component);
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://bazaril-stage.corvane.example/nimbra.html"});
}

TEST_F(AddonsActionComponentTest, EnablesItsActionAndLeavesOthersAsTheyWere)
{
    const auto component = MadeUnder(WLocaleSetting::GetLocale());
    ASSERT_TRUE(component);
    const SingleActionStates states =
        AskSingleActionStates(*component, kAddons, "AddonsActionComponent::UpdateActionStates - Unexpected ActionID");
    EXPECT_EQ(states.own, IActionStateList::kEnabled);
    // The other action keeps a state that differs from the component's own answer, so overwriting
    // it would be noticed.
    EXPECT_EQ(states.other, IActionStateList::kEnabledChecked);
}

TEST_F(AddonsActionComponentTest, TheHelpMenuItemTakesItsStateFromTheComponentAndOpensThePage)
{
    ApplicationMenus menus;
    // The log may already hold entries from elsewhere in the process, so only the growth is
    // compared.
    const std::size_t logged = PerformanceLogger::LoggedEntries().size();
    const auto state = StateShownAfterStartup(menus, IdFromName<ClassID>("AddonsStartupShutdownBoss"), kAddons);
    ASSERT_TRUE(state);
    // Putting the item in place is timed as a step of the start-up.
    const auto entries = PerformanceLogger::LoggedEntries();
    // Fatal on failure, because back() below needs at least one entry.
    ASSERT_EQ(entries.size(), logged + 1);
    EXPECT_EQ(entries.back().group, "kGroup_Startup");
    EXPECT_EQ(entries.back().key, "AddonsStartupTime");
    // A quick start-up may well take 0 milliseconds.
    EXPECT_GE(entries.back().milliseconds, 0);
    EXPECT_EQ(*state, (ActionState{.enabled = true, .checked = false}));
    // Performed through the menu's action manager rather than on the component, which covers the
    // registration too.
    EXPECT_EQ(menus.actions.PerformAction(kAddons), kSuccess);
    EXPECT_EQ(Opened().size(), 1u);
}

} // namespace
