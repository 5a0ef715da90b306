#pragma once

#include "platform/js/Types.h"

#include <string>
#include <string_view>

namespace js {

/// An engine string, released when the last copy goes. Text in and out is UTF-8 or UTF-16; a NUL is a character
/// like any other.
class String {
public:
    explicit String(std::string_view utf8);
    explicit String(std::u16string_view utf16);
    /// Takes over a string that the engine handed out with a reference of its own.
    [[nodiscard]] static String Adopt(JSStringRef string);

    String(const String& other);
    String& operator=(const String& other);
    String(String&& other) noexcept;
    String& operator=(String&& other) noexcept;
    ~String();

    [[nodiscard]] JSStringRef Get() const { return string_; }
    [[nodiscard]] std::u16string_view Utf16() const;
    [[nodiscard]] std::string Utf8() const;

private:
    String() = default;

    JSStringRef string_ = nullptr;
};

} // namespace js
