#include "platform/lumo/theme/ThemeManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumoui::theme {
namespace {

class ThemeTest : public testing::Test {
protected:
    ~ThemeTest() override { ThemeManager::Get().SetTheme(ThemeKind::kDark); }
};

TEST_F(ThemeTest, SwitchingTellsEachListenerOnceWithTheNewTheme)
{
    std::vector<ThemeKind> first;
    std::vector<ThemeKind> second;
    const auto a = ThemeManager::Get().Subscribe([&](const Theme& theme) { first.push_back(theme.Kind()); });
    const auto b = ThemeManager::Get().Subscribe([&](const Theme& theme) { second.push_back(theme.Kind()); });

    ThemeManager::Get().SetTheme(ThemeKind::kLight);
    ThemeManager::Get().SetTheme(ThemeKind::kLight);
    EXPECT_EQ(CurrentTheme().Kind(), ThemeKind::kLight);
    ThemeManager::Get().SetTheme(ThemeKind::kDark);

    const std::vector expected{ThemeKind::kLight, ThemeKind::kDark};
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
}

TEST_F(ThemeTest, TheColourThemeLivesFromSetUpToTearDownAndThenIsTheDefaultAgain)
{
    auto& themes = ThemeManager::Get();
    ASSERT_FALSE(themes.IsColorThemeInitialized());
    InitializeColorTheme();
    InitializeColorTheme();
    EXPECT_TRUE(themes.IsColorThemeInitialized());
    themes.SetTheme(ThemeKind::kLight);

    std::vector<ThemeKind> told;
    const auto listening = themes.Subscribe([&](const Theme& theme) { told.push_back(theme.Kind()); });
    UninitializeColorTheme();
    UninitializeColorTheme();
    EXPECT_FALSE(themes.IsColorThemeInitialized());
    EXPECT_EQ(CurrentTheme().Kind(), ThemeKind::kDark);
    EXPECT_EQ(told, std::vector{ThemeKind::kDark}) << "told once";
}

TEST_F(ThemeTest, AnEndedSubscriptionIsNotCalled)
{
    int calls = 0;
    auto subscription = ThemeManager::Get().Subscribe([&](const Theme&) { ++calls; });
    auto moved = std::move(subscription);
    ThemeManager::Get().SetTheme(ThemeKind::kLight);
    moved.Cancel();
    ThemeManager::Get().SetTheme(ThemeKind::kDark);
    EXPECT_EQ(calls, 1);
}

TEST_F(ThemeTest, AListenerMayEndAnotherWhileBeingTold)
{
    int laterCalls = 0;
    ThemeManager::Subscription later;
    const auto first = ThemeManager::Get().Subscribe([&](const Theme&) { later.Cancel(); });
    later = ThemeManager::Get().Subscribe([&](const Theme&) { ++laterCalls; });

    ThemeManager::Get().SetTheme(ThemeKind::kLight);
    EXPECT_EQ(laterCalls, 0);
}

TEST_F(ThemeTest, DarkAndLightDifferWhereTextMeetsItsGround)
{
    for (const auto* theme : {&Theme::Dark(), &Theme::Light()}) {
        SCOPED_TRACE(theme->Name());
        const auto text = theme->Color(ColorRole::kText);
        const auto ground = theme->Color(ColorRole::kBackground);
        EXPECT_GT(std::abs(text.green - ground.green), 0.6F);
        EXPECT_NE(theme->Color(ColorRole::kFill), theme->Color(ColorRole::kHoverFill));
        EXPECT_NE(theme->Color(ColorRole::kText), theme->Color(ColorRole::kDisabledText));
    }
    EXPECT_NE(Theme::Dark().Color(ColorRole::kBackground), Theme::Light().Color(ColorRole::kBackground));
}

TEST_F(ThemeTest, HostColourNumbersNameRoles)
{
    const Theme& theme = Theme::Light();
    EXPECT_EQ(theme.ColorByNumber(3), theme.Color(ColorRole::kFill));
    EXPECT_EQ(theme.ColorByNumber(77), theme.Color(ColorRole::kHoverFill));
    EXPECT_EQ(theme.ColorByNumber(78), theme.Color(ColorRole::kCheckedFill));
    EXPECT_EQ(theme.ColorByNumber(57), theme.Color(ColorRole::kOutline));
    EXPECT_EQ(theme.ColorByNumber(55), theme.Color(ColorRole::kText));
    EXPECT_EQ(theme.ColorByNumber(63), theme.Color(ColorRole::kRecessedFill));
    EXPECT_EQ(theme.ColorByNumber(2), theme.Color(ColorRole::kBackground));
    EXPECT_EQ(theme.ColorByNumber(12), theme.Color(ColorRole::kOutline));
    EXPECT_EQ(theme.ColorByNumber(16), theme.Color(ColorRole::kHoverFill));
    EXPECT_EQ(theme.ColorByNumber(-1), std::nullopt);
    EXPECT_EQ(theme.ColorByNumber(4), std::nullopt);
}

TEST_F(ThemeTest, MeasuresLieOnTheGridAndFontsGrowWithTheirRole)
{
    const auto& metrics = Theme::Dark().GetMetrics();
    for (const float length : {metrics.controlHeight, metrics.cornerRadius, metrics.padding})
        EXPECT_EQ(std::fmod(length, metrics.grid), 0) << length;
    EXPECT_EQ(metrics.Spacing(3), 3 * metrics.grid);

    const Theme& theme = Theme::Dark();
    EXPECT_LT(theme.FontFor(FontRole::kSmall).size, theme.FontFor(FontRole::kBody).size);
    EXPECT_LT(theme.FontFor(FontRole::kBody).size, theme.FontFor(FontRole::kHeading).size);
    EXPECT_GT(theme.FontFor(FontRole::kHeading).weight, theme.FontFor(FontRole::kBody).weight);
}

} // namespace
} // namespace lumoui::theme
