#include "hostlib/base/URI.h"

#include "platform/lumo/core/Unicode.h"

#include <algorithm>
#include <cctype>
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

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::u16string Decode(std::string_view encoded)
{
    std::string bytes;
    bytes.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '%' && i + 2 < encoded.size()) {
            const int high = HexValue(encoded[i + 1]);
            const int low = HexValue(encoded[i + 2]);
            if (high >= 0 && low >= 0) {
                bytes += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        bytes += encoded[i];
    }
    if (!lumocore::IsValidUTF8(bytes))
        return lumocore::ToUTF16(encoded);
    return lumocore::ToUTF16(bytes);
}

/// A scheme begins with a letter and goes on with letters, digits, "+", "-" and ".".
bool IsScheme(std::string_view text)
{
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front())))
        return false;
    return std::ranges::all_of(
        text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; });
}

} // namespace

URI URI::FromString(std::string_view text)
{
    URI uri;
    if (const auto hash = text.find('#'); hash != std::string_view::npos) {
        uri.components_[kFragment] = Decode(text.substr(hash + 1));
        text = text.substr(0, hash);
    }
    if (const auto question = text.find('?'); question != std::string_view::npos) {
        uri.components_[kQuery] = Decode(text.substr(question + 1));
        text = text.substr(0, question);
    }
    if (const auto colon = text.find(':'); colon != std::string_view::npos && IsScheme(text.substr(0, colon))) {
        uri.components_[kScheme] = Decode(text.substr(0, colon));
        text = text.substr(colon + 1);
    }
    if (text.starts_with("//")) {
        text = text.substr(2);
        const auto slash = text.find('/');
        uri.components_[kAuthority] = Decode(text.substr(0, slash));
        text = slash == std::string_view::npos ? std::string_view() : text.substr(slash);
    }
    uri.components_[kPath] = Decode(text);
    return uri;
}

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
