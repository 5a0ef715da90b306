/*
 * Wraps the system's two conversion functions in measure-then-convert pairs: a caller asks for the
 * size, provides that much room and converts. ConvertToUTF16Buffer runs both steps for a growing
 * buffer. A failed system call shows in the result when measuring but throws when converting.
 * Empty texts are answered early, because the system functions reject a length of 0.
 */
#include "libs/localized_strings/DictionaryPlatformProcs.h"

#include "libs/localized_strings/ErrCodeException.h"
#include "platform/windows/codepages/CodePages.h"
#include "platform/windows/core/LastError.h"

#include <limits>

namespace hollin_private {

namespace {

[[noreturn]] void ThrowForLastError()
{
    // Must run straight after the failed call, before another system call can change the last
    // error.
    throw ErrCodeException(GetLastError() == ERROR_INSUFFICIENT_BUFFER ? ErrCodeException::kBufferTooSmall
                                                                       : ErrCodeException::kConversionFailed);
}

int ClampedLength(size_t length)
{
    // The system takes lengths as int, where a larger value could turn negative, and -1 would mean
    // a zero-terminated text.
    if (length > static_cast<size_t>(std::numeric_limits<int>::max()))
        throw ErrCodeException(ErrCodeException::kConversionFailed);
    return static_cast<int>(length);
}

} // namespace

unsigned CodePageOf(const uint32_t* encoding)
{
    return encoding && *encoding == kEncodingUTF8 ? CP_UTF8 : CP_ACP;
}

uint32_t UTF16SizeOf(std::string_view text, const uint32_t* encoding)
{
    if (text.empty())
        return 0;
    const int size = MultiByteToWideChar(CodePageOf(encoding), 0, text.data(), ClampedLength(text.size()), nullptr, 0);
    return size > 0 ? static_cast<uint32_t>(size) : 0;
}

void ConvertToUTF16(std::string_view text, char16_t* result, uint32_t capacity, const uint32_t* encoding)
{
    if (text.empty())
        return;
    if (capacity == 0) // A capacity of 0 would only measure.
        throw ErrCodeException(ErrCodeException::kBufferTooSmall);
    const int converted = MultiByteToWideChar(CodePageOf(encoding), 0, text.data(), ClampedLength(text.size()), result,
                                              ClampedLength(capacity));
    if (converted == 0)
        ThrowForLastError();
}

uint32_t ByteSizeOf(std::u16string_view text, const uint32_t* encoding)
{
    if (text.empty())
        return 1;
    const int size = WideCharToMultiByte(CodePageOf(encoding), 0, text.data(), ClampedLength(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    return static_cast<uint32_t>(size > 0 ? size : 0) + 1;
}

uint32_t ConvertFromUTF16(std::u16string_view text, char* result, uint32_t capacity, const uint32_t* encoding)
{
    if (text.empty())
        return 0;
    if (capacity == 0)
        throw ErrCodeException(ErrCodeException::kBufferTooSmall);
    const int written = WideCharToMultiByte(CodePageOf(encoding), 0, text.data(), ClampedLength(text.size()), result,
                                            ClampedLength(capacity), nullptr, nullptr);
    if (written == 0)
        ThrowForLastError();
    return static_cast<uint32_t>(written);
}

void ConvertToUTF16Buffer(std::string_view text, GrowableUTF16Buffer& buffer, const uint32_t* encoding)
{
    const uint32_t size = UTF16SizeOf(text, encoding);
    // A size of 0 means empty or failed, and the text itself tells which.
    if (size == 0 && !text.empty())
        throw ErrCodeException(ErrCodeException::kConversionFailed);
    size_t capacity = std::max<size_t>(buffer.units.size(), 1);
    // From 1 the capacity goes 2, 3, 4, 6, 9, 13. The +1 matters at the start, since 1 * 3 / 2 is
    // 1 again and the loop would not end.
    while (capacity < size)
        capacity = std::max(capacity + 1, capacity * 3 / 2);
    buffer.units.resize(capacity);
    ConvertToUTF16(text, buffer.units.data(), size, encoding);
    // The buffer may be larger than the text, so readers must cut it at this length.
    buffer.length = size;
}

} // namespace hollin_private
