/*
 * Loads a help page from a file and shows it as plain text in the label. `Navigate` cuts off the
 * query, reads the file whole and passes its contents through `TextOfPage`. That is one forward
 * scan over the bytes: hidden elements and tags are jumped over, entities are decoded, and all
 * that is left goes through a single lambda that folds white space. The conversion to UTF-16 comes
 * once, at the end.
 */
#include "plugin/touch/TouchHelpHost.h"

#include "platform/lumo/core/Unicode.h"

#include <cctype>

#include <array>
#include <fstream>
#include <utility>

namespace {

/// The page's contents, read whole into one buffer; none when it cannot be read.
std::optional<std::string> ReadWhole(const std::string& path)
{
    // Opening at the end makes `tellg` give the size; binary mode keeps that size equal to the
    // bytes that `read` delivers.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    const std::streamoff size = file.tellg();
    if (size < 0)
        return std::nullopt;
    std::string contents(static_cast<std::size_t>(size), '\0');
    file.seekg(0);
    // A short read counts as a failure, so no zero-filled tail is returned. An empty file reads as
    // an empty string, not as none.
    if (!file.read(contents.data(), size))
        return std::nullopt;
    return contents;
}

// Only `text` is lowered, so `prefix` has to be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    // The cast matters for bytes above 127: `std::tolower` is undefined for negative values other
    // than EOF.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

/// Where the element that opens at `at` ends, for the elements whose contents are no text of the page.
std::size_t SkipHiddenElement(std::string_view html, std::size_t at)
{
    // The opening strings leave out the ">", so a tag with attributes matches too.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kHidden{{
        {"<head", "</head>"},
        {"<script", "</script>"},
        {"<style", "</style>"},
    }};
    for (const auto& [open, close] : kHidden) {
        if (!StartsWithNoCase(html.substr(at), open))
            continue;
        for (std::size_t end = at; end < html.size(); ++end)
            if (StartsWithNoCase(html.substr(end), close))
                return end + close.size();
        // An element that is never closed hides the rest of the page.
        return html.size();
    }
    // Tells the caller that no hidden element opens here, as distinct from one that runs to the
    // end.
    return std::string_view::npos;
}

// Appends what the entity stands for and returns the position after it: at "&lt;b" it adds "<" and
// moves on by 4. For an entity outside the table only the "&" is taken, so "&copy;" stays as
// written.
std::size_t ReadEntity(std::string_view html, std::size_t at, std::string& text)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kEntities{{
        {"&lt;", "<"},
        {"&gt;", ">"},
        {"&amp;", "&"},
        {"&quot;", "\""},
        {"&#39;", "'"},
        {"&nbsp;", " "},
    }};
    for (const auto& [entity, meaning] : kEntities)
        if (html.substr(at, entity.size()) == entity) {
            text += meaning;
            return at + entity.size();
        }
    text += '&';
    return at + 1;
}

} // namespace

TouchHelpHost::TouchHelpHost()
{
    SetNodeId("Touch Help");
}

bool TouchHelpHost::Navigate(const std::string& url)
{
    url_ = url;
    // Without a "?", `find` gives npos and the whole string is the path.
    const std::string path = url.substr(0, url.find('?'));
    const auto page = ReadWhole(path);
    SetText(page ? TextOfPage(*page) : std::u16string{});
    return page.has_value();
}

std::u16string TouchHelpHost::TextOfPage(std::string_view html)
{
    std::string text;
    text.reserve(html.size());
    // A space is only noted here and written before the next visible character, so the text
    // neither begins nor ends with one: "<p>One </p> <p>two</p>" gives "One two".
    bool space = false;
    const auto add = [&](char c) {
        const bool white = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (white) {
            space = !text.empty();
            return;
        }
        if (space)
            text += ' ';
        space = false;
        text += c;
    };
    std::size_t at = 0;
    while (at < html.size()) {
        const char c = html[at];
        if (c == '<') {
            // Tried before the plain tag; otherwise only the "<script>" tag itself would go and
            // the script would show as text.
            if (const std::size_t end = SkipHiddenElement(html, at); end != std::string_view::npos) {
                at = end;
                continue;
            }
            const std::size_t close = html.find('>', at);
            // A "<" with no ">" after it swallows the rest of the page.
            at = close == std::string_view::npos ? html.size() : close + 1;
            // A tag parts the words on either side of it.
            space = !text.empty();
            continue;
        }
        if (c == '&') {
            std::string entity;
            at = ReadEntity(html, at, entity);
            // Decoded characters pass through `add`, so "&nbsp;" folds with the blanks around it.
            // They are not scanned again: "&lt;b&gt;" shows as "<b>" and is not taken for a tag.
            for (const char e : entity)
                add(e);
            continue;
        }
        add(c);
        ++at;
    }
    return lumocore::ToUTF16(text);
}
