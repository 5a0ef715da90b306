#include "plugin/panels/locale/LocaleSettings.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnTheme.h"
#include "platform/tarn/api/TarnWorkspace.h"

#include <cstring>

namespace {

constexpr const auto& kFontKeys = kTarnThemeTextFonts;
constexpr const auto& kBrushKeys = kTarnThemeTextBrushes;
// The first brushes of the list draw shadows and are hidden for the fixed sets; the rest draw labels, and only their
// flags follow the fonts.
constexpr std::size_t kShadowBrushCount = 14;
static_assert(kShadowBrushCount < std::size(kBrushKeys));

struct LabelBrushes {
    const char* fontKey;
    std::vector<const char*> brushes;
};

const LabelBrushes kLabelBrushesOfFont[] = {
    {"font:text.control.title",
     {"brush:ui.text.label.fill-active", "brush:ui.text.label.fill-active.alt", "brush:ui.text.label.fill-inactive",
      "brush:ui.text.label.fill-inactive.alt", "brush:tabpane.iconic.palette.text.label"}},
    {"font:text.document.title", {}},
    {"font:text.workspaceselector.value.antialias", {"brush:ui.text.label.fill-menu.alt"}},
    {"font:text.menubar", {"brush:ui.text.label.fill-menu"}},
};

struct FixedTable {
    const char16_t* faces[4];
    float sizes[4];
};

// By set 1 to 4: the current system's faces, then those of older systems.
const FixedTable kTables[4][2] = {
    {{{u"Malgun Gothic", u"Malgun Gothic", u"Malgun Gothic", u"Malgun Gothic"}, {12, 11, 12, 12}},
     {{u"Gulim", u"Gulim", u"Gulim", u"Gulim"}, {13, 12, 12, 12}}},
    {{{u"Microsoft JhengHei", u"Microsoft JhengHei", u"Microsoft JhengHei", u"Microsoft JhengHei"}, {13, 12, 12, 12}},
     {{u"MingLiU", u"MingLiU", u"MingLiU", u"MingLiU"}, {13, 12, 12, 12}}},
    {{{u"Microsoft YaHei", u"Microsoft YaHei", u"Microsoft YaHei", u"Microsoft YaHei"}, {13, 12, 12, 12}},
     {{u"SimSun", u"SimSun", u"SimSun", u"SimSun"}, {13, 12, 12, 12}}},
    {{{u"MS UI Gothic", u"MS UI Gothic", u"MS UI Gothic", u"Meiryo"}, {12, 11, 12, 12}},
     {{u"MS UI Gothic", u"MS UI Gothic", u"MS UI Gothic", u"MS UI Gothic"}, {13, 12, 12, 12}}},
};

void Fail()
{
    ASSERT_FAIL("Assert Failure in LocaleSettings");
}

bool IsFixedSet(LocaleFontSet set)
{
    return set >= LocaleFontSet::kKorean && set <= LocaleFontSet::kJapanese;
}

} // namespace

LocaleFontSet LocaleFontSetForLanguage(std::int32_t language)
{
    switch (language) {
    case 5:
        return LocaleFontSet::kJapanese;
    case 35:
        return LocaleFontSet::kKorean;
    case 33:
        return LocaleFontSet::kSimplifiedChinese;
    case 34:
        return LocaleFontSet::kTraditionalChinese;
    default:
        return LocaleFontSet::kDefault;
    }
}

LocaleSettings& LocaleSettings::Get()
{
    static LocaleSettings settings;
    return settings;
}

void LocaleSettings::SetLocaleSettings(LocaleFontSet set)
{
    if (!initialised_) {
        initialised_ = true;
        InitLocaleSettings();
    }
    if (set != current_) {
        current_ = set;
        for (std::size_t i = 0; i < kShadowBrushCount; ++i) {
            const std::string& value =
                set != LocaleFontSet::kDefault ? std::string("color:invisible") : savedBrushes_[i].value;
            const TarnBrushDefinition brush{1, savedBrushes_[i].flag, value.c_str(), 0, 0};
            if (TarnThemeChangeBrushDefinition(kBrushKeys[i], &brush) != kTarnNoError)
                Fail();
        }
    }
    ApplyLocaleFonts(set);
    TarnWorkspaceInvalidateUI();
}

void LocaleSettings::InitLocaleSettings()
{
    SaveDefaultBrushDefinitions();
    SaveDefaultFonts();
}

void LocaleSettings::SaveDefaultBrushDefinitions()
{
    static_assert(std::tuple_size_v<decltype(savedBrushes_)> == std::size(kBrushKeys));
    for (std::size_t i = 0; i < std::size(kBrushKeys); ++i) {
        TarnBrushDefinition brush;
        if (TarnThemeGetBrushDefinition(kBrushKeys[i], &brush) != kTarnNoError || brush.kind != 1) {
            Fail();
            continue;
        }
        savedBrushes_[i] = {brush.flag, brush.value ? brush.value : ""};
    }
}

void LocaleSettings::SaveDefaultFonts()
{
    for (const char* key : kFontKeys) {
        TarnFontDefinition font;
        if (TarnThemeGetFont(key, &font) != kTarnNoError) {
            Fail();
            savedFonts_.push_back({key, 0, u"", u"", 0});
            continue;
        }
        // The control title is kept one point larger than the theme reports it.
        const float size = std::strcmp(key, "font:text.control.title") == 0 ? font.size + 1.0f : font.size;
        savedFonts_.push_back(
            {key, size, font.faceName ? font.faceName : u"", font.secondName ? font.secondName : u"", 0});
    }
}

std::vector<LocaleSettings::FontRecord> LocaleSettings::RecordsOf(LocaleFontSet set) const
{
    if (!IsFixedSet(set))
        return savedFonts_;
    const FixedTable& table = kTables[static_cast<int>(set) - 1][currentSystem_ ? 0 : 1];
    std::vector<FontRecord> records;
    for (std::size_t i = 0; i < std::size(kFontKeys); ++i)
        records.push_back({kFontKeys[i], table.sizes[i], table.faces[i], u"", 0});
    return records;
}

void LocaleSettings::ApplyLocaleFonts(LocaleFontSet set)
{
    const std::vector<FontRecord> records = RecordsOf(set);
    for (const FontRecord& record : records) {
        const TarnFontDefinition font{record.size, record.faceName.c_str(), record.secondName.c_str()};
        if (TarnThemeChangeFont(record.key, &font) != kTarnNoError)
            Fail();
    }
    ApplyLocaleBrushFlags(set, records);
}

void LocaleSettings::ApplyLocaleBrushFlags(LocaleFontSet set, const std::vector<FontRecord>& records)
{
    if (set == LocaleFontSet::kDefault) {
        for (std::size_t i = kShadowBrushCount; i < std::size(kBrushKeys); ++i)
            SetBrushFlag(kBrushKeys[i], savedBrushes_[i].flag);
        return;
    }
    for (const FontRecord& record : records)
        for (const LabelBrushes& labels : kLabelBrushesOfFont)
            if (std::strncmp(record.key, labels.fontKey, 255) == 0)
                for (const char* brush : labels.brushes)
                    SetBrushFlag(brush, record.flag);
}

void LocaleSettings::SetBrushFlag(const char* key, std::uint8_t flag)
{
    TarnBrushDefinition brush;
    if (TarnThemeGetBrushDefinition(key, &brush) != kTarnNoError) {
        Fail();
        return;
    }
    const std::string value = brush.value ? brush.value : "";
    TarnBrushDefinition changed = brush;
    changed.flag = flag;
    changed.value = value.c_str();
    if (TarnThemeChangeBrushDefinition(key, &changed) != kTarnNoError)
        Fail();
}
