#include "plugin/utilities/appearance/LmInterfaceColors.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

using lumoui::theme::ColorRole;
using lumoui::theme::Theme;
using lumoui::theme::ThemeKind;
using lumoui::theme::ThemeManager;

const BossClass kColorsBoss{IdFromName<ClassID>("TestColorsBoss"), {Implementation<LmInterfaceColors>()}};

class LmInterfaceColorsTest : public testing::Test {
protected:
    ~LmInterfaceColorsTest() override { ThemeManager::Get().SetTheme(ThemeKind::kDark); }

    ExecutionContext context;
    InterfacePtr<IInterfaceColors> colors = CreateObject<IInterfaceColors>(kColorsBoss.bossClass);
};

TEST_F(LmInterfaceColorsTest, AnswersFromTheThemeInUseAtEachCall)
{
    for (const auto kind : {ThemeKind::kDark, ThemeKind::kLight}) {
        ThemeManager::Get().SetTheme(kind);
        const auto expected = Theme::Of(kind).Color(ColorRole::kHoverFill);
        ZqRGBColor color;
        ASSERT_TRUE(colors->GetInterfaceColor(77, color));
        EXPECT_EQ(color, (ZqRGBColor{expected.red, expected.green, expected.blue}));
    }
}

TEST_F(LmInterfaceColorsTest, SixteenBitComponentsSpanTheWholeRange)
{
    ThemeManager::Get().SetTheme(ThemeKind::kLight);
    ZqRGBColor16 white, unknown{1, 1, 1};
    EXPECT_TRUE(colors->GetInterfaceColor16(3, white)); // The light theme's controls are white.
    EXPECT_TRUE(colors->GetInterfaceColor16(-5, unknown));
    EXPECT_EQ(white, (ZqRGBColor16{65535, 65535, 65535}));
    EXPECT_EQ(unknown, (ZqRGBColor16{0, 0, 0}));
}

TEST_F(LmInterfaceColorsTest, SettingAColourIsReportedAndChangesNothing)
{
    const ExpectedAssertions expected{"This method is Non Operational", "This method is Non Operational"};
    EXPECT_TRUE(colors->SetInterfaceColor(3, {1, 0, 0}));
    EXPECT_TRUE(colors->SetInterfaceColor16(3, {65535, 0, 0}));
    EXPECT_TRUE(colors->ThemeIsSetUp());

    ZqRGBColor color;
    colors->GetInterfaceColor(3, color);
    const auto fill = Theme::Dark().Color(ColorRole::kFill);
    EXPECT_EQ(color, (ZqRGBColor{fill.red, fill.green, fill.blue}));
}

} // namespace
