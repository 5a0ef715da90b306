#pragma once

// One line of a palette-layout bookmark: what the widget is, its settings as numbers, the host's own data for a
// palette, bar or toolbar, and the widgets it holds.

#include <string>
#include <vector>

namespace tarn {

struct BookmarkNode {
    /// "dock", "tabpane", "barpane", "group", "palette", "controlbar" or "toolbar".
    std::string kind;
    std::vector<double> numbers;
    /// What the host gave the library to keep for this widget; empty for containers.
    std::u16string data;
    std::vector<BookmarkNode> children;

    friend bool operator==(const BookmarkNode&, const BookmarkNode&) = default;
};

} // namespace tarn
