#include "plugin/utilities/appearance/LmInterfaceFonts.h"

#include "hostlib/session/ISession.h"

#include <array>

constexpr ImplementationOf<IInterfaceFonts> kLmInterfaceFontsImpl{412};
REGISTER_IMPLEMENTATION(LmInterfaceFonts, kLmInterfaceFontsImpl);
const AddIn kFontsOnSession{kSessionBoss, {kLmInterfaceFontsImpl}};

namespace {

// The framework's font roles, by the theme number that the font table names them with.
constexpr int kDialogTheme = 0;
constexpr int kPanelTheme = 1;
constexpr int kDocumentTheme = 2;

/// Where a font's style comes from: the role's plain or emphasised style, or a fixed one.
enum class StyleFrom { kPlain, kEmphasis, kFixed };

struct FontRow {
    InterfaceFontID id;
    int theme;
    int face;      ///< 0 the role's own face, 1 its compact one.
    int fixedSize; ///< 0 for the face's own size.
    StyleFrom styleFrom;
    std::int16_t fixedStyle = 0;
};

using enum InterfaceFontID;

// In the order in which they are appended.
constexpr std::array kFontRows{
    FontRow{kPanelPlain, kPanelTheme, 0, 0, StyleFrom::kPlain},
    FontRow{kPanel, kPanelTheme, 0, 0, StyleFrom::kPlain},
    FontRow{kPanelBold, kPanelTheme, 0, 0, StyleFrom::kEmphasis},
    FontRow{kDialog, kDialogTheme, 0, 0, StyleFrom::kPlain},
    FontRow{kDialogBold, kDialogTheme, 0, 0, StyleFrom::kEmphasis},
    FontRow{kPanelSystemScript, kPanelTheme, 0, 0, StyleFrom::kPlain},
    FontRow{kPanelSystemScriptBold, kPanelTheme, 0, 0, StyleFrom::kEmphasis},
    FontRow{kDialogSystemScript, kDialogTheme, 0, 0, StyleFrom::kPlain},
    FontRow{kDialogSystemScriptBold, kDialogTheme, 0, 0, StyleFrom::kEmphasis},
    FontRow{kPanelItalic, kPanelTheme, 0, 0, StyleFrom::kFixed, 2},
    FontRow{kPanelBoldItalic, kPanelTheme, 0, 0, StyleFrom::kFixed, 3},
    FontRow{kDialogItalic, kDialogTheme, 0, 0, StyleFrom::kFixed, 2},
    FontRow{kDialogSmall, kDialogTheme, 1, 0, StyleFrom::kPlain},
    FontRow{kDialogSmallBold, kDialogTheme, 1, 0, StyleFrom::kEmphasis},
    FontRow{kPanelSmall, kPanelTheme, 1, 0, StyleFrom::kPlain},
    FontRow{kPanelSmallBold, kPanelTheme, 1, 0, StyleFrom::kEmphasis},
    FontRow{kPanelSecondary, kPanelTheme, 0, 0, StyleFrom::kPlain},
    FontRow{kTitleBold, kDialogTheme, 0, 20, StyleFrom::kFixed, 1},
    FontRow{kSubheading, kDialogTheme, 0, 14, StyleFrom::kFixed, 0},
    FontRow{kTitle, kDialogTheme, 0, 20, StyleFrom::kFixed, 0},
    FontRow{kLabelBold, kDialogTheme, 0, 12, StyleFrom::kFixed, 1},
    FontRow{kCaption, kDialogTheme, 0, 10, StyleFrom::kFixed, 0},
    FontRow{kDocumentWindow, kDocumentTheme, 0, 0, StyleFrom::kPlain},
    FontRow{kDocumentWindowBold, kDocumentTheme, 0, 0, StyleFrom::kEmphasis},
    FontRow{kHeadingBold, kDialogTheme, 0, 19, StyleFrom::kFixed, 1},
};

} // namespace

bool LmInterfaceFonts::ReadThemeData(int theme, ThemeData& data)
{
    return lm_utils::GetThemeData(theme, data.fonts, data.plainStyle, data.emphasisStyle);
}

void LmInterfaceFonts::InitializeFonts(ZqLocaleId locale)
{
    if (IsInitialized(locale))
        return;
    // Indexed by theme number; read in the framework's order.
    std::array<ThemeData, 3> themes;
    for (const int theme : {kPanelTheme, kDialogTheme, kDocumentTheme}) {
        if (!ReadThemeData(theme, themes[theme]))
            return;
    }

    for (const FontRow& row : kFontRows) {
        const ThemeData& theme = themes[row.theme];
        // The theme's sizes are fractional; the host's are whole 16-bit numbers.
        const auto size = row.fixedSize
                              ? row.fixedSize
                              : static_cast<std::int16_t>(static_cast<int>(theme.fonts.GetFontSize(row.face)));
        std::int16_t style = row.fixedStyle;
        if (row.styleFrom == StyleFrom::kPlain)
            style = theme.plainStyle;
        else if (row.styleFrom == StyleFrom::kEmphasis)
            style = theme.emphasisStyle;
        AppendFont(
            locale, row.id,
            {ZqString::Literal(theme.fonts.GetFontName(row.face)), size, static_cast<InterfaceFontStyle>(style)});
    }
    MarkInitialized(locale);
}
