/*
 * Stores and reads theme values under string keys whose prefix, such as `float:` or `brush:`,
 * names the kind of value. A getter or setter checks the prefix and its pointers before it reaches
 * the one store that the library holds, and answers `kTarnBadParameter` when they do not fit. A
 * getter whose key is well formed but has nothing stored answers `kTarnNoSuchValue` and leaves the
 * out value as it was.
 */
#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/TarnTheme.h"

#include <string>

using tarn::Library;

namespace {

tarn::ThemeStore& Theme()
{
    return Library::Get().theme();
}

// The null test comes first because a string view must not be built from null. The prefix stays
// part of the key: `float:x` is stored and looked up whole.
bool IsKey(const char* key, std::string_view prefix)
{
    return key && std::string_view(key).starts_with(prefix);
}

} // namespace

TARNResult TarnThemeChangeFloat(const char* key, float value)
{
    if (!IsKey(key, "float:"))
        return kTarnBadParameter;
    Theme().SetFloat(key, value);
    return kTarnNoError;
}

TARNResult TarnThemeGetFloat(const char* key, float* value)
{
    if (!IsKey(key, "float:") || !value)
        return kTarnBadParameter;
    const auto found = Theme().Float(key);
    if (!found)
        return kTarnNoSuchValue;
    *value = *found;
    return kTarnNoError;
}

bool TarnThemeHasBoolean(const char* key)
{
    return IsKey(key, "bool:") && Theme().Boolean(key).has_value();
}

TARNResult TarnThemeChangeBoolean(const char* key, bool value)
{
    if (!IsKey(key, "bool:"))
        return kTarnBadParameter;
    Theme().SetBoolean(key, value);
    return kTarnNoError;
}

TARNResult TarnThemeGetBoolean(const char* key, bool* value)
{
    if (!IsKey(key, "bool:") || !value)
        return kTarnBadParameter;
    const auto found = Theme().Boolean(key);
    if (!found)
        return kTarnNoSuchValue;
    *value = *found;
    return kTarnNoError;
}

TARNResult TarnThemeInstallVorelleTheme()
{
    Theme().InstallApplicationTheme(kTarnThemeTextBrushes, kTarnThemeTextFonts);
    return kTarnNoError;
}

TARNResult TarnThemeGetFont(const char* key, TarnFontDefinition* font)
{
    if (!IsKey(key, "font:") || !font)
        return kTarnBadParameter;
    // The names handed out point into the store's own entry, so they are good only while that
    // entry stands unchanged; a caller that keeps them longer must copy them.
    const tarn::ThemeFont* found = Theme().Font(key);
    if (!found)
        return kTarnNoSuchValue;
    *font = {found->size, found->faceName.c_str(), found->secondName.c_str()};
    return kTarnNoError;
}

TARNResult TarnThemeChangeFont(const char* key, const TarnFontDefinition* font)
{
    // Written as `!(size > 0)`, the test refuses a NaN as well as zero and negative sizes.
    if (!IsKey(key, "font:") || !font || !(font->size > 0))
        return kTarnBadParameter;
    Theme().SetFont(key,
                    {font->size, font->faceName ? font->faceName : u"", font->secondName ? font->secondName : u""});
    return kTarnNoError;
}

TARNResult TarnThemeGetBrushDefinition(const char* key, TarnBrushDefinition* brush)
{
    if (!IsKey(key, "brush:") || !brush)
        return kTarnBadParameter;
    // As with fonts, `value` is borrowed from the stored brush.
    const tarn::ThemeBrush* found = Theme().Brush(key);
    if (!found)
        return kTarnNoSuchValue;
    *brush = {found->kind, found->flag, found->value.c_str(), found->word, found->real};
    return kTarnNoError;
}

TARNResult TarnThemeChangeBrushDefinition(const char* key, const TarnBrushDefinition* brush)
{
    if (!IsKey(key, "brush:") || !brush)
        return kTarnBadParameter;
    Theme().SetBrush(key, {brush->kind, brush->flag, brush->value ? brush->value : "", brush->word, brush->real});
    return kTarnNoError;
}

TARNResult TarnThemeChangeString(const char* key, const char16_t* text)
{
    if (!IsKey(key, "string:") || !text)
        return kTarnBadParameter;
    Theme().SetString(key, text);
    return kTarnNoError;
}
