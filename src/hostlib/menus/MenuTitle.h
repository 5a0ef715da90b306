#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Menu titles and paths. A title marks its access key with "&" ("&&" is an ampersand); a path joins the titles of
/// the menus above an item with ":", from the menu bar "Main" down, and ends in ":" when it names a sub-menu itself.
namespace menutitle {

struct Shown {
    std::u16string text;
    /// The index in `text` of the access key, or npos.
    std::size_t accessKey = std::u16string::npos;
};

/// The title as drawn, with its access key found.
[[nodiscard]] Shown Show(std::u16string_view title);
/// A name shown as it stands inside a title, such as a command's in "&Undo ^1": each "&" doubled, so that it marks no
/// access key.
[[nodiscard]] std::u16string Escaped(std::u16string_view name);
/// The access key, upper case, or 0.
[[nodiscard]] char16_t AccessKeyOf(std::u16string_view title);
/// The title as the driver and the state name it: without "&" and without a trailing ellipsis.
[[nodiscard]] std::string VisibleTitle(std::string_view title);
/// Visible titles joined by ">", as in "Window > Arrange > Tile", one a part.
[[nodiscard]] std::vector<std::string> SplitTitles(std::string_view titles);
[[nodiscard]] std::vector<std::string> SplitPath(std::string_view path);
/// The character in upper case, in any script, so that a typed key finds its title's access key in either case.
[[nodiscard]] char16_t UpperCase(char16_t character);

} // namespace menutitle
