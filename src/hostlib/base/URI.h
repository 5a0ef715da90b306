#pragma once

#include <array>
#include <cstdint>
#include <string>

/// An address made of its components, as RFC 3986 names them; `GetURI` writes it with each component
/// percent-encoded where it must be.
class URI {
public:
    enum Component : std::int32_t { kScheme = 0, kAuthority = 1, kPath = 2, kQuery = 3, kFragment = 4 };

    void SetComponent(Component component, std::u16string value);
    [[nodiscard]] const std::u16string& GetComponent(Component component) const;

    /// "scheme://authority/path?query#fragment", without the parts that are empty; a "file" address always has its
    /// "//", as in "file:///home/a.png".
    [[nodiscard]] std::string GetURI() const;

private:
    std::array<std::u16string, 5> components_;
};
