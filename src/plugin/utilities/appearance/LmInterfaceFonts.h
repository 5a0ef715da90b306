#pragma once

#include "platform/lumo/theme/ThemeLookup.h"
#include "plugin/utilities/appearance/InterfaceFonts.h"

/// The host's interface fonts, taken from the fonts of the framework's theme, so that host widgets and framework
/// views write alike.
class LmInterfaceFonts : public InterfaceFonts {
public:
    using InterfaceFonts::InterfaceFonts;

    /// All of the locale's fonts or, when any of the three font roles cannot be read, none.
    void InitializeFonts(ZqLocaleId locale) override;

protected:
    /// One font role of the theme, as `lm_utils::GetThemeData` gives it.
    struct ThemeData {
        lm_utils::ThemeFonts fonts;
        std::int16_t plainStyle = 0;
        std::int16_t emphasisStyle = 0;
    };
    virtual bool ReadThemeData(int theme, ThemeData& data);
};
