#pragma once

// The text form of a palette-layout bookmark, our own: a first line "tarn-bookmark 1", then one line to a widget,
// indented by one space for each level, with its kind, its numbers and, in double quotes, its host data in UTF-8
// with \\, \" and \n escaped. Reading trusts nothing: a line that does not parse, a jump of more than one level or a
// number that is not one gives no bookmark at all.

#include "platform/tarn/bookmarks/BookmarkNode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

class BookmarkText {
public:
    [[nodiscard]] static std::string Write(const std::vector<BookmarkNode>& docks);
    [[nodiscard]] static std::optional<std::vector<BookmarkNode>> Read(std::string_view text);
};

} // namespace tarn
