/*
 * Serves user interface texts through plain functions over two handles. A lookup splits the
 * resource string into key and fallback, asks the dictionary, and uses the unescaped fallback when
 * the key is absent. The resulting handle is then measured and copied out as UTF-16 or bytes, with
 * sizes that count the terminator. A handle without a dictionary or a value is accepted and acts
 * as an empty one.
 */
#include "libs/localized_strings/LocalizedStrings.h"

#include "libs/localized_strings/Dictionary.h"
#include "libs/localized_strings/DictionaryPlatformProcs.h"
#include "libs/localized_strings/DictionaryReader.h"
#include "libs/localized_strings/UnescapeLocalizedText.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

using namespace hollin_private;

namespace {

struct SplitKey {
    std::string_view key;
    std::string_view fallback;
};

/// The dictionary key between the `$$$` and the first `=`, and the fallback after it. A key that opens with `$` but
/// not with `$$$` is no key.
std::optional<SplitKey> Split(const char* resource)
{
    if (!resource || !*resource)
        return std::nullopt;
    // "$$$/Menu/Open=Open" splits into the key "/Menu/Open" and the fallback "Open"; later equals
    // signs belong to the fallback.
    std::string_view text = resource;
    if (text.starts_with('$')) {
        if (!text.starts_with("$$$"))
            return std::nullopt;
        text.remove_prefix(3);
    }
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return SplitKey{text, {}};
    return SplitKey{text.substr(0, equals), text.substr(equals + 1)};
}

/// Without an encoding, fallbacks are taken as UTF-8, which keys written in the code are, and as Latin-1 when they
/// are not UTF-8.
std::u16string WidenFallback(std::string_view fallback, const uint32_t* encoding)
{
    // Selector 0 is treated like null here, and so does not lead to the ANSI code page.
    if (encoding && *encoding != 0) {
        GrowableUTF16Buffer buffer;
        ConvertToUTF16Buffer(fallback, buffer, encoding);
        return buffer.units.substr(0, buffer.length);
    }
    if (const auto decoded = DecodeStrictUTF8(fallback))
        return *decoded;
    std::u16string units(fallback.size(), u'\0');
    // A Latin-1 byte is its own code point, so 0xE9 becomes U+00E9; the cast keeps it from
    // sign-extending.
    for (size_t i = 0; i < fallback.size(); ++i)
        units[i] = static_cast<unsigned char>(fallback[i]);
    return units;
}

} // namespace

// Defaulted here because destroying the dictionary needs its complete type.
DictionaryHandle::DictionaryHandle() = default;
DictionaryHandle::~DictionaryHandle() = default;
DictionaryHandle::DictionaryHandle(DictionaryHandle&&) noexcept = default;
DictionaryHandle& DictionaryHandle::operator=(DictionaryHandle&&) noexcept = default;

void CreateDictionary(DictionaryHandle& handle)
{
    handle.dictionary = std::make_unique<Dictionary>();
}

void DeleteDictionary(DictionaryHandle& handle)
{
    handle.dictionary.reset();
}

void LoadDictionaryFromStream(DictionaryHandle& handle, std::istream* stream)
{
    if (handle.dictionary)
        handle.dictionary->LoadDictionaryFromStream(stream);
}

uint32_t GetDictionaryEntryCount(const DictionaryHandle& handle)
{
    return handle.dictionary ? handle.dictionary->EntryCount() : 0;
}

bool IsDictionaryValid(const DictionaryHandle& handle)
{
    return handle.dictionary && handle.dictionary->IsValid();
}

bool DictionaryHasKey(const DictionaryHandle& handle, const char* key)
{
    const auto split = Split(key);
    return split && handle.dictionary && handle.dictionary->HasKey(split->key);
}

void LookupLocalizedString(const DictionaryHandle& handle, LocalizedStringHandle& result, const char* key,
                           const uint32_t* encoding)
{
    // Set first so that a rejected key or a missing fallback leaves an empty text rather than the
    // handle's old one.
    result.value = EmptyValue();
    const auto split = Split(key);
    if (!split)
        return;
    if (handle.dictionary)
        if (auto found = handle.dictionary->Find(split->key)) {
            // An empty translation counts as found and suppresses the fallback. Unlike a fallback,
            // the text is not unescaped here.
            result.value = std::move(*found);
            return;
        }
    if (!split->fallback.empty())
        result.value = MakeLocalizedStringValue(UnescapeLocalizedText(WidenFallback(split->fallback, encoding)));
}

void DeleteLocalizedStringHandle(LocalizedStringHandle& handle)
{
    handle.value.reset();
}

namespace {

std::u16string_view TextOf(const LocalizedStringHandle& handle)
{
    return handle.value ? std::u16string_view(handle.value->units) : std::u16string_view();
}

} // namespace

bool IsLocalizedStringEmpty(const LocalizedStringHandle& handle)
{
    return TextOf(handle).empty();
}

uint32_t GetLocalizedStringUTF16Size(const LocalizedStringHandle& handle)
{
    return static_cast<uint32_t>(TextOf(handle).size()) + 1;
}

void CopyLocalizedStringToUTF16(const LocalizedStringHandle& handle, char16_t* buffer, uint32_t units, bool raise)
{
    if (!buffer || units == 0)
        throw ErrCodeException(ErrCodeException::kBufferTooSmall);
    const std::u16string_view text = TextOf(handle);
    // Five units of text into a buffer of 4 copy 3, which leaves index 3 for the terminator.
    const size_t copied = std::min<size_t>(text.size() + 1, units) - 1;
    std::copy_n(text.data(), copied, buffer);
    buffer[copied] = u'\0';
    // Checked after the copy, so even a caller who gets the exception has a cut, terminated text.
    if (raise && units < text.size() + 1)
        throw ErrCodeException(ErrCodeException::kBufferTooSmall);
}

uint32_t GetLocalizedStringByteSize(const LocalizedStringHandle& handle, const uint32_t* encoding)
{
    return ByteSizeOf(TextOf(handle), encoding);
}

void CopyLocalizedStringToBytes(const LocalizedStringHandle& handle, char* buffer, uint32_t size, bool raise,
                                const uint32_t* encoding)
{
    if (!buffer || size == 0)
        throw ErrCodeException(ErrCodeException::kBufferTooSmall);
    try {
        // One byte is held back for the terminator. With a size of 1, a text that is not empty
        // meets capacity 0 and throws.
        const uint32_t written = ConvertFromUTF16(TextOf(handle), buffer, size - 1, encoding);
        buffer[written] = '\0';
    } catch (const ErrCodeException& error) {
        // Part of a character is worse than none, so a text that does not fit leaves the buffer empty.
        buffer[0] = '\0';
        // Without raise, a text that is too long is silently given up as empty, but other
        // conversion failures still reach the caller.
        if (raise || error.Code() != ErrCodeException::kBufferTooSmall)
            throw;
    }
}

void ExpandTrailingEllipsis(LocalizedStringHandle& handle)
{
    const std::u16string_view text = TextOf(handle);
    if (text.empty() || text.back() != u'\u2026')
        return;
    // The part before the ellipsis is copied before handle.value is replaced, because text points
    // into the old value.
    std::u16string expanded(text.substr(0, text.size() - 1));
    expanded += u"...";
    handle.value = MakeLocalizedStringValue(expanded);
}
