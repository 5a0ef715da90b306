/*
 * Checks what a locale's font set does to the interface theme, by changing the theme through
 * LocaleSettings and reading it back with the Tarn calls. The fixture starts the library and
 * installs the theme anew for each test, then records a title size, a shadow value and a menu flag
 * while no set is applied, so that a test can tell what has been restored. The mapping from
 * language numbers to sets needs no library and is tested without the fixture.
 */
#include "plugin/panels/locale/LocaleSettings.h"
#include "platform/tarn/api/Tarn.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string Face(const char* key, float* size = nullptr)
{
    TarnFontDefinition font;
    EXPECT_EQ(TarnThemeGetFont(key, &font), kTarnNoError);
    if (size)
        *size = font.size;
    return font.faceName;
}

TarnBrushDefinition Brush(const char* key)
{
    TarnBrushDefinition brush;
    EXPECT_EQ(TarnThemeGetBrushDefinition(key, &brush), kTarnNoError);
    return brush;
}

class LocaleSettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        const TarnInitParameters parameters;
        TarnInitialize(&parameters);
        TarnThemeInstallVorelleTheme();
        TarnFontDefinition title;
        TarnThemeGetFont("font:text.control.title", &title);
        titleSize_ = title.size;
        // Copied into a string, since the definition only points at its text and the theme is
        // changed before the comparison.
        shadow_ = Brush("brush:ui.text.shadow.lower.fill-active").value;
        menuFlag_ = Brush("brush:ui.text.label.fill-menu").flag;
        // With a flag that is already 0, the later check for 0 would pass even if the Japanese set
        // did nothing. A fatal failure here also keeps the test body from running.
        ASSERT_NE(menuFlag_, 0) << "the test needs a flag that the Japanese set changes";
    }
    void TearDown() override { TarnTerminate(); }

    float titleSize_ = 0;
    std::string shadow_;
    std::uint8_t menuFlag_ = 0;
};

TEST(LocaleFontSet, FollowsTheInterfaceLanguage)
{
    const std::pair<int, LocaleFontSet> cases[] = {{5, LocaleFontSet::kJapanese},
                                                   {35, LocaleFontSet::kKorean},
                                                   {33, LocaleFontSet::kSimplifiedChinese},
                                                   {34, LocaleFontSet::kTraditionalChinese},
                                                   {1, LocaleFontSet::kDefault}};
    for (const auto& [language, set] : cases)
        EXPECT_EQ(LocaleFontSetForLanguage(language), set) << language;
}

TEST_F(LocaleSettingsTest, JapaneseFontsHideShadowsAndSettingZeroBringsBackTheTheme)
{
    LocaleSettings settings;
    settings.SetLocaleSettings(LocaleFontSet::kJapanese);
    float size = 0;
    EXPECT_EQ(Face("font:text.menubar", &size), u"Meiryo");
    EXPECT_EQ(size, 12);
    EXPECT_EQ(Face("font:text.document.title", &size), u"MS UI Gothic");
    EXPECT_EQ(size, 11);
    EXPECT_STREQ(Brush("brush:ui.text.shadow.lower.fill-active").value, "color:invisible");
    EXPECT_STREQ(Brush("brush:tabpane.iconic.palette.text.shadow.lower").value, "color:invisible");
    EXPECT_EQ(Brush("brush:ui.text.label.fill-menu").flag, 0);
    EXPECT_EQ(Brush("brush:tabpane.iconic.palette.text.label").flag, 0);

    // The shadow and the flag were seen to change just above, so finding the recorded values now
    // shows that the default set restores them.
    settings.SetLocaleSettings(LocaleFontSet::kDefault);
    EXPECT_EQ(Brush("brush:ui.text.shadow.lower.fill-active").value, shadow_);
    EXPECT_EQ(Brush("brush:ui.text.label.fill-menu").flag, menuFlag_);
    Face("font:text.control.title", &size);
    EXPECT_EQ(size, titleSize_ + 1) << "the control title comes back one point larger";
}

TEST_F(LocaleSettingsTest, ASecondCallWithTheSameSetLeavesTheShadowsAlone)
{
    LocaleSettings settings;
    settings.SetLocaleSettings(LocaleFontSet::kKorean);
    // The test plants a shadow colour and a menu font of its own as markers. The second call must
    // leave the first marker standing and overwrite the other.
    TarnBrushDefinition changed = Brush("brush:ui.text.shadow.upper.fill-active");
    changed.value = "color:#123456";
    TarnThemeChangeBrushDefinition("brush:ui.text.shadow.upper.fill-active", &changed);
    TarnFontDefinition font{30, u"Other", u""};
    TarnThemeChangeFont("font:text.menubar", &font);

    settings.SetLocaleSettings(LocaleFontSet::kKorean);
    EXPECT_STREQ(Brush("brush:ui.text.shadow.upper.fill-active").value, "color:#123456");
    EXPECT_EQ(Face("font:text.menubar"), u"Malgun Gothic") << "the fonts are applied again";
}

TEST_F(LocaleSettingsTest, AnOlderSystemGetsItsOwnFaces)
{
    // The other tests take the constructor's default; false picks the older faces.
    LocaleSettings settings(false);
    settings.SetLocaleSettings(LocaleFontSet::kSimplifiedChinese);
    float size = 0;
    EXPECT_EQ(Face("font:text.control.title", &size), u"SimSun");
    EXPECT_EQ(size, 13);
}

} // namespace
