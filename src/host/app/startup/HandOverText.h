#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The text of an open-files hand-over: the documents of a later launch as one command line, each path in double
/// quotes (a quote inside one doubled), separated by spaces.
namespace hand_over_text {

[[nodiscard]] std::u16string Join(const std::vector<std::string>& paths);
/// The paths of such a line; an unclosed quote runs to the end, and bare words are paths too.
[[nodiscard]] std::vector<std::string> Split(std::u16string_view commandLine);

} // namespace hand_over_text
