#include "plugin/utilities/appearance/InterfaceFonts.h"

#include <algorithm>
#include <cstdio>

namespace {

// Text in the system's own script uses the plain panel and dialog fonts when the interface is in that script.
InterfaceFontID InSystemScript(ZqLocaleId locale, InterfaceFontID id)
{
    if (locale.GetUIScript() != WLocaleSetting::GetSystemScript())
        return id;
    switch (id) {
    case InterfaceFontID::kPanelSystemScript:
        return InterfaceFontID::kPanel;
    case InterfaceFontID::kPanelSystemScriptBold:
        return InterfaceFontID::kPanelBold;
    case InterfaceFontID::kDialogSystemScript:
        return InterfaceFontID::kDialog;
    case InterfaceFontID::kDialogSystemScriptBold:
        return InterfaceFontID::kDialogBold;
    default:
        return id;
    }
}

void ReportNotFound(InterfaceFontID id)
{
    char text[96];
    std::snprintf(text, sizeof text, "InterfaceFonts::GetFont - interface font 0x%x not found",
                  static_cast<unsigned>(id));
    ASSERT_FAIL(text);
}

} // namespace

const InterfaceFontInfo& InterfaceFonts::GetFont(ZqLocaleId locale, InterfaceFontID id)
{
    InitializeIfNeeded(locale);
    ASSERT_MSG(static_cast<std::int32_t>(id) >= 0, "Illegal font interface id");

    const InterfaceFontID wanted = InSystemScript(locale, id);
    if (const auto* font = Find(locale, wanted))
        return *font;
    // The locale's fonts may have been unavailable when it was first asked for.
    InitializeIfNeeded(locale);
    if (const auto* font = Find(locale, wanted))
        return *font;

    ReportNotFound(wanted);
    return DefaultFont();
}

const InterfaceFontInfo& InterfaceFonts::GetFont(InterfaceFontID id)
{
    return GetFont(WLocaleSetting::GetLocale(), id);
}

void InterfaceFonts::AddFont(ZqLocaleId locale, InterfaceFontID id, const ZqString& name, std::int16_t size,
                             InterfaceFontStyle style)
{
    InitializeIfNeeded(locale);
    InterfaceFontInfo font{name, size, style};
    for (auto& entry : fonts_) {
        if (entry.locale == locale && entry.id == id) {
            entry.font = std::move(font);
            return;
        }
    }
    AppendFont(locale, id, std::move(font));
}

const InterfaceFontInfo& InterfaceFonts::DefaultFont()
{
    static const InterfaceFontInfo font;
    return font;
}

bool InterfaceFonts::IsInitialized(ZqLocaleId locale) const
{
    return std::find(initializedLocales_.begin(), initializedLocales_.end(), locale) != initializedLocales_.end();
}

void InterfaceFonts::AppendFont(ZqLocaleId locale, InterfaceFontID id, InterfaceFontInfo font)
{
    fonts_.push_back({locale, id, std::move(font)});
}

void InterfaceFonts::MarkInitialized(ZqLocaleId locale)
{
    if (!IsInitialized(locale))
        initializedLocales_.push_back(locale);
}

void InterfaceFonts::InitializeIfNeeded(ZqLocaleId locale)
{
    if (IsInitialized(locale) && !fonts_.empty())
        return;
    InitializeFonts(locale);
    ASSERT_MSG(!fonts_.empty(), "No platform UI fonts added to InterfaceFont list!");
}

const InterfaceFontInfo* InterfaceFonts::Find(ZqLocaleId locale, InterfaceFontID id) const
{
    for (const auto& entry : fonts_) {
        if (entry.locale == locale && entry.id == id)
            return &entry.font;
    }
    return nullptr;
}
