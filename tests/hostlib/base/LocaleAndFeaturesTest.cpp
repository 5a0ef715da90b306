/*
 * Checks feature flags and locale identifiers, both of which rest partly on state shared by the
 * whole process. Flags live in one static map, which the test clears before and after use; the
 * application locale is one static setting, which is put back at the end. The other tests build
 * locale values directly and take them apart again into product, language name, script and
 * direction.
 */
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/base/ZqLocaleId.h"

#include <gmock/gmock.h>

namespace {

TEST(FeatureFlagsTest, AFlagIsOffUntilItIsDeliveredAndComesWithItsSettings)
{
    // The map outlives a single test, so whatever was set earlier has to go before "off until
    // delivered" can be checked.
    TyFeatureManager::ClearFeatures();
    // Starts at a value the call does not give, so the 0 expected below proves that mode is
    // written even when the flag is unknown.
    int32_t mode = -1;
    EXPECT_FALSE(TyFeatureManager::IsFeaturesMapInitializedFromServer());
    EXPECT_FALSE(TyFeatureManager::IsFeatureEnabled(FeatureFlagStatus::kCreativeAssistant, mode));
    EXPECT_EQ(mode, 0);

    TyFeatureManager::SetFeature(FeatureFlagStatus::kCreativeAssistant, {true, 3, R"({"limit":2})"});
    // A flag can be delivered and still be off. The feedback flag checked further down was not
    // delivered at all, and reads as off too.
    TyFeatureManager::SetFeature(FeatureFlagStatus::kEditImageBrio, {false, 1, ""});
    EXPECT_TRUE(TyFeatureManager::IsFeaturesMapInitializedFromServer());
    EXPECT_TRUE(FeatureFlagStatus::IsCreativeAssistantEnabled());
    EXPECT_TRUE(TyFeatureManager::IsFeatureEnabled(FeatureFlagStatus::kCreativeAssistant, mode));
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(TyFeatureManager::GetFeatureMetaData(FeatureFlagStatus::kCreativeAssistant), R"({"limit":2})");
    EXPECT_FALSE(FeatureFlagStatus::IsEditImageBrioEnabled());
    EXPECT_FALSE(FeatureFlagStatus::IsEditImageBrioFeedbackEnabled());

    TyFeatureManager::ClearFeatures();
    EXPECT_FALSE(FeatureFlagStatus::IsCreativeAssistantEnabled());
}

TEST(LocaleTest, TheProductIsTheHighByteOfTheFeatureSetWord)
{
    // 0x0207 splits into the high byte 0x02, the product, and the low byte 0x07, which plays no
    // part in the comparison.
    const ZqLocaleId quirel{0x0207, UILanguage::kGerman};
    EXPECT_EQ(quirel.GetProductFS(), ProductFeatureSet::kQuirel);
    EXPECT_TRUE(quirel.IsProductFS(ProductFeatureSet::kQuirel));
    EXPECT_FALSE(quirel.IsProductFS(ProductFeatureSet::kTessary));

    // The value for all products matches whichever single product is asked about.
    const auto everything = ZqLocaleId::Of(ProductFeatureSet::kAllProducts, UILanguage::kEnglishUS);
    EXPECT_TRUE(everything.IsProductFS(ProductFeatureSet::kTessary));
    EXPECT_TRUE(everything.IsProductFS(ProductFeatureSet::kTessaryServer));
}

TEST(LocaleTest, TheProductCodeGoesByTheHighByteAlone)
{
    // 0x0100 and 0x01FF differ only in the low byte and share a code, as does 0xFF00 for all
    // products; a high byte without a code gives empty text.
    const struct {
        uint16_t featureSet;
        std::string_view code;
    } cases[] = {{0x0100, "TYPX"}, {0x01FF, "TYPX"}, {0xFF00, "TYPX"}, {0x0207, "QRLY"},
                 {0x0300, ""},     {0x0400, ""},     {0x0000, ""}};
    for (const auto& [featureSet, code] : cases)
        EXPECT_EQ(ZqLocaleId(featureSet, UILanguage::kEnglishUS).GetProductCode(), code) << featureSet;
}

TEST(LocaleTest, NamesLanguagesBothWaysAndKnowsTheirScripts)
{
    // English for Israel keeps Roman script and runs left to right, so script and direction follow
    // the language and not the region.
    const struct {
        UILanguage language;
        const char* icuName;
        const char* fourLetters;
        ScriptCode script;
        bool rightToLeft;
    } cases[] = {
        {UILanguage::kEnglishUS, "en_US", "enUS", ScriptCode::kRoman, false},
        {UILanguage::kJapanese, "ja_JP", "jaJP", ScriptCode::kJapanese, false},
        {UILanguage::kArabic, "ar_AE", "arAE", ScriptCode::kArabic, true},
        {UILanguage::kHebrew, "he_IL", "heIL", ScriptCode::kHebrew, true},
        {UILanguage::kEnglishHebrew, "en_IL", "enIL", ScriptCode::kRoman, false},
        {UILanguage::kChineseTraditional, "zh_TW", "zhTW", ScriptCode::kTraditionalChinese, false},
    };
    for (const auto& each : cases) {
        const auto locale = ZqLocaleId::Of(ProductFeatureSet::kTessary, each.language);
        EXPECT_EQ(locale.GetUserInterfaceLocaleName(), each.icuName);
        EXPECT_EQ(LocaleIDConversionUtils::GetFullEnumString(locale), each.fourLetters);
        EXPECT_EQ(locale.GetUIScript(), each.script) << each.icuName;
        EXPECT_EQ(locale.IsRightToLeftUI(), each.rightToLeft) << each.icuName;
        EXPECT_EQ(LocaleIDConversionUtils::FindLanguage(each.icuName), each.language);
        EXPECT_EQ(LocaleIDConversionUtils::FindLanguage(each.fourLetters), each.language);
        // Environment variables on POSIX systems carry an encoding after the name; it is ignored,
        // so "ja_JP.UTF-8" still gives Japanese.
        EXPECT_EQ(LocaleIDConversionUtils::FindLanguage(std::string(each.icuName) + ".UTF-8"), each.language);
    }
    EXPECT_EQ(LocaleIDConversionUtils::FindLanguage("C"), std::nullopt);
    // A locale without a definite language is written as "enUS".
    EXPECT_EQ(LocaleIDConversionUtils::GetFullEnumString({0x0100, UILanguage::kAny}), "enUS");
}

TEST(LocaleTest, TheApplicationLocaleIsWhatWasLastSet)
{
    // Kept so the last line can restore it. The check in between is an EXPECT, which lets the test
    // run on to that line even when it fails.
    const ZqLocaleId before = WLocaleSetting::GetLocale();
    const auto french = ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kFrench);
    WLocaleSetting::SetLocale(french);
    EXPECT_EQ(WLocaleSetting::GetLocale(), french);
    WLocaleSetting::SetLocale(before);
}

} // namespace
