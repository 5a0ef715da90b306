#pragma once

#include "libs/localized_strings/ByteRunValue.h"
#include "libs/localized_strings/ErrCodeException.h"

#include <cstdint>
#include <iosfwd>
#include <memory>

/// The call surface of the localized-string dictionary: make one, feed it files, and translate resource strings of the
/// form `$$$/Key=Fallback`. A key that the dictionary lacks answers its fallback text, unescaped as a value would be.
///
/// An encoding selector points to a number: null or 0 is the system's ANSI code page, 1 is UTF-8. Nothing here
/// locks: a dictionary must not be loaded while it is read.
namespace hollin_private {
class Dictionary;
} // namespace hollin_private

struct DictionaryHandle {
    std::unique_ptr<hollin_private::Dictionary> dictionary;

    DictionaryHandle();
    ~DictionaryHandle();
    DictionaryHandle(DictionaryHandle&&) noexcept;
    DictionaryHandle& operator=(DictionaryHandle&&) noexcept;
};

/// A translation. Handles may share a value, which lives while any of them holds it.
struct LocalizedStringHandle {
    hollin_private::SharedValue value;
};

void CreateDictionary(DictionaryHandle& handle);
void DeleteDictionary(DictionaryHandle& handle);
/// Reads one file from a stream opened in binary mode and positioned at its start.
void LoadDictionaryFromStream(DictionaryHandle& handle, std::istream* stream);
[[nodiscard]] uint32_t GetDictionaryEntryCount(const DictionaryHandle& handle);
[[nodiscard]] bool IsDictionaryValid(const DictionaryHandle& handle);
/// The key may be bare (`/Dlg/OK`) or a whole resource string (`$$$/Dlg/OK=OK`).
[[nodiscard]] bool DictionaryHasKey(const DictionaryHandle& handle, const char* key);
void LookupLocalizedString(const DictionaryHandle& handle, LocalizedStringHandle& result, const char* key,
                           const uint32_t* encoding);

void DeleteLocalizedStringHandle(LocalizedStringHandle& handle);
[[nodiscard]] bool IsLocalizedStringEmpty(const LocalizedStringHandle& handle);
/// Code units with room for a terminator.
[[nodiscard]] uint32_t GetLocalizedStringUTF16Size(const LocalizedStringHandle& handle);
/// Copies what fits and a terminator; then, when `raise` is set and the text did not fit, throws 'BUFF'.
void CopyLocalizedStringToUTF16(const LocalizedStringHandle& handle, char16_t* buffer, uint32_t units, bool raise);
/// Bytes with room for a terminator.
[[nodiscard]] uint32_t GetLocalizedStringByteSize(const LocalizedStringHandle& handle, const uint32_t* encoding);
/// Converts into the buffer with a terminator. A text that does not fit throws 'BUFF' only when `raise` is set, and
/// leaves an empty string otherwise; a failed conversion always throws.
void CopyLocalizedStringToBytes(const LocalizedStringHandle& handle, char* buffer, uint32_t size, bool raise,
                                const uint32_t* encoding);
/// Spells a trailing U+2026 as three full stops, in this handle only.
void ExpandTrailingEllipsis(LocalizedStringHandle& handle);
