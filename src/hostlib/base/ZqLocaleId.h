#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The product whose features are offered: the high byte of a locale's feature-set word.
enum class ProductFeatureSet : uint16_t {
    kTessary = 0x0100,
    kQuirel = 0x0200,
    kTessaryServer = 0x0400,
    kAllProducts = 0xFF00,
};

/// The language of the user interface.
enum class UILanguage : uint16_t {
    kAny = 0,
    kEnglishUS = 1,
    kEnglishUK = 2,
    kGerman = 3,
    kFrench = 4,
    kJapanese = 5,
    kSpanish = 6,
    kPortuguese = 7,
    kSwedish = 8,
    kDanish = 9,
    kDutch = 10,
    kItalian = 11,
    kNorwegian = 12,
    kFinnish = 13,
    kGreek = 14,
    kCzech = 15,
    kPolish = 16,
    kHungarian = 18,
    kRussian = 19,
    kTurkish = 22,
    kRomanian = 23,
    kUkrainian = 30,
    kHebrew = 31,
    kArabic = 32,
    kChineseSimplified = 33,
    kChineseTraditional = 34,
    kKorean = 35,
    kEnglishArabic = 39,
    kEnglishHebrew = 40,
};

/// A writing system, numbered as keyboards and fonts number them.
enum class ScriptCode : int32_t {
    kRoman = 0,
    kJapanese = 1,
    kTraditionalChinese = 2,
    kKorean = 3,
    kArabic = 4,
    kHebrew = 5,
    kGreek = 6,
    kCyrillic = 7,
    kSimplifiedChinese = 25,
    kCentralEuropean = 29,
};

/// A feature set and an interface language.
struct ZqLocaleId {
    uint16_t featureSet = 0;
    UILanguage language = UILanguage::kAny;

    [[nodiscard]] static constexpr ZqLocaleId Of(ProductFeatureSet product, UILanguage language)
    {
        return {static_cast<uint16_t>(product), language};
    }

    [[nodiscard]] ProductFeatureSet GetProductFS() const;
    /// Whether the product's features are offered, which they also are under `kAllProducts`.
    [[nodiscard]] bool IsProductFS(ProductFeatureSet product) const;

    [[nodiscard]] ScriptCode GetUIScript() const;
    [[nodiscard]] bool IsRightToLeftUI() const;
    /// The language as ICU names it: "en_US".
    [[nodiscard]] std::string GetUserInterfaceLocaleName() const;
    /// The product's name as its folders and files are named: "Tessary", or "Quirel" where that product's features
    /// are offered. It reads the same in every language.
    [[nodiscard]] std::string GetProductFileSystemName() const;
    /// The product's code in the maker's web addresses: "TYPX" for the layout product (and all products), "QRLY" for
    /// the editorial one; empty for any other.
    [[nodiscard]] std::string_view GetProductCode() const;

    friend constexpr auto operator<=>(const ZqLocaleId&, const ZqLocaleId&) = default;
};

/// The locale that the application runs in. Any thread may ask.
namespace WLocaleSetting {

[[nodiscard]] ZqLocaleId GetLocale();
void SetLocale(ZqLocaleId locale);
/// The script of the operating system's language.
[[nodiscard]] ScriptCode GetSystemScript();

} // namespace WLocaleSetting

namespace LocaleIDConversionUtils {

/// The language in four letters: "enUS". An unknown language counts as US English.
[[nodiscard]] std::string GetFullEnumString(ZqLocaleId locale);
/// The language named "enUS", "en_US" or "en_US.UTF-8".
[[nodiscard]] std::optional<UILanguage> FindLanguage(std::string_view name);

} // namespace LocaleIDConversionUtils
