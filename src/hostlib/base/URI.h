#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// An address made of its components, as RFC 3986 names them; `GetURI` writes it with each component
/// percent-encoded where it must be.
class URI {
public:
    enum Component : std::int32_t { kScheme = 0, kAuthority = 1, kPath = 2, kQuery = 3, kFragment = 4 };

    URI() = default;
    /// Splits the text into its components, each percent-decoded; a text without a scheme is all path. A "%" that
    /// does not begin two hexadecimal digits, or bytes that do not decode to UTF-8, are kept as they are.
    [[nodiscard]] static URI FromString(std::string_view text);

    void SetComponent(Component component, std::u16string value);
    [[nodiscard]] const std::u16string& GetComponent(Component component) const;

    /// "scheme://authority/path?query#fragment", without the parts that are empty; a "file" address always has its
    /// "//", as in "file:///home/a.png".
    [[nodiscard]] std::string GetURI() const;

    friend bool operator==(const URI&, const URI&) = default;

private:
    std::array<std::u16string, 5> components_;
};
