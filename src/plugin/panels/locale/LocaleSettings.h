#pragma once

// Fits the palette library's theme to Japanese, Korean and Chinese interfaces: four theme fonts get a face and size
// suited to the script, text shadows become invisible and the label brushes of those fonts get their flag. Set 0
// brings back what the theme held before the first change.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class LocaleFontSet : std::int32_t {
    kDefault = 0,
    kKorean = 1,
    kTraditionalChinese = 2,
    kSimplifiedChinese = 3,
    kJapanese = 4,
};

/// The font set for one of the host's interface-language codes.
[[nodiscard]] LocaleFontSet LocaleFontSetForLanguage(std::int32_t language);

class LocaleSettings {
public:
    /// `currentSystem` chooses the faces of a current system over those of older ones.
    explicit LocaleSettings(bool currentSystem = true)
        : currentSystem_(currentSystem)
    {
    }

    /// The process's own, which the panel manager sets once at start-up.
    static LocaleSettings& Get();

    void SetLocaleSettings(LocaleFontSet set);

private:
    struct FontRecord {
        const char* key;
        float size;
        std::u16string faceName;
        std::u16string secondName;
        std::uint8_t flag;
    };
    struct SavedBrush {
        std::uint8_t flag = 0;
        std::string value;
    };

    void InitLocaleSettings();
    void SaveDefaultBrushDefinitions();
    void SaveDefaultFonts();
    [[nodiscard]] std::vector<FontRecord> RecordsOf(LocaleFontSet set) const;
    void ApplyLocaleFonts(LocaleFontSet set);
    void ApplyLocaleBrushFlags(LocaleFontSet set, const std::vector<FontRecord>& records);
    static void SetBrushFlag(const char* key, std::uint8_t flag);

    bool currentSystem_;
    bool initialised_ = false;
    LocaleFontSet current_ = LocaleFontSet::kDefault;
    std::array<SavedBrush, 21> savedBrushes_;
    std::vector<FontRecord> savedFonts_;
};
