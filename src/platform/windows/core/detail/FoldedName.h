#pragma once

#include <string>
#include <string_view>

namespace windows::detail {

/// The name with A to Z in lower case: the system matches the names of classes, messages and modules so.
std::u16string FoldedName(std::u16string_view name);

} // namespace windows::detail
