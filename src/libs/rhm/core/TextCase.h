#pragma once

#include <string>

/// Header and property names are compared in lower case, byte by byte, as the C library folds them.

namespace CorvaneRHM {

[[nodiscard]] std::string toLowerCopy(const std::string& text);
[[nodiscard]] std::string toUpperCopy(const std::string& text);

} // namespace CorvaneRHM
