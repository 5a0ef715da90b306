#pragma once

#include "hostlib/appearance/InterfaceFontInfo.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/object_model/IZqUnknown.h"

enum class InterfaceFontID : std::int32_t {
    kPanel = 257,
    kPanelBold = 258,
    kDialog = 259,
    kDialogBold = 260,
    kDocumentWindow = 261,
    kDocumentWindowBold = 262,

    // For text in the operating system's script, such as file names.
    kPanelSystemScript = 263,
    kPanelSystemScriptBold = 264,
    kDialogSystemScript = 265,
    kDialogSystemScriptBold = 266,

    kPanelSecondary = 267,
    kPanelItalic = 268,
    kPanelBoldItalic = 269,
    kPanelPlain = 270,
    kDialogItalic = 271,
    kTitleBold = 272,
    kSubheading = 273,
    kTitle = 274,
    kLabelBold = 275,
    kDialogSmall = 276,
    kDialogSmallBold = 277,
    kPanelSmall = 278,
    kPanelSmallBold = 279,
    kCaption = 280,
    kHeadingBold = 281,
};

/// The fonts in which widgets and dialogs draw, by locale and number. On the session; main thread only.
class IInterfaceFonts : public IZqUnknown {
public:
    static constexpr ZqIID kIID{340};

    /// An unknown font is reported, and the default font stands in. The reference lasts as long as the session.
    [[nodiscard]] virtual const InterfaceFontInfo& GetFont(ZqLocaleId locale, InterfaceFontID id) = 0;
    /// For the interface locale.
    [[nodiscard]] virtual const InterfaceFontInfo& GetFont(InterfaceFontID id) = 0;

    /// Replaces any font that the locale has under that number.
    virtual void AddFont(ZqLocaleId locale, InterfaceFontID id, const ZqString& name, std::int16_t size,
                         InterfaceFontStyle style) = 0;
};
