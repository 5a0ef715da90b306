#include "hostlib/base/ZqLocaleId.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {

struct LanguageInfo {
    UILanguage id;
    std::string language;
    std::string country;
    ScriptCode script = ScriptCode::kRoman;
};

const LanguageInfo kLanguages[] = {
    {UILanguage::kEnglishUS, "en", "US"},
    {UILanguage::kEnglishUK, "en", "GB"},
    {UILanguage::kGerman, "de", "DE"},
    {UILanguage::kFrench, "fr", "FR"},
    {UILanguage::kJapanese, "ja", "JP", ScriptCode::kJapanese},
    {UILanguage::kSpanish, "es", "ES"},
    {UILanguage::kPortuguese, "pt", "BR"},
    {UILanguage::kSwedish, "sv", "SE"},
    {UILanguage::kDanish, "da", "DK"},
    {UILanguage::kDutch, "nl", "NL"},
    {UILanguage::kItalian, "it", "IT"},
    {UILanguage::kNorwegian, "nb", "NO"},
    {UILanguage::kFinnish, "fi", "FI"},
    {UILanguage::kGreek, "el", "GR", ScriptCode::kGreek},
    {UILanguage::kCzech, "cs", "CZ", ScriptCode::kCentralEuropean},
    {UILanguage::kPolish, "pl", "PL", ScriptCode::kCentralEuropean},
    {UILanguage::kHungarian, "hu", "HU", ScriptCode::kCentralEuropean},
    {UILanguage::kRussian, "ru", "RU", ScriptCode::kCyrillic},
    {UILanguage::kTurkish, "tr", "TR"},
    {UILanguage::kRomanian, "ro", "RO", ScriptCode::kCentralEuropean},
    {UILanguage::kUkrainian, "uk", "UA", ScriptCode::kCyrillic},
    {UILanguage::kHebrew, "he", "IL", ScriptCode::kHebrew},
    {UILanguage::kArabic, "ar", "AE", ScriptCode::kArabic},
    {UILanguage::kChineseSimplified, "zh", "CN", ScriptCode::kSimplifiedChinese},
    {UILanguage::kChineseTraditional, "zh", "TW", ScriptCode::kTraditionalChinese},
    {UILanguage::kKorean, "ko", "KR", ScriptCode::kKorean},
    {UILanguage::kEnglishArabic, "en", "AE"},
    {UILanguage::kEnglishHebrew, "en", "IL"},
};

const LanguageInfo& InfoOf(UILanguage language)
{
    const auto found = std::ranges::find(kLanguages, language, &LanguageInfo::id);
    return found != std::end(kLanguages) ? *found : kLanguages[0];
}

// Kept as one word, which every compiler loads and stores without a lock (Clang would call out for the struct).
constexpr std::uint32_t Packed(ZqLocaleId locale)
{
    return std::uint32_t{locale.featureSet} << 16 | static_cast<std::uint16_t>(locale.language);
}

constexpr ZqLocaleId Unpacked(std::uint32_t packed)
{
    return {static_cast<uint16_t>(packed >> 16), static_cast<UILanguage>(packed & 0xFFFF)};
}

constinit std::atomic<std::uint32_t> currentLocale{
    Packed(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS))};

} // namespace

ProductFeatureSet ZqLocaleId::GetProductFS() const
{
    return static_cast<ProductFeatureSet>(featureSet & static_cast<uint16_t>(ProductFeatureSet::kAllProducts));
}

bool ZqLocaleId::IsProductFS(ProductFeatureSet product) const
{
    return GetProductFS() == product || GetProductFS() == ProductFeatureSet::kAllProducts;
}

std::string ZqLocaleId::GetProductFileSystemName() const
{
    return IsProductFS(ProductFeatureSet::kQuirel) ? "Quirel" : "Tessary";
}

std::string_view ZqLocaleId::GetProductCode() const
{
    switch (GetProductFS()) {
    case ProductFeatureSet::kTessary:
    case ProductFeatureSet::kAllProducts:
        return "TYPX";
    case ProductFeatureSet::kQuirel:
        return "QRLY";
    default:
        return {};
    }
}

ScriptCode ZqLocaleId::GetUIScript() const
{
    return InfoOf(language).script;
}

bool ZqLocaleId::IsRightToLeftUI() const
{
    return language == UILanguage::kArabic || language == UILanguage::kHebrew;
}

std::string ZqLocaleId::GetUserInterfaceLocaleName() const
{
    const LanguageInfo& info = InfoOf(language);
    return info.language + '_' + info.country;
}

ZqLocaleId WLocaleSetting::GetLocale()
{
    return Unpacked(currentLocale);
}

void WLocaleSetting::SetLocale(ZqLocaleId locale)
{
    currentLocale = Packed(locale);
}

ScriptCode WLocaleSetting::GetSystemScript()
{
    const char* name = std::getenv("LANG");
    return InfoOf(LocaleIDConversionUtils::FindLanguage(name ? name : "").value_or(UILanguage::kAny)).script;
}

std::string LocaleIDConversionUtils::GetFullEnumString(ZqLocaleId locale)
{
    const LanguageInfo& info = InfoOf(locale.language);
    return info.language + info.country;
}

std::optional<UILanguage> LocaleIDConversionUtils::FindLanguage(std::string_view name)
{
    std::string letters(name.substr(0, name.find('.')));
    std::erase(letters, '_');
    for (const LanguageInfo& info : kLanguages) {
        if (letters == info.language + info.country)
            return info.id;
    }
    return std::nullopt;
}
