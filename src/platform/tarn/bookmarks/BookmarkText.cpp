#include "platform/tarn/bookmarks/BookmarkText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tarn {

namespace {

constexpr std::string_view kHeader = "tarn-bookmark 1";
constexpr std::size_t kMostLevels = 16;

std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::optional<std::u16string> FromUtf8(std::string_view text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0))
            return std::nullopt;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        i += extra + 1;
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string Quote(std::u16string_view data)
{
    std::string out = "\"";
    for (char c : ToUtf8(data)) {
        if (c == '\\' || c == '"')
            out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + '"';
}

/// The shortest text that reads back as the same number, so that a bookmark read and written again is the same.
std::string Number(double value)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

void WriteNode(const BookmarkNode& node, std::size_t level, std::string& out)
{
    out.append(level, ' ');
    out += node.kind;
    for (double number : node.numbers)
        out += ' ' + Number(number);
    out += ' ' + Quote(node.data) + '\n';
    for (const BookmarkNode& child : node.children)
        WriteNode(child, level + 1, out);
}

std::optional<std::string> Unquote(std::string_view quoted)
{
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
        return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        char c = quoted[i];
        if (c == '"')
            return std::nullopt;
        if (c == '\\') {
            if (i + 2 >= quoted.size())
                return std::nullopt;
            c = quoted[++i];
            if (c == 'n')
                c = '\n';
            else if (c != '\\' && c != '"')
                return std::nullopt;
        }
        out += c;
    }
    return out;
}

bool IsKnownKind(std::string_view kind)
{
    for (std::string_view known : {"dock", "tabpane", "barpane", "group", "palette", "controlbar", "toolbar"})
        if (kind == known)
            return true;
    return false;
}

std::optional<BookmarkNode> ParseLine(std::string_view line)
{
    const std::size_t quote = line.find('"');
    if (quote == std::string_view::npos)
        return std::nullopt;
    BookmarkNode node;
    const auto data = Unquote(line.substr(quote));
    if (!data)
        return std::nullopt;
    const auto wide = FromUtf8(*data);
    if (!wide)
        return std::nullopt;
    node.data = *wide;
    std::string_view words = line.substr(0, quote);
    bool first = true;
    while (!words.empty()) {
        const std::size_t space = words.find(' ');
        const std::string_view word = words.substr(0, space);
        words = space == std::string_view::npos ? std::string_view() : words.substr(space + 1);
        if (word.empty())
            continue;
        if (first) {
            node.kind = word;
            first = false;
            continue;
        }
        double number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
            return std::nullopt;
        node.numbers.push_back(number);
    }
    if (!IsKnownKind(node.kind))
        return std::nullopt;
    return node;
}

} // namespace

std::string BookmarkText::Write(const std::vector<BookmarkNode>& docks)
{
    std::string out(kHeader);
    out += '\n';
    for (const BookmarkNode& dock : docks)
        WriteNode(dock, 0, out);
    return out;
}

std::optional<std::vector<BookmarkNode>> BookmarkText::Read(std::string_view text)
{
    if (!text.starts_with(kHeader) || (text.size() > kHeader.size() && text[kHeader.size()] != '\n'))
        return std::nullopt;
    text.remove_prefix(std::min(text.size(), kHeader.size() + 1));
    std::vector<BookmarkNode> docks;
    // The open node at each level of the line being read.
    std::vector<std::vector<BookmarkNode>*> levels{&docks};
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty())
            continue;
        const std::size_t level = line.find_first_not_of(' ');
        if (level == std::string_view::npos || level >= levels.size() || level >= kMostLevels)
            return std::nullopt;
        auto node = ParseLine(line.substr(level));
        if (!node)
            return std::nullopt;
        levels.resize(level + 1);
        levels[level]->push_back(std::move(*node));
        levels.push_back(&levels[level]->back().children);
    }
    return docks;
}

} // namespace tarn
