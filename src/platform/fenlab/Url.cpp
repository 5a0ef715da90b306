/*
 * Cuts a URL into its parts and undoes percent-escapes. The split works on the raw text and
 * decoding comes last, part by part, so an escaped separator such as "%2F" cannot move a boundary.
 * Nothing is kept between calls.
 */
#include "platform/fenlab/Url.h"

namespace fenlab {

namespace {

// Gives -1 for a character that is no hex digit, so a caller tests for >= 0 before it uses the
// value.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isSchemeChar(char c, bool first)
{
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (first)
        return letter;
    return letter || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

} // namespace

std::string DecodeURI(std::string_view text, int mode)
{
    static constexpr std::string_view kReserved = ";/?:@&=+$,#";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: a "%4" at the end is copied as it stands. "%41"
        // gives 4 * 16 + 1 = 65, an "A".
        if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            const char decoded = static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            if (mode == 0 && kReserved.find(decoded) != std::string_view::npos) {
                out.append(text.substr(i, 3));
            } else {
                out += decoded;
            }
            // With the loop's own step this passes all three characters, so decoded output is not
            // scanned again: "%2541" becomes "%41".
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

bool DecomposeUrl(std::string_view url, std::string& scheme, std::string& host, std::string& path, std::string& query,
                  std::string& fragment, bool decode)
{
    // The outputs are emptied before `url` is read, so it must not be a view of any of them.
    scheme.clear();
    host.clear();
    path.clear();
    query.clear();
    fragment.clear();

    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    for (size_t i = 0; i < colon; ++i) {
        if (!isSchemeChar(url[i], i == 0))
            return false;
    }
    std::string_view rest = url.substr(colon + 1);

    std::string_view fragmentPart;
    // The fragment is cut off first because it may hold a "?": in "a:b#c?d" it is "c?d", and there
    // is no query.
    if (const size_t hash = rest.find('#'); hash != std::string_view::npos) {
        fragmentPart = rest.substr(hash + 1);
        rest = rest.substr(0, hash);
    }
    std::string_view queryPart;
    if (const size_t question = rest.find('?'); question != std::string_view::npos) {
        queryPart = rest.substr(question + 1);
        rest = rest.substr(0, question);
    }
    std::string_view authority;
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const size_t slash = rest.find('/');
        authority = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
        // The last "@" counts: "a@b@h" leaves "h".
        if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
            authority.remove_prefix(at + 1);
    }

    scheme.assign(url.substr(0, colon));
    const auto part = [decode](std::string_view text) { return decode ? DecodeURI(text, 1) : std::string(text); };
    host = part(authority);
    path = part(rest);
    query = part(queryPart);
    fragment = part(fragmentPart);
    return true;
}

} // namespace fenlab
