/*
 * Turns marked-up menu titles into text to draw and an access key, and splits joined titles and
 * paths into parts. Show does the reading of "&" for AccessKeyOf and VisibleTitle, and Escaped
 * writes names so that Show gives them back unchanged. The functions keep no state between calls.
 */
#include "hostlib/menus/MenuTitle.h"

#include "platform/lumo/core/Unicode.h"

#include <unicode/uchar.h>

namespace menutitle {

Shown Show(std::u16string_view title)
{
    Shown shown;
    for (std::size_t i = 0; i < title.size(); ++i) {
        // An "&" at the very end has nothing to mark and stays as text. The first mark wins: "A&&B
        // &Cut" gives "A&B Cut" with accessKey 4.
        if (title[i] == u'&' && i + 1 < title.size()) {
            ++i;
            if (title[i] != u'&' && shown.accessKey == std::u16string::npos)
                shown.accessKey = shown.text.size();
        }
        shown.text.push_back(title[i]);
    }
    return shown;
}

std::u16string Escaped(std::u16string_view name)
{
    std::u16string escaped;
    escaped.reserve(name.size());
    for (const char16_t character : name) {
        if (character == u'&')
            escaped.push_back(u'&');
        escaped.push_back(character);
    }
    return escaped;
}

char16_t UpperCase(char16_t character)
{
    return static_cast<char16_t>(u_toupper(character));
}

char16_t AccessKeyOf(std::u16string_view title)
{
    const Shown shown = Show(title);
    return shown.accessKey == std::u16string::npos ? char16_t{} : UpperCase(shown.text[shown.accessKey]);
}

std::string VisibleTitle(std::string_view title)
{
    std::string text = lumocore::ToUTF8(Show(lumocore::ToUTF16(title)).text);
    // The text is UTF-8 here, so the sizes are bytes. Both forms are tried in turn, and each comes
    // off at most once.
    for (const std::string_view ellipsis : {"...", "\u2026"})
        if (text.ends_with(ellipsis))
            text.resize(text.size() - ellipsis.size());
    return text;
}

namespace {

std::string Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace

std::vector<std::string> SplitTitles(std::string_view titles)
{
    std::vector<std::string> parts;
    while (true) {
        const auto arrow = titles.find('>');
        // Without an arrow this takes the rest, so "" gives one empty part and "A >" gives "A" and
        // "".
        parts.push_back(Trimmed(titles.substr(0, arrow)));
        if (arrow == std::string_view::npos)
            return parts;
        titles.remove_prefix(arrow + 1);
    }
}

std::vector<std::string> SplitPath(std::string_view path)
{
    std::vector<std::string> parts;
    // Unlike SplitTitles, "" gives no parts and a final ":" adds none: "Main:File:" gives "Main"
    // and "File".
    while (!path.empty()) {
        const auto colon = path.find(':');
        parts.emplace_back(path.substr(0, colon));
        if (colon == std::string_view::npos)
            break;
        path.remove_prefix(colon + 1);
    }
    return parts;
}

} // namespace menutitle
