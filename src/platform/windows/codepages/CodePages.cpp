/*
 * Converts text between UTF-16 and Windows code pages through ICU, and answers a few locale
 * questions in Windows terms. Both conversions check their arguments, open a fresh converter,
 * build the whole result in a string and hand it to Deliver, so a call that only measures does the
 * same work as one that copies. Failures go through Fail, which leaves the error code for the
 * calling thread and gives the 0 that callers test for. CP_ACP is fixed here, while GetLocaleInfoW
 * looks up a code page by the locale's language.
 */
#include "platform/windows/codepages/CodePages.h"

#include "platform/windows/core/LastError.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unicode/ucnv.h>
#include <unicode/uloc.h>
#include <unicode/utf16.h>

namespace {

struct CodePageName {
    UINT codePage;
    const char* converter; ///< ICU's name for it.
};

constexpr std::array kCodePages{
    CodePageName{437, "ibm-437"},       CodePageName{850, "ibm-850"},       CodePageName{874, "windows-874"},
    CodePageName{932, "windows-932"},   CodePageName{936, "windows-936"},   CodePageName{949, "windows-949"},
    CodePageName{950, "windows-950"},   CodePageName{1250, "windows-1250"}, CodePageName{1251, "windows-1251"},
    CodePageName{1252, "windows-1252"}, CodePageName{1253, "windows-1253"}, CodePageName{1254, "windows-1254"},
    CodePageName{1255, "windows-1255"}, CodePageName{1256, "windows-1256"}, CodePageName{1257, "windows-1257"},
    CodePageName{1258, "windows-1258"}, CodePageName{10000, "macintosh"},   CodePageName{20127, "US-ASCII"},
    CodePageName{28591, "ISO-8859-1"},  CodePageName{28605, "ISO-8859-15"}, CodePageName{CP_UTF8, "UTF-8"},
};

constexpr UINT kAnsiCodePage = 1252;

using Converter = std::unique_ptr<UConverter, void (*)(UConverter*)>;

/// A converter that stops at what it cannot convert, or none for an unknown code page.
Converter Open(UINT codePage)
{
    // CP_ACP has no entry in the table, so it has to be replaced before the search.
    if (codePage == CP_ACP)
        codePage = kAnsiCodePage;
    for (const auto& entry : kCodePages) {
        if (entry.codePage != codePage)
            continue;
        UErrorCode status = U_ZERO_ERROR;
        // The converter is owned from the start, so each way out closes it. If ucnv_open fails the
        // pointer is null and the deleter is not run.
        Converter converter(ucnv_open(entry.converter, &status), ucnv_close);
        if (U_FAILURE(status))
            return {nullptr, ucnv_close};
        // ICU would otherwise put in substitutes silently. Stopping lets the two conversions see
        // each failure and choose between an error and their own replacement.
        ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        return converter;
    }
    return {nullptr, ucnv_close};
}

int Fail(DWORD error)
{
    SetLastError(error);
    return 0;
}

/// Copies the result out, or only measures it, as the capacity says.
template <typename Char>
int Deliver(const std::basic_string<Char>& converted, Char* result, int capacity)
{
    const auto size = static_cast<int>(converted.size());
    // Nothing is written here, so result may be null. The size includes a terminator only if the
    // converted text had one.
    if (capacity == 0)
        return size;
    // A result that does not fit is refused whole; the caller's buffer stays untouched.
    if (capacity < size)
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(result, converted.data(), converted.size() * sizeof(Char));
    return size;
}

/// Converts one code point; false if the code page has no character for it.
bool FromCodePoint(UConverter* converter, const UChar* units, int count, std::string& out)
{
    char buffer[8];
    UErrorCode status = U_ZERO_ERROR;
    ucnv_resetFromUnicode(converter);
    // A code point without a mapping stops the converter and shows up as a failure status, and out
    // is left as it was.
    const auto length = ucnv_fromUChars(converter, buffer, sizeof buffer, units, count, &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING)
        return false;
    out.append(buffer, length);
    return true;
}

std::string_view LanguageOf(LCID locale)
{
    // The returned view points into this buffer, so it holds only until the same thread calls
    // again. Copy the name if it must last longer.
    static thread_local char name[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    const auto length = uloc_getLocaleForLCID(locale, name, sizeof name, &status);
    if (U_FAILURE(status) || length <= 0)
        return "en";
    return std::string_view(name, length);
}

/// What Windows would take as the ANSI code page of a locale.
UINT AnsiCodePageOf(std::string_view locale)
{
    struct Entry {
        std::string_view prefix;
        UINT codePage;
    };
    // The first matching prefix wins, so the longer Chinese entries must stay before plain "zh":
    // "zh_TW" gives 950, while "zh_CN" passes them and gives 936.
    static constexpr std::array kEntries{
        Entry{"ja", 932},  Entry{"zh_TW", 950}, Entry{"zh_HK", 950}, Entry{"zh_Hant", 950}, Entry{"zh", 936},
        Entry{"ko", 949},  Entry{"th", 874},    Entry{"ru", 1251},   Entry{"uk", 1251},     Entry{"bg", 1251},
        Entry{"be", 1251}, Entry{"sr", 1251},   Entry{"mk", 1251},   Entry{"pl", 1250},     Entry{"cs", 1250},
        Entry{"sk", 1250}, Entry{"hu", 1250},   Entry{"sl", 1250},   Entry{"hr", 1250},     Entry{"ro", 1250},
        Entry{"el", 1253}, Entry{"tr", 1254},   Entry{"he", 1255},   Entry{"ar", 1256},     Entry{"fa", 1256},
        Entry{"lt", 1257}, Entry{"lv", 1257},   Entry{"et", 1257},   Entry{"vi", 1258},
    };
    for (const auto& entry : kEntries)
        if (locale.starts_with(entry.prefix))
            return entry.codePage;
    return kAnsiCodePage;
}

} // namespace

UINT GetACP()
{
    return kAnsiCodePage;
}

BOOL IsValidCodePage(UINT codePage)
{
    // The page must be in the table and ICU must be able to open it. CP_ACP is excluded first
    // because Open would accept it.
    return codePage != CP_ACP && Open(codePage) != nullptr;
}

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int length, LPWSTR result, int capacity)
{
    if (!text || length == 0 || length < -1 || capacity < 0 || (capacity > 0 && !result))
        return Fail(ERROR_INVALID_PARAMETER);
    const auto converter = Open(codePage);
    if (!converter)
        return Fail(ERROR_INVALID_PARAMETER);
    // The terminator is converted like any other character, so "abc" with length -1 is 4 bytes and
    // yields 4 units.
    const auto size = length == -1 ? static_cast<int>(std::strlen(text)) + 1 : length;

    std::u16string converted;
    const char* source = text;
    const char* const end = text + size;
    while (source < end) {
        UChar buffer[256];
        UChar* target = buffer;
        UErrorCode status = U_ZERO_ERROR;
        // ICU moves source and target forward itself, so the next round goes on where this one
        // stopped.
        ucnv_toUnicode(converter.get(), &target, buffer + std::size(buffer), &source, end, nullptr, TRUE, &status);
        converted.append(buffer, target);
        if (status == U_BUFFER_OVERFLOW_ERROR)
            continue;
        if (U_SUCCESS(status))
            break;
        // No other flag is looked at; MB_PRECOMPOSED changes nothing.
        if (flags & MB_ERR_INVALID_CHARS)
            return Fail(ERROR_NO_UNICODE_TRANSLATION);
        // The bad bytes have been read; each sequence becomes one replacement character.
        converted += u'\xFFFD';
        // Clears the error state so that conversion resumes after the bad bytes. In UTF-8, 'a',
        // 0xFF, 'b' becomes 'a', U+FFFD, 'b'.
        ucnv_resetToUnicode(converter.get());
    }
    return Deliver(converted, result, capacity);
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int length, char* result, int capacity,
                        const char* defaultCharacter, BOOL* usedDefault)
{
    if (!text || length == 0 || length < -1 || capacity < 0 || (capacity > 0 && !result))
        return Fail(ERROR_INVALID_PARAMETER);
    if (codePage == CP_UTF8 && (defaultCharacter || usedDefault))
        return Fail(ERROR_INVALID_PARAMETER);
    const auto converter = Open(codePage);
    if (!converter)
        return Fail(ERROR_INVALID_PARAMETER);
    const auto size = length == -1 ? static_cast<int>(std::char_traits<char16_t>::length(text)) + 1 : length;
    const char fallback = defaultCharacter ? *defaultCharacter : '?';
    // Cleared only once the arguments have passed, and set again below if the fallback is used.
    if (usedDefault)
        *usedDefault = FALSE;

    std::string converted;
    for (int i = 0; i < size;) {
        const auto start = i;
        UChar32 codePoint;
        // Moves i by one unit, or by two for a surrogate pair; an unpaired surrogate comes out as
        // itself and is caught below. A pair without a mapping therefore costs one fallback, not
        // two.
        U16_NEXT(text, i, size, codePoint);
        if (!U_IS_SURROGATE(codePoint) && FromCodePoint(converter.get(), text + start, i - start, converted))
            continue;
        if (codePage == CP_UTF8) {
            if (flags & WC_ERR_INVALID_CHARS)
                return Fail(ERROR_NO_UNICODE_TRANSLATION);
            // U+FFFD in UTF-8, the counterpart of the replacement in MultiByteToWideChar.
            converted += "\xEF\xBF\xBD";
            continue;
        }
        converted += fallback;
        if (usedDefault)
            *usedDefault = TRUE;
    }
    return Deliver(converted, result, capacity);
}

LCID GetUserDefaultLCID()
{
    const auto lcid = uloc_getLCID(uloc_getDefault());
    return lcid ? lcid : 0x0409;
}

HKL GetKeyboardLayout(DWORD /*thread*/)
{
    // The language goes into both halves: 0x0409 becomes 0x04090409.
    const auto language = GetUserDefaultLCID() & 0xFFFF;
    return reinterpret_cast<HKL>(static_cast<std::uintptr_t>(language | language << 16));
}

int GetLocaleInfoW(LCID locale, DWORD item, LPWSTR result, int capacity)
{
    if (item != LOCALE_IDEFAULTANSICODEPAGE || capacity < 0 || (capacity > 0 && !result))
        return Fail(ERROR_INVALID_PARAMETER);
    // The number is returned as text: a locale that ICU names "ja_JP" gives 932, so "932" and its
    // terminator make 4 units. Languages not in the table give 1252.
    const auto digits = std::to_string(AnsiCodePageOf(LanguageOf(locale)));
    std::u16string text(digits.begin(), digits.end());
    text += u'\0';
    return Deliver(text, result, capacity);
}
