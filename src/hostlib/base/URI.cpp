#include "hostlib/base/URI.h"

#include "platform/lumo/core/Unicode.h"

#include <string_view>

namespace {

bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
           || c == '_' || c == '~';
}

/// The UTF-8 text with every byte that is neither unreserved nor among `allowed` written as %XX.
std::string Encode(const std::u16string& text, std::string_view allowed)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::string utf8 = lumocore::ToUTF8(text);
    std::string encoded;
    encoded.reserve(utf8.size());
    for (const char byte : utf8) {
        const auto c = static_cast<unsigned char>(byte);
        if (IsUnreserved(c) || allowed.find(byte) != std::string_view::npos) {
            encoded += byte;
            continue;
        }
        encoded += '%';
        encoded += kHex[c >> 4];
        encoded += kHex[c & 0xF];
    }
    return encoded;
}

constexpr std::string_view kSubDelimiters = "!$&'()*+,;=";

} // namespace

void URI::SetComponent(Component component, std::u16string value)
{
    components_.at(component) = std::move(value);
}

const std::u16string& URI::GetComponent(Component component) const
{
    return components_.at(component);
}

std::string URI::GetURI() const
{
    std::string uri;
    const std::u16string& scheme = components_[kScheme];
    if (!scheme.empty())
        uri += Encode(scheme, "+.-") + ":";
    const std::u16string& authority = components_[kAuthority];
    if (!authority.empty() || scheme == u"file")
        uri += "//" + Encode(authority, std::string(kSubDelimiters) + ":@[]");
    uri += Encode(components_[kPath], std::string(kSubDelimiters) + ":@/");
    if (!components_[kQuery].empty())
        uri += "?" + Encode(components_[kQuery], std::string(kSubDelimiters) + ":@/?");
    if (!components_[kFragment].empty())
        uri += "#" + Encode(components_[kFragment], std::string(kSubDelimiters) + ":@/?");
    return uri;
}
