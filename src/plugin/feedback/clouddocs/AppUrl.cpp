#include "plugin/feedback/clouddocs/AppUrl.h"

#include <optional>

namespace app_url {
namespace {

bool IsSchemeCharacter(char c, bool first)
{
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (first)
        return letter;
    return letter || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

/// The length of the scheme that `url` starts with, up to its colon; none when it starts with no scheme.
std::optional<std::size_t> SchemeLength(std::string_view url)
{
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] == ':')
            return i > 0 ? std::optional(i) : std::nullopt;
        if (!IsSchemeCharacter(url[i], i == 0))
            return std::nullopt;
    }
    return std::nullopt;
}

/// The host of an authority: without the user before an `@` and the port after a `:`.
std::string_view HostOf(std::string_view authority)
{
    if (const auto at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    return authority.substr(0, authority.find(':'));
}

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

bool StartsPair(char c)
{
    return c == '?' || c == '&';
}

} // namespace

UrlParts DecomposeUrl(std::string_view url)
{
    UrlParts parts;
    if (const auto hash = url.find('#'); hash != std::string_view::npos) {
        parts.fragment = url.substr(hash + 1);
        url = url.substr(0, hash);
    }
    if (const auto question = url.find('?'); question != std::string_view::npos) {
        parts.query = url.substr(question + 1);
        url = url.substr(0, question);
    }
    if (const auto scheme = SchemeLength(url)) {
        parts.scheme = url.substr(0, *scheme);
        url.remove_prefix(*scheme + 1);
        if (url.starts_with("//")) {
            url.remove_prefix(2);
            const auto slash = std::min(url.find('/'), url.size());
            parts.host = HostOf(url.substr(0, slash));
            url.remove_prefix(slash);
        }
    }
    parts.path = url;
    return parts;
}

std::string DecodeURI(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low < 0) {
            decoded += text[i];
            continue;
        }
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

void ParseUrlQuery(std::string_view query, ParameterMap& map)
{
    // Each search starts where the last pair ended and tries every later position. The key of a pair reaches the
    // first `=` after its start, so every start before that `=` shares its value: when the value is empty, none of
    // them makes a pair and the search goes on past the `=`.
    std::size_t start = 0;
    while (start < query.size()) {
        const std::size_t equals = query.find('=', start);
        if (equals == std::string_view::npos)
            return;
        if (start == equals) {
            ++start;
            continue;
        }
        const std::size_t valueEnd = std::min(query.find('&', equals + 1), query.size());
        if (valueEnd == equals + 1) {
            start = equals + 1;
            continue;
        }
        // A leading `?` or `&` belongs to the pair only when a key of at least one character follows it.
        const std::size_t keyStart = StartsPair(query[start]) && equals > start + 1 ? start + 1 : start;
        map.insert_or_assign(std::string(query.substr(keyStart, equals - keyStart)),
                             std::string(query.substr(equals + 1, valueEnd - equals - 1)));
        start = valueEnd;
    }
}

} // namespace app_url
