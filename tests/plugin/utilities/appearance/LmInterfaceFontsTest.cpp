#include "plugin/utilities/appearance/LmInterfaceFonts.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "tests/support/ExpectedAssertions.h"

#include <set>

namespace {

using enum InterfaceFontID;
using Style = InterfaceFontStyle;

/// The theme's fonts, less the roles that a test takes away.
class FontsWithoutSomeThemes : public LmInterfaceFonts {
public:
    using LmInterfaceFonts::LmInterfaceFonts;

    static inline std::set<int> missing;
    static inline std::vector<int> read;

protected:
    bool ReadThemeData(int theme, ThemeData& data) override
    {
        read.push_back(theme);
        return !missing.contains(theme) && LmInterfaceFonts::ReadThemeData(theme, data);
    }
};

const BossClass kFontsBoss{IdFromName<ClassID>("TestFontsBoss"), {Implementation<FontsWithoutSomeThemes>()}};

constexpr auto kEnglish = ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS);
constexpr auto kGerman = ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kGerman);
constexpr auto kJapanese = ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kJapanese);

class LmInterfaceFontsTest : public testing::Test {
protected:
    LmInterfaceFontsTest()
    {
        FontsWithoutSomeThemes::missing.clear();
        FontsWithoutSomeThemes::read.clear();
        lumoui::theme::ThemeManager::Get().SetTheme(lumoui::theme::ThemeKind::kDark);
    }

    [[nodiscard]] std::size_t Count() const { return static_cast<const InterfaceFonts&>(*fonts).FontCount(); }

    ExecutionContext context;
    InterfacePtr<IInterfaceFonts> fonts = CreateObject<IInterfaceFonts>(kFontsBoss.bossClass);
};

TEST_F(LmInterfaceFontsTest, FillsEveryFontFromTheThemesFontRoles)
{
    // Small 10 and compact 9, body 12 and compact 10, heading 15 semi-bold and so bold even when plain.
    const struct {
        InterfaceFontID id;
        std::int32_t size;
        Style style;
    } expected[] = {
        {kPanel, 12, Style::kNormal},
        {kPanelBold, 12, Style::kBold},
        {kDialog, 10, Style::kNormal},
        {kDialogBold, 10, Style::kBold},
        {kDocumentWindow, 15, Style::kBold},
        {kDocumentWindowBold, 15, Style::kBold},
        {kPanelSecondary, 12, Style::kNormal},
        {kPanelItalic, 12, Style::kItalic},
        {kPanelBoldItalic, 12, Style::kBoldItalic},
        {kPanelPlain, 12, Style::kNormal},
        {kDialogItalic, 10, Style::kItalic},
        {kTitleBold, 20, Style::kBold},
        {kSubheading, 14, Style::kNormal},
        {kTitle, 20, Style::kNormal},
        {kLabelBold, 12, Style::kBold},
        {kDialogSmall, 9, Style::kNormal},
        {kDialogSmallBold, 9, Style::kBold},
        {kPanelSmall, 10, Style::kNormal},
        {kPanelSmallBold, 10, Style::kBold},
        {kCaption, 10, Style::kNormal},
        {kHeadingBold, 19, Style::kBold},
    };
    for (const auto& [id, size, style] : expected) {
        const auto& font = fonts->GetFont(kJapanese, id);
        EXPECT_EQ(font, (InterfaceFontInfo{ZqString::Literal("Inter"), size, style})) << static_cast<int>(id);
    }
    EXPECT_EQ(Count(), 25u);
    EXPECT_EQ(FontsWithoutSomeThemes::read, (std::vector{1, 0, 2}));
}

TEST_F(LmInterfaceFontsTest, SystemScriptFontsAreThePlainOnesWhenTheInterfaceIsInThatScript)
{
    const auto inSystemScript = WLocaleSetting::GetSystemScript() == kEnglish.GetUIScript() ? kEnglish : kJapanese;
    const auto inAnother = inSystemScript == kEnglish ? kJapanese : kEnglish;
    ASSERT_NE(inSystemScript.GetUIScript(), inAnother.GetUIScript());
    for (const auto locale : {inSystemScript, inAnother})
        fonts->AddFont(locale, kPanel, ZqString::Literal("Panel face"), 11, Style::kNormal);

    EXPECT_EQ(fonts->GetFont(inSystemScript, kPanelSystemScript).name, ZqString::Literal("Panel face"));
    EXPECT_EQ(fonts->GetFont(inAnother, kPanelSystemScript).name, ZqString::Literal("Inter"));
}

TEST_F(LmInterfaceFontsTest, AnUnknownNumberIsReportedInHexAndGetsTheDefaultFont)
{
    const ExpectedAssertions expected{"interface font 0x11a not found", "Illegal font interface id",
                                      "interface font 0xffffffff not found"};
    EXPECT_EQ(&fonts->GetFont(kEnglish, InterfaceFontID{282}), &InterfaceFonts::DefaultFont());
    EXPECT_EQ(&fonts->GetFont(kEnglish, InterfaceFontID{-1}), &InterfaceFonts::DefaultFont());
}

TEST_F(LmInterfaceFontsTest, AddFontReplacesTheLocalesFontOrAddsOne)
{
    fonts->AddFont(kEnglish, kTitle, ZqString::Literal("Display"), 24, Style::kBold);
    EXPECT_EQ(Count(), 25u);
    EXPECT_EQ(fonts->GetFont(kEnglish, kTitle), (InterfaceFontInfo{ZqString::Literal("Display"), 24, Style::kBold}));

    fonts->AddFont(kEnglish, InterfaceFontID{300}, ZqString::Literal("Extra"), 8, Style::kNormal);
    EXPECT_EQ(Count(), 26u);
    EXPECT_EQ(fonts->GetFont(kEnglish, InterfaceFontID{300}).size, 8);
}

TEST_F(LmInterfaceFontsTest, EachLocaleGetsItsFontsOnItsFirstUse)
{
    EXPECT_EQ(fonts->GetFont(kEnglish, kDialog).size, 10);
    // After a change of interface language, as the change-locale command makes.
    EXPECT_EQ(fonts->GetFont(kGerman, kDialog).size, 10);
    EXPECT_EQ(fonts->GetFont(kGerman, kPanelBold).style, Style::kBold);
    EXPECT_EQ(fonts->GetFont(kEnglish, kPanelBold).style, Style::kBold);
    EXPECT_EQ(Count(), 50u);
}

TEST_F(LmInterfaceFontsTest, WithoutOneFontRoleNoFontIsAddedUntilTheThemeHasThemAll)
{
    FontsWithoutSomeThemes::missing = {2};
    {
        const ExpectedAssertions expected{"No platform UI fonts added", "No platform UI fonts added",
                                          "interface font 0x101 not found"};
        EXPECT_EQ(&fonts->GetFont(kEnglish, kPanel), &InterfaceFonts::DefaultFont());
        EXPECT_EQ(Count(), 0u);
    }
    FontsWithoutSomeThemes::missing.clear();
    EXPECT_EQ(fonts->GetFont(kEnglish, kPanel).size, 12);
    EXPECT_EQ(Count(), 25u);
}

} // namespace
